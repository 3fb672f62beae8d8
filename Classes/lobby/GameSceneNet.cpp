/*
 * Turns server messages into steps of the online table, and the player's choices into requests.
 * The constructor binds command numbers to handlers; a handler lets a Pz parser read the message
 * and takes what the parsed object does not carry from the RoleControlData and SystemControlData
 * stores. Names and money are stored by absolute seat while the screen works in views, so
 * seatOfView and viewOfSeat translate between them. tableState decides whether a bid, double
 * answer or move applies at once or waits in an early list, which onEndDeal or onEnterDoubleStage
 * later empties. A hand runs from the ready through is_gameBegin_Fc, dealing, bidding and doubling
 * to the play.
 */
#include "GameSceneNet.h"

#include <cstdint>
#include <string>
#include <vector>

#include "CommandRoute.h"
#include "HallScene.h"
#include "HintLayer.h"
#include "Message.h"
#include "PzTable.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "RoleControlData.h"
#include "SceneSkipManage.h"
#include "SystemControlData.h"
#include "ValueConversion.h"
#include "WireCards.h"
#include "WireTypes.h"
#include "base/Log.h"
#include "parseJsonData.h"
#include "qxTransitionScene.h"
#include "scene/Scene.h"
#include "ui/ImageView.h"

namespace {

RoleControlData* role() { return RoleControlData::GetInstance(); }
SystemControlData* table() { return SystemControlData::GetInstance(); }
QPKClient* client() { return QPKClient::GetInstance(); }

// Three hands of 17 and 3 bottom cards make the deck of 54; a landlord who has taken the bottom
// holds 17 + 3 = 20, the most a hand may count.
constexpr size_t kDealtHand = 17;
constexpr size_t kBottomCards = 3;
constexpr size_t kMostInHand = kDealtHand + kBottomCards;
constexpr int kLeaveHintZ = 18000;

poker pokerOf(int code) { return wire::pokerOfCardCode(code); }

}  // namespace

GameSceneNet* GameSceneNet::create() {
    auto* scene = new GameSceneNet();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The scene is returned even when the table layer could not be built; it then has no table in it.
engine::Scene* GameSceneNet::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(kName);
    if (GameSceneNet* layer = GameSceneNet::create()) scene->addChild(layer);
    return scene;
}

void GameSceneNet::enterTable() {
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(createScene()));
}

GameSceneNet::GameSceneNet() {
    route(13, &GameSceneNet::is_gameBegin_Fc);
    route(11, &GameSceneNet::is_otherRole_Fc);
    route(16, &GameSceneNet::is_gropHost_Fc);
    route(22, &GameSceneNet::is_outCards_Fc);
    route(19, &GameSceneNet::is_chat_Fc);
    route(24, &GameSceneNet::is_state_Fc);
    route(9, &GameSceneNet::is_creatHome_Fc);
    route(46, &GameSceneNet::getGameIsReady_Fc);
    route(53, &GameSceneNet::redouble);
    subscribeResults();
    subscribeRestoreRoutes();
}

GameSceneNet::~GameSceneNet() {
    if (engine::Node* banner = getChildByTag(rollNoticeTag)) banner->removeFromParent();
}

// The callback captures this without owning it, so the subscription has to stay in the
// subscriptions member, which ends it with the table. The handlers' second argument is the table
// itself.
void GameSceneNet::route(int cmd, void (GameSceneNet::*handler)(Message*, void*)) {
    subscriptions.add(CommandRoute::sharedCommandRoute()->subscribe(
        cmd, [this, handler](Message* message) { (this->*handler)(message, this); }));
}

bool GameSceneNet::init() {
    if (!GameResult::init()) return false;
    // Cleared before initGameData, which picks the neighbours' ready or wait pictures from these
    // flags. Only the own seat is filled in here; the other two follow in is_otherRole_Fc once
    // their players are known.
    upInfoShown = false;
    downInfoShown = false;
    initGameData();
    enterRoomKind();
    showSeat(VIEW_OWN);
    setDoubleEnable(true);
    rollNoticeTimer = getScheduler()->scheduleScoped([this](float) { startRollNotice(); }, 0, 0, rollNoticeDelay,
                                                     "GameSceneNet::startRollNotice");
    return true;
}

