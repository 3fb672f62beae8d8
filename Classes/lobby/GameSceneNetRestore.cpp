// The online table after a lost connection: the connection-lost pop-up, the reconnection loop
// behind the reconnection overlay, the way back through the login and logic servers, and the
// restore of the running hand the server kept.

#include "GameSceneNet.h"

#include <algorithm>
#include <vector>

#include "BreakConnectLayer.h"
#include "CommandRoute.h"
#include "HintLayer.h"
#include "LineUp.h"
#include "Message.h"
#include "NoticeTip.h"
#include "PzLogin.h"
#include "PzTable.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "SceneSkipManage.h"
#include "SessionRoad.h"
#include "SystemControlData.h"
#include "UpgradeVersion.h"
#include "WireCards.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Log.h"
#include "parseJsonData.h"
#include "player/PlayerCommand.pb.h"
#include "qpkUpgrade.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"
#include "scene/Sprite.h"
#include "ui/ImageView.h"

namespace {

constexpr int kOrdinaryRooms = 3;  // server rooms 0 to 2 are the stake tiers of the hall
constexpr size_t kHandCards = 17;
constexpr size_t kBottomCount = 3;
constexpr int kToastNetworkError = 13;  // "wangluoyichang"
constexpr int kBidAndDoubleClock = LandlordsScene::bidSeconds;
constexpr int kTurnClock = LandlordsScene::turnSeconds;

bool holds(const std::vector<int>& cards, int card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

bool holdsAny(const std::vector<int>& cards, const std::vector<int>& wanted) {
    return std::any_of(wanted.begin(), wanted.end(), [&](int card) { return holds(cards, card); });
}

bool holdsAll(const std::vector<int>& cards, const std::vector<int>& wanted) {
    return std::all_of(wanted.begin(), wanted.end(), [&](int card) { return holds(cards, card); });
}

bool isAutoPlayState(int state) { return state == msg::data::IS_AUTO || state == msg::data::IS_FLEE; }

std::vector<poker> pokersOf(const std::vector<int>& codes) {
    std::vector<poker> cards;
    cards.reserve(codes.size());
    for (int code : codes) cards.push_back(wire::pokerOfCardCode(code));
    return cards;
}

// Why the running hand the parser stored cannot be dealt cards of one table, or null when it
// can. seatOfView names the absolute seat of each stored view (up, own, down).
template <class SeatOfView>
const char* restoreFault(const SystemControlData& hand, SeatOfView seatOfView) {
    const parseJsonData* json = parseJsonData::GetInstance();
    const int room = hand.restoredRoomIndex;
    if (room < 0 || (room < kOrdinaryRooms ? room >= json->hallCount : room >= json->eventCount)) return "room index";
    const int state = hand.roomState;
    if (state == msg::data::NOT_BEGIN || state == msg::data::ENDED) return nullptr;  // only the seats are shown
    if (state != msg::data::GRAB_TICHU && state != msg::data::REDOUBLE && state != msg::data::OUT_CARD)
        return "room state";
    if (hand.bottomCards.size() != kBottomCount) return "bottom cards";
    const bool bidding = state == msg::data::GRAB_TICHU;
    if (bidding && (!LandlordsScene::isSeat(hand.grapTiChuPos) || hand.grapNum < 0 || hand.grapNum > 2))
        return "bidding seat";
    if (!bidding && !LandlordsScene::isSeat(hand.landlordPos)) return "landlord seat";
    if (state == msg::data::OUT_CARD && !LandlordsScene::isSeat(hand.outCardPos)) return "turn seat";
    for (int view = 0; view < SystemControlData::seatCount; ++view) {
        const std::vector<int>& cards = hand.seatCards[static_cast<size_t>(view)];
        const std::vector<int>& played = hand.lastOutCards[static_cast<size_t>(view)];
        const bool landlord = !bidding && seatOfView(view) == hand.landlordPos;
        // Until the first play every hand is whole; the landlord's holds the bottom cards.
        const size_t most = landlord ? kHandCards + kBottomCount : kHandCards;
        if (state == msg::data::OUT_CARD ? cards.empty() || cards.size() > most : cards.size() != most)
            return "hand size";
        if (state != msg::data::OUT_CARD && !played.empty()) return "played cards";
        // Before the landlord is known the bottom is in no hand; afterwards only in the landlord's.
        if (!landlord && (holdsAny(cards, hand.bottomCards) || holdsAny(played, hand.bottomCards)))
            return "bottom cards";
        if (landlord && state == msg::data::REDOUBLE && !holdsAll(cards, hand.bottomCards)) return "bottom cards";
    }
    return nullptr;
}

}  // namespace

void GameSceneNet::subscribeRestoreRoutes() {
    CommandRoute* routes = CommandRoute::sharedCommandRoute();
    using Handler = void (GameSceneNet::*)(Message*, void*);
    const std::pair<int, Handler> handlers[] = {
        {LOCAL_OFFLINE_NOTIFY, &GameSceneNet::is_offline_Fc},
        {35, &GameSceneNet::hall_continueGame_Fc},
        {39, &GameSceneNet::is_online_Fc},
        {27, &GameSceneNet::is_isPlayer_Fc},
        {40967, &GameSceneNet::getLineEnterHall},
        {40966, &GameSceneNet::getLineUp_Fc},
    };
    for (const auto& route : handlers) {
        const Handler handler = route.second;
        restoreRoutes.add(
            routes->subscribe(route.first, [this, handler](Message* message) { (this->*handler)(message, this); }));
    }
}

bool GameSceneNet::isAutoPlayMarkerShown(int view) const {
    const engine::Sprite* marker = view == VIEW_UP     ? upTrusteeshipMarker
                                   : view == VIEW_DOWN ? downTrusteeshipMarker
                                                       : nullptr;
    return marker && marker->isVisible();
}

// ---- the connection lost ----

void GameSceneNet::is_offline_Fc(Message*, void*) {
    if (leftTable) return;
    if (SystemControlData::GetInstance()->hintLayerType == HintLayer::HINT_TABLE_OFFLINE) return;
    if (getChildByTag(HintLayer::tableOfflineTag)) return;
    QPKClient* net = QPKClient::GetInstance();
    if (net->getConnectState() == Connected) return;
    net->changeHeartState(false);
    rejoinTimer.cancel();
    // No answer of this turn can reach the server now: its clocks and a delayed own move would
    // only send into the lost connection, and a stage that began now (the double stage after the
    // bottom cards, the turn after the doubles) would count own time-outs offline. The restored
    // hand starts its stage and clock afresh, from what the server kept.
    stopTime(-1);
    cancelOwnMove();
    unschedule(stageKey);
    forgetEarlyNotices();
    if (HintLayer* hint = HintLayer::createLayer(HintLayer::HINT_TABLE_OFFLINE, 0, this, ""))
        addChild(hint, HintLayer::tableOfflineZOrder, HintLayer::tableOfflineTag);
}

void GameSceneNet::loadingOnline() {
    QPKClient* net = QPKClient::GetInstance();
    if (leftTable || net->getConnectState() == Connected) return;
    net->clearSendBuffers();
    reconnectTicks = 0;
    reconnectTimer = engine::Director::getInstance()->getScheduler()->scheduleScoped(
        [this](float dt) { checkupdate(dt); }, reconnectTickSeconds, engine::kRepeatForever, reconnectTickSeconds,
        "GameSceneNet::checkupdate");
    removeReconnectOverlay();
    reconnectOverlay = BreakConnectLayer::create();
    if (reconnectOverlay) addChild(reconnectOverlay, BreakConnectLayer::zOrder);
}

void GameSceneNet::removeReconnectOverlay() {
    if (reconnectOverlay) reconnectOverlay->removeFromParent();
    reconnectOverlay = nullptr;
}

int GameSceneNet::checkNet() { return checkGameNet(parseJsonData::GetInstance()->serverAddress); }

int GameSceneNet::checkGameNet(const std::string& address) {
    return QPKClient::GetInstance()->setHost(address, true) == 1 ? 1 : 0;
}

void GameSceneNet::checkupdate(float) {
    SystemControlData* session = SystemControlData::GetInstance();
    if (checkNet() == 1) {
        reconnectTimer.cancel();
        // The answer may come after the table has gone: it is kept until then.
        retain();
        qpkUpgrade::getInstance()->checkReconnection([this](bool allowed) {
            if (getParent()) {
                if (allowed) {
                    logInAgain();
                } else {
                    // This version may not play on; the out-of-service hint quits, the overlay stays.
                    showVersionHint();
                }
            }
            release();
        });
        return;
    }
    if (++reconnectTicks < reconnectTries) return;
    reconnectTicks = 0;
    session->hintLayerType = 0;
    reconnectTimer.cancel();
    removeReconnectOverlay();
    backToHall();
}

void GameSceneNet::logInAgain() {
    SystemControlData::GetInstance()->hintLayerType = 0;
    removeReconnectOverlay();
    const RoleControlData* role = RoleControlData::GetInstance();
    QPKClient::GetInstance()->Client_CallMethodAccount(role->account, role->getPass());
    // The servers answer step by step until the hand is back; one that stops answering leaves
    // the table without a connection that works, which is a lost connection again.
    rejoinTimer = engine::Director::getInstance()->getScheduler()->scheduleScoped(
        [this](float) {
            rejoinTimer.cancel();
            dropConnection("the servers stopped answering the reconnection");
        },
        0, 0, rejoinSeconds, "GameSceneNet::rejoin");
}

// ---- the way back: login server, logic server, session, running hand ----

void GameSceneNet::getLineUp_Fc(Message* message, void*) {
    reconnectTimer.cancel();
    PzLoginLineUp queue;
    queue.receiveParse(message);
    if (!queue.ok || leftTable) return;
    rejoinTimer.cancel();
    // The queue screen takes the way back over: nothing more of it is this table's.
    leftTable = true;
    RoleControlData* role = RoleControlData::GetInstance();
    role->roomIndex = 0;
    SystemControlData::GetInstance()->clearMessage();
    role->clearLayerMessage();
    role->clearPlayerMoney();
    QPKClient::GetInstance()->clearSendBuffers();
    SceneSkipManage::getInstance()->replaceScene(LineUp::createScene());
}

void GameSceneNet::getLineEnterHall(Message* message, void*) {
    if (leftTable) return;
    PzLoginIp handOver;
    handOver.receiveParse(message);
    QPKClient* net = QPKClient::GetInstance();
    net->Disconnect();
    std::string address;
    if (SessionRoad::logicServerOf(handOver, &address) && checkGameNet(address) == 1) {
        if (getChildByTag(HintLayer::tableOfflineTag)) removeChildByTag(HintLayer::tableOfflineTag);
        net->clearSendBuffers();
        net->Client_CallMethod_OffLine(handOver.sessionId, RoleControlData::GetInstance()->name);
        return;
    }
    // The loop has ended: the table stays without a connection until the player leaves it.
    rejoinTimer.cancel();
    showNoticeTip(kToastNetworkError);
    net->clearSendBuffers();
}

void GameSceneNet::is_online_Fc(Message* message, void*) {
    PzOffLine resumed;
    resumed.receiveParse(message);
    if (!resumed.ok || leftTable) return;
    if (resumed.inGame) {
        QPKClient::GetInstance()->Client_CallMethod_CanEnter();
        return;
    }
    rejoinTimer.cancel();
    backToHall();
}

void GameSceneNet::is_isPlayer_Fc(Message* message, void*) {
    PzIsPlaying answer;
    answer.receiveParse(message);
    if (leftTable) return;
    SystemControlData* session = SystemControlData::GetInstance();
    if (answer.isCanEnter) {
        // No hand of the player runs any more.
        rejoinTimer.cancel();
        session->reconnectPending = false;
        backToHall();
        return;
    }
    session->reconnectPending = true;
    QPKClient::GetInstance()->Client_CallMethod_GetOtherInfor();
}

void GameSceneNet::hall_continueGame_Fc(Message* message, void*) {
    if (leftTable) return;
    rejoinTimer.cancel();
    PzOnlineDate restore;
    restore.receiveParse(message);
    SystemControlData* session = SystemControlData::GetInstance();
    session->reconnectPending = false;  // the running hand it stood for has been answered
    if (restore.isSuccess && contiuneGameInfo()) {
        session->reconnectGameFailed = false;
        return;
    }
    session->reconnectGameFailed = true;
    backToHall();
}

// ---- the restored hand ----

void GameSceneNet::showRestoredRoom(int room) {
    RoleControlData* role = RoleControlData::GetInstance();
    SystemControlData* session = SystemControlData::GetInstance();
    const parseJsonData* json = parseJsonData::GetInstance();
    const size_t row = static_cast<size_t>(room);
    const bool ordinary = room < kOrdinaryRooms;
    role->roomIndex = room;
    role->activityIndex = ordinary ? 0 : room;
    role->lastActivityRoom = ordinary ? 0 : room;
    if (ordinary && gameBackground) gameBackground->loadTexture(json->hallGameBg[row]);
    session->baseScore = ordinary ? json->hallLowestScore[row] : json->eventMinScore[row];
    setCardinal(session->baseScore);
    const std::string& music = ordinary ? json->hallGameBgMusic[row] : json->eventGameBgMusic[row];
    if (!music.empty()) engine::SimpleAudioEngine::getInstance()->playBackgroundMusic(music.c_str(), true);
    for (engine::ImageView* icon : moneyIcon)
        if (icon) icon->loadTexture(ordinary ? "other/result_moneysmall.png" : "other/result_scoresmall.png");
    setPokerBackGround();
    for (int view : {VIEW_OWN, VIEW_UP, VIEW_DOWN}) showSeat(view);
    upInfoShown = true;
    downInfoShown = true;
}

void GameSceneNet::goOnWithoutHand(int roomState) {
    // A hand that ended here goes on to its result, whose way out leads to the next hand.
    if (tableState == GAME_END) return;
    if (roomState == msg::data::ENDED) {
        // The server has settled a hand this table never saw end: on to the next one, within the
        // room's money bounds like every next hand.
        overReStart();
        return;
    }
    // Nothing runs at the table yet: what was shown of a hand goes, and the player is ready.
    initGameFront();
    initGameData();
    sendReady();
}

bool GameSceneNet::contiuneGameInfo() {
    const SystemControlData* hand = SystemControlData::GetInstance();
    const RoleControlData* role = RoleControlData::GetInstance();
    if (const char* fault = restoreFault(*hand, [this](int view) { return seatOfView(view); })) {
        ENGINE_LOGE("GameSceneNet: refused the running hand: bad %s", fault);
        return false;
    }
    allInfo info;
    const int state = hand->roomState;
    switch (state) {
        case msg::data::GRAB_TICHU:
            info.gameState = GAME_ROB_LANDLORD;
            info.currentSeat = hand->grapTiChuPos;
            info.stepCount = hand->grapNum;
            info.clockTime = kBidAndDoubleClock;
            break;
        case msg::data::REDOUBLE:
            info.gameState = GAME_DOUBLE;
            info.landlordSeat = hand->landlordPos;
            info.clockTime = kBidAndDoubleClock;
            break;
        case msg::data::OUT_CARD:
            info.gameState = GAME_PLAY_HAND;
            info.currentSeat = hand->outCardPos;
            info.landlordSeat = hand->landlordPos;
            info.stepCount = hand->restoredOutCardNum;
            info.clockTime = kTurnClock;
            break;
        default:  // not begun or over: the room and the seats, then on to the next hand
            showRestoredRoom(hand->restoredRoomIndex);
            goOnWithoutHand(state);
            return true;
    }
    info.upPokers = pokersOf(hand->seatCards[VIEW_UP]);
    info.ownPokers = pokersOf(hand->seatCards[VIEW_OWN]);
    info.downPokers = pokersOf(hand->seatCards[VIEW_DOWN]);
    info.upOutPokers = pokersOf(hand->lastOutCards[VIEW_UP]);
    info.ownOutPokers = pokersOf(hand->lastOutCards[VIEW_OWN]);
    info.downOutPokers = pokersOf(hand->lastOutCards[VIEW_DOWN]);
    info.bottomPokers = pokersOf(hand->bottomCards);
    info.upBombCount = hand->boomsNum[static_cast<size_t>(seatOfView(VIEW_UP))];
    info.ownBombCount = hand->boomsNum[static_cast<size_t>(seatOfView(VIEW_OWN))];
    info.downBombCount = hand->boomsNum[static_cast<size_t>(seatOfView(VIEW_DOWN))];
    info.upTrusteeship = isAutoPlayState(hand->upState);
    info.downTrusteeship = isAutoPlayState(hand->downState);
    for (size_t seat = 0; seat < 3; ++seat) {
        info.doubled[seat] = role->seatRedouble[seat];
        info.doubleDecided[seat] = state == msg::data::REDOUBLE && role->seatOperaRedouble[seat];
    }
    showRestoredRoom(hand->restoredRoomIndex);
    return setAllInfo(&info);
}