void GameSceneNet::onEnterTransitionDidFinish() {
    GameResult::onEnterTransitionDidFinish();
    playRoomMusic();
    SystemControlData* data = table();
    // A pending reconnection means a hand is already running, so the table asks for that hand
    // instead of reporting ready. The flag is cleared first, so it steers a single entry.
    if (data->reconnectPending) {
        data->reconnectPending = false;
        client()->Client_CallMethod_GetOtherInfor();
    } else {
        client()->Client_CallMethod_IsReady();
    }
}

// Resets what belongs to one hand; it runs at init and again before a new ready at the same table.
// The neighbours' shown flags survive, so a player who stayed gets the ready picture at once, and
// the refusal count restarts so the new hand has all its retries.
void GameSceneNet::initGameData() {
    continuePressed = false;
    canContinue = true;
    seatScore = {};
    readyRefusals = 0;
    forgetEarlyNotices();
    readyRetry.cancel();
    setStatusPicture(VIEW_OWN, "other/ready_own_in.png");
    setStatusPicture(VIEW_UP, upInfoShown ? "other/ready_left.png" : "other/wait_left.png");
    setStatusPicture(VIEW_DOWN, downInfoShown ? "other/ready_right.png" : "other/wait_right.png");
    const RoleControlData* data = role();
    taskProgress = data->taskCurrent;
    taskGoal = data->taskTarget;
    taskReward = data->taskBonusGold;
}

void GameSceneNet::showSeat(int view) {
    const RoleControlData* data = role();
    const int seat = seatOfView(view);
    const int head = data->seatHeadIcon[seat];
    const parseJsonData* json = parseJsonData::GetInstance();
    // A portrait number outside the table of sexes counts as 0 here, while the number itself still
    // goes to setPlayerInfo unchanged.
    const int isMan = head >= 0 && head < parseJsonData::headCapacity ? json->headSex[head] : 0;
    setPlayerInfo(view, data->seatName[seat].c_str(), isMan, head, data->seatGold[seat]);
}

int GameSceneNet::getSeatNumber() const { return role()->ownSeat; }

// Builds the deck by taking one card from each stored hand in turn: the first hand's cards land at
// positions 0, 3, 6 and so on up to 48, and the bottom cards at 51 to 53. Indexing is unchecked,
// so the counts must have passed checkNetDeal.
void GameSceneNet::initPokers(std::deque<poker>& deck) const {
    const SystemControlData* data = table();
    // checkNetDeal has made sure of the counts.
    for (size_t i = 0; i < kDealtHand; ++i)
        for (const auto& hand : data->seatCards) deck.push_back(pokerOf(hand[i]));
    for (size_t i = 0; i < kBottomCards; ++i) deck.push_back(pokerOf(data->bottomCards[i]));
}

// True means the deal was refused and the connection dropped; false means the deal may go on.
bool GameSceneNet::checkNetDeal() {
    const SystemControlData* data = table();
    // Exactly the counts initPokers reads: a shorter list is as unusable as a longer one.
    bool usable = data->bottomCards.size() == kBottomCards;
    for (const auto& hand : data->seatCards) usable = usable && hand.size() == kDealtHand;
    if (usable) return false;
    dropConnection("the dealt card counts are impossible");
    return true;
}

void GameSceneNet::dropConnection(const char* why) {
    ENGINE_LOGE("GameSceneNet: %s; the connection is treated as lost", why);
    // Disconnecting comes before the notice because is_offline_Fc ignores a loss while the client
    // still counts as connected. Going through the message pool gives this case the same pop-up
    // and clean-up as a real loss.
    client()->Disconnect();
    Message* notice = new Message();
    notice->outLine();
    ReceiveMessagePool::GetInstance()->AddRecevieMessage(notice);
}

// Runs after the deal and again after the bidding, so the range admits a hand with or without the
// bottom: 17 to 20 cards. A missing heap fails like a wrong count.
bool GameSceneNet::checkHeapCounts() {
    bool usable = bottomHeap && bottomHeap->getQuantity() == kBottomCards;
    for (const PokerHeap* heap : {upHandHeap, static_cast<PokerHeap*>(ownHandHeap), downHandHeap})
        usable = usable && heap && heap->getQuantity() >= kDealtHand && heap->getQuantity() <= kMostInHand;
    if (!usable) dropConnection("a hand or the bottom holds an impossible number of cards");
    return usable;
}

void GameSceneNet::onEndDeal() {
    // The connection went while the cards were dealt: no bidding clock runs offline; the
    // restored hand brings the bidding as the server has it.
    if (client()->getConnectState() != Connected) {
        ENGINE_LOGI("GameSceneNet: the deal ended without a connection; the bidding waits for the restore");
        return;
    }
    checkHeapCounts();
    startRobLandlord(dealtFirstBidder);
    std::vector<bool> early;
    // The list is swapped out before the loop: applying a bid may lead to a reset that clears
    // earlyBids, and the loop must not walk a list that changes under it. The bidding has to be
    // started first, since applyBid moves on from the current bidder.
    early.swap(earlyBids);
    for (bool landlordDecided : early) applyBid(landlordDecided);
}

// Nobody became landlord: the hand is dropped and the player readies again at the same table. The
// next deal arrives through is_gameBegin_Fc.
void GameSceneNet::onAllNoRobLandlord() {
    table()->clearMessage();
    role()->clearLayerMessage();
    initGameFront();
    initGameData();
    sendReady();
}

void GameSceneNet::sendReady() { client()->Client_CallMethod_BeginGame(); }

void GameSceneNet::btnRobLandlord() { client()->Client_CallMethod_IsGrap(true); }
void GameSceneNet::btnNoRob() { client()->Client_CallMethod_IsGrap(false); }
void GameSceneNet::onDouble() { client()->Client_CallMethod_SendRedouble(true); }
void GameSceneNet::onNoDouble() { client()->Client_CallMethod_SendRedouble(false); }
void GameSceneNet::onChangeTrusteeshipState(bool on) { client()->Client_CallMethod_SendDeposit(on); }
void GameSceneNet::btnShowFace(int n) { client()->Client_CallMethod_Chat(n, msg::data::EXPRESSION_CHAT); }
void GameSceneNet::btnShowChat(int n) { client()->Client_CallMethod_Chat(n, msg::data::NORMAL_CHAT); }

void GameSceneNet::btnOutCard(LandlordPokerSet* set, LandlordPokerSet::TYPE type) {
    if (!set) return;
    const msg::data::CardType wireType = wire::cardTypeOfHand(type, set->size());
    client()->Client_CallMethod_PlayerOutCards(wireType, false, std::vector<poker>(set->begin(), set->end()));
    // The own bomb count rises when the request is sent, unlike the cards, which wait for the
    // server's notice.
    if (wire::isBombCardType(wireType)) role()->boomNum += 1;
}

void GameSceneNet::btnNoOut() { client()->Client_CallMethod_PlayerOutCards(wire::kPassCardType, true, {}); }

void GameSceneNet::showHintLayer() {
    if (HintLayer* hint = HintLayer::createLayer(HintLayer::HINT_LEAVE_TABLE, 0, this, "")) addChild(hint, kLeaveHintZ);
}

void GameSceneNet::backToHall() {
    // Several roads lead here, among them refused readies, a failed reconnection and the result
    // layer. The flag lets only the first one send the exit request and change the scene, and it
    // also keeps is_offline_Fc from opening its pop-up afterwards.
    if (leftTable) return;
    leftTable = true;
    leaveTable();
    // The table lives on until the scene change is done; a timer left running could still send a
    // ready or report a lost connection for a table already left.
    readyRetry.cancel();
    reconnectTimer.cancel();
    rejoinTimer.cancel();
    stopResultTimers();
    role()->roomIndex = 0;
    closeGameScene();
    table()->clearMessage();
    role()->clearLayerMessage();
    role()->clearPlayerMoney();
    client()->Client_CallMethod_ExitHome();
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createTowardsHall(HallScene::createScene()));
}

void GameSceneNet::is_gameBegin_Fc(Message* message, void*) {
    PzBeginGame deal;
    deal.receiveParse(message);
    if (!deal.isSuccess) return;
    // Kept apart from the store because the bidding starts only in onEndDeal: it must open with
    // the seat this deal named, whatever the store holds by then.
    dealtFirstBidder = table()->grapTiChuPos;
    forgetEarlyNotices();
    startDeal();
}

void GameSceneNet::is_otherRole_Fc(Message* message, void*) {
    PzOtherRoleMessage room;
    room.receiveParse(message);
    if (!room.isSuccess) return;
    if (room.seatCount == 3) onAddStartAction();
    const RoleControlData* data = role();
    // playerInfoShown is indexed by view, seatGold below by absolute seat. The table's own flags
    // keep a neighbour already on show from being drawn again with every room message.
    if (data->playerInfoShown[VIEW_UP] && !upInfoShown) {
        upInfoShown = true;
        showSeat(VIEW_UP);
    }
    if (data->playerInfoShown[VIEW_DOWN] && !downInfoShown) {
        downInfoShown = true;
        showSeat(VIEW_DOWN);
    }
    if (data->playerInfoShown[VIEW_OWN]) {
        setOwnMoney(data->seatGold[static_cast<size_t>(getSeatNumber())]);
        sendReady();
    }
}

void GameSceneNet::getGameIsReady_Fc(Message* message, void*) {
    PzGameReady ready;
    ready.receiveParse(message);
    if (ready.isSucceed) return;
    // A refused ready is asked again after a pause, a bounded number of times.
    if (++readyRefusals > readyRetries) {
        ENGINE_LOGE("GameSceneNet: the server refused %d readies; leaving the table", readyRetries + 1);
        backToHall();
        return;
    }
    readyRetry = getScheduler()->scheduleScoped([this](float) { sendReady(); }, 0, 0, readyRetrySeconds, readyRetryKey);
}

void GameSceneNet::is_gropHost_Fc(Message* message, void*) {
    PzGropHost bid;
    bid.receiveParse(message);
    if (!bid.isSuccess) return;
    // A bid of a seat that answered while the cards were still being dealt waits for the bidding.
    if (tableState == GAME_DEAL) {
        earlyBids.push_back(bid.landlordDecided);
        return;
    }
    applyBid(bid.landlordDecided);
}

void GameSceneNet::applyBid(bool landlordDecided) {
    if (!landlordDecided) {
        nextRobLandlord();
        return;
    }
    RoleControlData* data = role();
    const int row = hallRow();
    // Only ordinary rooms with a known hall row take the fee, and all three seats pay it. With a
    // fee of 200, seats holding 5000, 3000 and 1000 go to 4800, 2800 and 800, and charge_Money
    // receives -200 for the player's own account.
    if (data->activityIndex == 0 && row >= 0) {
        // Money arithmetic in 64 bits, clamped where it is kept.
        const int64_t fee = parseJsonData::GetInstance()->hallHomeMoney[row];
        for (int& gold : data->seatGold) gold = dataControl::clampToInt(static_cast<int64_t>(gold) - fee);
        data->charge_Money(dataControl::clampToInt(-fee));
        setUpMoney(data->seatGold[static_cast<size_t>(getUpSeatNumber())]);
        setOwnMoney(data->setPayer_Money());
        setDownMoney(data->seatGold[static_cast<size_t>(getDownSeatNumber())]);
    }
    endRobLandlord(table()->landlordPos);
    checkHeapCounts();
}

void GameSceneNet::is_outCards_Fc(Message* message, void*) {
    PzOutCards play;
    play.receiveParse(message);
    if (!play.isSuccess) return;
    const SystemControlData* data = table();
    // The move is copied out of the store, which holds only the latest play, so that a move kept
    // for later does not depend on what arrives after it. A pass keeps no cards and leaves the
    // type at ERROR_TYPE, which applyMove does not read.
    ServerMove move;
    move.seat = data->lastOutPos;
    move.pass = play.isPass;
    if (!move.pass) {
        for (int code : data->playedCards) move.cards.addPoker(pokerOf(code));
        move.type = wire::handTypeOfCardType(data->currentCardType);
    }
    switch (tableState) {
        case GAME_PLAY_HAND: applyMove(move); return;
        case GAME_DOUBLE:
            // The server plays: its double stage is over, and so is the wait after the answers.
            endDoubleStage();
            applyMove(move);
            return;
        case GAME_DEAL:
        case GAME_ROB_LANDLORD:
            // Still dealing or showing the bottom cards: the move waits for the play to begin.
            earlyMoves.push_back(std::move(move));
            return;
        default: ENGINE_LOGE("GameSceneNet: ignored a move of seat %d outside a hand", move.seat); return;
    }
}

void GameSceneNet::applyMove(const ServerMove& move) {
    if (move.pass)
        noOutPoker(move.seat);
    else
        outPoker(move.seat, move.cards, move.type);
}

void GameSceneNet::forgetEarlyNotices() {
    earlyBids.clear();
    earlyDoubles.clear();
    earlyMoves.clear();
}

void GameSceneNet::is_chat_Fc(Message* message, void*) {
    PzChat chat;
    chat.receiveParse(message);
    if (!chat.isSuccess) return;
    const SystemControlData* data = table();
    if (chat.chatType == msg::data::EXPRESSION_CHAT)
        showFace(data->chatPos, data->chatIndex);
    else
        showChat(data->chatPos, data->chatIndex);
}

void GameSceneNet::is_state_Fc(Message* message, void*) {
    PzRoleState state;
    state.receiveParse(message);
    // The seat comes from the server and is checked before it is turned into a view. Notices about
    // the own seat change nothing here.
    if (!isSeat(state.posMark)) return;
    const int view = viewOfSeat(state.posMark);
    if (view == VIEW_OWN) return;
    switch (state.state) {
        case msg::data::NOT_READY:
            (view == VIEW_UP ? upInfoShown : downInfoShown) = false;
            // Both the table's flag and the stored one must fall: is_otherRole_Fc shows a
            // neighbour only when the store says present and the table says not yet shown, so the
            // next player in this seat is drawn.
            role()->playerInfoShown[static_cast<size_t>(view)] = false;
            onRemoveStartAction();
            if (view == VIEW_UP)
                leaveUp();
            else
                leaveDown();
            break;
        case msg::data::IS_READY:
        case msg::data::IS_AUTO:
        case msg::data::IS_FLEE: {
            // A player who fled is marked like one on auto-play; IS_READY takes the marker away
            // again.
            const bool on = state.state != msg::data::IS_READY;
            if (view == VIEW_UP)
                setUpTrusteeshipState(on);
            else
                setDownTrusteeshipState(on);
            break;
        }
        default: break;
    }
}

void GameSceneNet::is_creatHome_Fc(Message* message, void*) {
    PzHome home;
    home.receiveParse(message);
}

void GameSceneNet::redouble(Message* message, void*) {
    PzRedouble answer;
    answer.receiveParse(message);
    if (!isSeat(answer.pos)) return;
    // Every state but the double stage keeps the answer, so one that comes after the stage is kept
    // too; the next deal discards it through forgetEarlyNotices.
    if (tableState != GAME_DOUBLE) {
        earlyDoubles.emplace_back(answer.pos, answer.isRedouble);
        return;
    }
    if (answer.isRedouble)
        Double(answer.pos);
    else
        NoDouble(answer.pos);
}

void GameSceneNet::onEnterDoubleStage() {
    std::vector<std::pair<int, bool>> early;
    early.swap(earlyDoubles);
    for (const auto& [seat, doubled] : early) {
        if (doubled)
            Double(seat);
        else
            NoDouble(seat);
    }
    if (earlyMoves.empty()) return;
    // The server played while the bottom cards were shown: its double stage is over.
    std::vector<ServerMove> moves;
    moves.swap(earlyMoves);
    // Ending the stage must precede the loop, which applies moves only in GAME_PLAY_HAND. The kept
    // double answers were applied above, so they count before the first play.
    endDoubleStage();
    for (const ServerMove& move : moves) {
        if (tableState != GAME_PLAY_HAND) break;  // the hand is over
        applyMove(move);
    }
}
