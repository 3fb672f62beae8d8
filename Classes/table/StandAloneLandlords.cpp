/*
 * Runs a hand of the single-player table as a loop of hooks called by the table base and answers
 * sent back to it. Once the opening delay has passed and the cards are dealt, each computer turn
 * is decided in a hook, parked in a single delayed move, and then acted on through the same base
 * calls that the own player's buttons use. The two computer players share one buffer for the
 * chosen set and one timer key, so at most one computer move can be waiting. The end of a hand
 * settles the money into the shared role data and the stored setting, and the result rows read it
 * from there. Anything that starts a new hand or leaves the table has to cancel the waiting move
 * first.
 */
#include "StandAloneLandlords.h"

#include <algorithm>
#include <limits>

#include "HintLayer.h"
#include "JsonInfo.h"
#include "OtherControl.h"
#include "RoleControlData.h"
#include "SceneSkipManage.h"
#include "SystemControlData.h"
#include "base/Log.h"
#include "base/Random.h"
#include "getJsonData.h"
#include "parseJsonData.h"
#include "platform/UserDefault.h"
#include "qxTransitionScene.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

// Limits a 64-bit money value to the int range, so an oversized sum sticks at the limit instead of
// wrapping to the other sign.
int clampInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The named widget may be a digit atlas or a plain label, so both kinds are tried in turn. A row
// without either is left as it is.
void setRowText(engine::Node* row, const char* name, const std::string& text) {
    if (auto* atlas = engine::Helper::seekWidgetByNameAs<engine::TextAtlas>(row, name))
        atlas->setString(text);
    else if (auto* label = engine::Helper::seekWidgetByNameAs<engine::Text>(row, name))
        label->setString(text);
}

void setRowPicture(engine::Node* row, const char* name, const std::string& picture) {
    if (auto* image = engine::Helper::seekWidgetByNameAs<engine::ImageView>(row, name)) image->loadTexture(picture);
}

void showRowWidget(engine::Node* row, const char* name, bool shown) {
    if (auto* widget = engine::Helper::seekWidgetByNameAs<engine::Widget>(row, name)) widget->setVisible(shown);
}

}  // namespace

StandAloneLandlords* StandAloneLandlords::create() {
    auto* table = new StandAloneLandlords();
    if (!table->init()) {
        // A new node starts with one reference, so a failed init gives it up here. On success the
        // autorelease below hands the table over to whoever retains it, such as the scene.
        table->release();
        return nullptr;
    }
    table->autorelease();
    return table;
}

engine::Scene* StandAloneLandlords::createScene() {
    StandAloneLandlords* table = create();
    if (!table) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(table);
    return scene;
}

// Only an exact 0 is refilled, which is also what a setting that was never stored reads as. A
// negative balance is returned as it stands.
int StandAloneLandlords::preparedMoney() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    int money = settings->getIntegerForKey(moneyKey, 0);
    if (money == 0) {
        money = startMoney;
        settings->setIntegerForKey(moneyKey, money);
        settings->flush();
    }
    return money;
}

// Leaving during the deal or the bidding costs one base score, 300, whoever bids. During play the
// own landlord pays 600 and a farmer 300; in other states leaving is free.
int StandAloneLandlords::leavingCost(GAME_STATE state, bool ownLandlord) {
    switch (state) {
        case GAME_DEAL:
        case GAME_ROB_LANDLORD: return baseScore;
        case GAME_PLAY_HAND: return ownLandlord ? 2 * baseScore : baseScore;
        default: return 0;
    }
}

StandAloneLandlords::~StandAloneLandlords() { cancelRobotMove(); }

bool StandAloneLandlords::init() {
    // The table kind first: the table picks its layout by it while it initialises.
    RoleControlData* role = RoleControlData::GetInstance();
    role->activityIndex = -100;
    if (!GameResult::init()) return false;
    parseJsonData* tables = parseJsonData::GetInstance();
    // The row count is read once and kept in the shared tables, so later tables reuse it. Fewer
    // than two rows fails the init, because the draw below needs two different ones.
    if (tables->robotCount < 2) tables->robotCount = getJsonData::parseJsonSize(getJsonData::robotFile);
    if (tables->robotCount < 2) {
        ENGINE_LOGE("StandAloneLandlords: %s has %d rows, two computer players need two", getJsonData::robotFile,
                    tables->robotCount);
        return false;
    }
    continuePressed = false;
    role->upSeat = 0;
    role->ownSeat = 1;
    role->downSeat = 2;
    if (changeButton) changeButton->setVisible(false);

    OtherControl::rand_two_imparity(1, tables->robotCount, upRow, downRow);
    setUpRobot(VIEW_UP, upRow);
    const int own = preparedMoney();
    JsonInfo head;
    // The head rows are looked up one above the stored icon number, so icon 0 reads row 1.
    // showUI_1 uses the same offset.
    getJsonData::parseHeadJSON(role->headIcon + 1, &head);
    setOwnPlayerInfo(role->name.c_str(), head.head.sex, role->headIcon, own);
    role->seatName[1] = role->name;
    role->seatGold[1] = own;
    role->seatHeadIcon[1] = role->headIcon;
    setUpRobot(VIEW_DOWN, downRow);

    SystemControlData* system = SystemControlData::GetInstance();
    // stake() reads both factors back from this shared data, so they must be set before a hand is
    // settled. Here they make one stake 300 times the table multiple.
    system->baseScore = baseScore;
    system->roomMultiple = 1;
    setCardinal(baseScore);
    setDoubleEnable(false);
    role->lastActivityRoom = 0;
    return true;
}

// Seats the computer player of a data row. Its money is drawn anew from the row's range for each
// table and lives only in the role data; just the own seat's money is stored.
void StandAloneLandlords::setUpRobot(int view, int row) {
    JsonInfo info;
    getJsonData::parseRobotJSON(row, &info);
    const int money = OtherControl::rand_min_max(info.robot.min_money, info.robot.max_money);
    setPlayerInfo(view, info.robot.robotname.c_str(), info.robot.rob_sex, info.robot.id, money);
    RoleControlData* role = RoleControlData::GetInstance();
    const int seat = seatOfView(view);
    role->seatName[seat] = info.robot.robotname;
    role->seatHeadIcon[seat] = info.robot.id;
    role->seatGold[seat] = money;
}

void StandAloneLandlords::onEnterTransitionDidFinish() {
    GameResult::onEnterTransitionDidFinish();
    // Only a table still waiting for its first hand schedules a deal, so entering again in the
    // middle of a hand does not deal over it.
    if (tableState != GAME_FRONT) return;
    onAddStartAction();
    scheduleOnce([this](float) { startDeal(); }, firstDealDelay, firstDealKey);
}

void StandAloneLandlords::onExit() {
    cancelRobotMove();
    unschedule(firstDealKey);
    GameResult::onExit();
}

// ---- the deck and the deal ----

void StandAloneLandlords::initPokers(std::deque<poker>& deck) const {
    deck.clear();
    std::vector<poker> remaining;
    remaining.reserve(54);
    for (int count = poker::COUNT_A; count <= poker::COUNT_K; ++count)
        for (poker::FLOWER_COLOR color : {poker::HEI, poker::HONG, poker::MEI, poker::FANG})
            remaining.push_back({color, static_cast<poker::COUNT>(count)});
    remaining.push_back({poker::NO_COLOR, poker::SMALL_JOKER});
    remaining.push_back({poker::NO_COLOR, poker::BIG_JOKER});
    while (!remaining.empty()) {
        // The remainder keeps the index inside the cards still left: with 54 left it is 0 to 53,
        // with one left it is 0.
        const size_t k = static_cast<size_t>(engine::randomNext()) % remaining.size();
        deck.push_back(remaining[k]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void StandAloneLandlords::initGameFront() {
    cancelRobotMove();
    // Opens the settlement for the coming hand. If this stayed true, onEndOutPoker would return
    // before moving any money.
    handSettled = false;
    GameResult::initGameFront();
}

void StandAloneLandlords::onEndDeal() {
    const HandPoker& up = upHandHeap->getHandPoker();
    const HandPoker& own = ownHandHeap->getHandPoker();
    const HandPoker& down = downHandHeap->getHandPoker();
    // The hands go in as the player's own, then the seat before it, then the seat after it. Seat 0
    // follows seat 2 and precedes seat 1, hence down and then own here.
    upRobot.initHand(up, &down, &own);
    downRobot.initHand(down, &own, &up);
    startRobLandlord(static_cast<int>(engine::randomNext() % 3));
}

void StandAloneLandlords::onAllNoRobLandlord() {
    // The reset comes before the new deal, so that no bid of the abandoned round is still waiting
    // when the cards go out again.
    initGameFront();
    startDeal();
}

// ---- computer moves ----

void StandAloneLandlords::scheduleRobotMove(int seat, GAME_STATE state, float delay,
                                            void (StandAloneLandlords::*move)(int)) {
    // Taking a new number makes every earlier move stale, even one whose callback still runs. The
    // turn number is captured as well, to tell two turns of the same seat apart.
    const unsigned serial = ++robotMoveSerial;
    const unsigned turn = turnSerial;
    scheduleOnce(
        [this, seat, state, serial, turn, move](float) {
            // The move acts only if it is the latest one and the table is still in the same state
            // at the same seat. The turn number is compared only during play, not during the
            // bidding.
            if (serial != robotMoveSerial || tableState != state || currentSeat != seat ||
                (state == GAME_PLAY_HAND && turn != turnSerial))
                return;
            (this->*move)(seat);
        },
        delay, robotMoveKey);
}

void StandAloneLandlords::cancelRobotMove() {
    ++robotMoveSerial;
    unschedule(robotMoveKey);
}

void StandAloneLandlords::onStartRobLandlord(int seat) {
    if (seat == getSeatNumber() || !isSeat(seat)) return;
    // The remainder is 0 to 4, so the wait is 1 to 5 whole seconds; a random 7, for example, gives
    // 7 % 5 + 1 = 3.
    const float delay = static_cast<float>(engine::randomNext() % robotBidMaxSeconds + 1);
    scheduleRobotMove(seat, GAME_ROB_LANDLORD, delay, &StandAloneLandlords::robotBid);
}

void StandAloneLandlords::robotBid(int seat) {
    if (robotOf(seat).isRobLandlords() == 1) {
        // Both computer players learn their roles and the bottom cards before the bidding is
        // closed. btnRobLandlord keeps the same order for the own player.
        announceLandlord(seat);
        endRobLandlord(seat);
    } else {
        nextRobLandlord();
    }
}

void StandAloneLandlords::announceLandlord(int seat) {
    // Each computer player's role seen from its own seat: 1 the landlord, 0 the farmer right
    // after the landlord, 2 the farmer right before.
    const HandPoker& bottom = bottomHeap->getHandPoker();
    auto roleOf = [seat](int robotSeat) {
        // Counts the seats from the landlord to the computer player; the added 3 keeps the value
        // from going negative. With the landlord in seat 1, seat 2 gives 1 and seat 0 gives (0 - 1
        // + 3) % 3 = 2.
        const int side = (robotSeat - seat + 3) % 3;
        return side == 0 ? LandlordsAI::LANDLORD : side == 1 ? LandlordsAI::DOWN_PEASANT : LandlordsAI::UP_PEASANT;
    };
    upRobot.setLandlordsPos(roleOf(0), bottom);
    downRobot.setLandlordsPos(roleOf(2), bottom);
}

void StandAloneLandlords::onOneOutPoker(int seat) {
    if (seat == getSeatNumber()) {
        GameResult::onOneOutPoker(seat);
        return;
    }
    // The set is chosen now and only the playing waits. It stays in robotOut until robotPlay picks
    // it up.
    robotOf(seat).oneOutPoker(&robotOut);
    scheduleRobotMove(seat, GAME_PLAY_HAND, robotPlayDelay, &StandAloneLandlords::robotPlay);
}

void StandAloneLandlords::onNoOneOutPoker(int seat, int lastSeat, LandlordPokerSet& set, LandlordPokerSet::TYPE type) {
    if (seat == getSeatNumber()) {
        GameResult::onNoOneOutPoker(seat, lastSeat, set, type);
        return;
    }
    // Tells the computer player where the set to beat came from: 0 for the seat before it, 2 for
    // the seat after it. For seat 2, a set from seat 1 gives 3 % 3 = 0 and one from seat 0 gives
    // 2.
    const int playedBy = (lastSeat - seat + 4) % 3;
    const int r = robotOf(seat).joinPoker(set, type, playedBy, &robotOut);
    // A result of 0 means a pass. Clearing the buffer keeps a set from an earlier decision out of
    // it.
    if (r == 0) robotOut.clear();
    scheduleRobotMove(seat, GAME_PLAY_HAND, robotPlayDelay,
                      r != 0 ? &StandAloneLandlords::robotPlay : &StandAloneLandlords::robotPass);
}

void StandAloneLandlords::robotPlay(int seat) {
    if (robotOut.size() == 0) {
        // A computer player with nothing to lead holds no card; the table would never ask.
        ENGINE_LOGE("StandAloneLandlords: the computer player of seat %d has no set to play", seat);
        return;
    }
    // Plays from a copy, because the next computer decision writes into robotOut and may come
    // about through outPoker itself.
    const LandlordPokerSet out = robotOut;
    // With nothing on the table the type is worked out from the set alone; otherwise the type of
    // the last played set is passed along.
    outPoker(seat, out, out.getType(lastOutPokers.size() == 0 ? LandlordPokerSet::UNKNOWN_TYPE : lastOutType));
}

void StandAloneLandlords::robotPass(int seat) { noOutPoker(seat); }

// ---- the own player's decisions ----

void StandAloneLandlords::btnRobLandlord() {
    announceLandlord(getSeatNumber());
    endRobLandlord(getSeatNumber());
}

void StandAloneLandlords::btnNoRob() { nextRobLandlord(); }

void StandAloneLandlords::btnOutCard(LandlordPokerSet* set, LandlordPokerSet::TYPE type) {
    if (set) outPoker(getSeatNumber(), *set, type);
}

void StandAloneLandlords::btnNoOut() { noOutPoker(getSeatNumber()); }

void StandAloneLandlords::btnShowFace(int n) { showFace(getSeatNumber(), n); }

void StandAloneLandlords::btnShowChat(int n) { showChat(getSeatNumber(), n); }

// Publishes the landlord's seat in the shared data, where fillResultRow looks it up for the
// landlord mark.
void StandAloneLandlords::startOutCards() { SystemControlData::GetInstance()->landlordPos = landlordSeat; }

// ---- money ----

int64_t StandAloneLandlords::stake() const {
    const SystemControlData* system = SystemControlData::GetInstance();
    return static_cast<int64_t>(system->baseScore) * system->roomMultiple * gameMultiple;
}

// Returns the size of the change without a sign; onEndOutPoker adds the sign. The landlord's
// double amount balances the two farmers, as long as nothing is clamped.
int StandAloneLandlords::checkGameOverMoney(int seat, int, int landlord, bool) {
    return clampInt(seat == landlord ? 2 * stake() : stake());
}

void StandAloneLandlords::onEndOutPoker(bool won) {
    // Holds the input and floats the changes; then the hand's money is settled here, once.
    GameResult::onEndOutPoker(won);
    if (handSettled) return;
    handSettled = true;
    RoleControlData* role = RoleControlData::GetInstance();
    for (int seat = 0; seat < 3; ++seat) {
        // The flag tells whether the landlord won, so a farmer's side has won when it is false.
        // With the landlord in seat 1 winning at a stake of 600, the scores are -600, 1200 and
        // -600.
        const bool sideWon = (seat == landlordSeat) == won;
        const int amount = checkGameOverMoney(seat, 1, landlordSeat, sideWon);
        seatScore[seat] = sideWon ? amount : -amount;
        // The sum is formed in 64 bits and then clamped. It may fall below zero, since a loss is
        // not limited to the money a seat has.
        role->seatGold[seat] = clampInt(static_cast<int64_t>(role->seatGold[seat]) + seatScore[seat]);
    }
    saveOwnMoney(role->seatGold[getSeatNumber()]);
}

void StandAloneLandlords::saveOwnMoney(int n) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(moneyKey, n);
    settings->flush();
}

void StandAloneLandlords::updateOwnMoney(int n) { setOwnMoney(n); }

void StandAloneLandlords::updateMoney() {
    const RoleControlData* role = RoleControlData::GetInstance();
    setUpMoney(role->seatGold[0]);
    setDownMoney(role->seatGold[2]);
}

// ---- the result rows ----

engine::Node* StandAloneLandlords::fillResultRow(const char* rowName, int view, const std::string& headPicture,
                                                 const char* moneyPicture) {
    engine::Node* row = engine::Helper::seekWidgetByName(resultPanel, rowName);
    if (!row) {
        ENGINE_LOGE("StandAloneLandlords: %s lacks %s", resultLayoutFile, rowName);
        return nullptr;
    }
    const int seat = seatOfView(view);
    setRowPicture(row, "Image_over_head", headPicture);
    setRowPicture(row, "Image_over_money", moneyPicture);
    setRowText(row, "Atl_win_money", OtherControl::signedNumber(seatScore[seat]));
    setRowText(row, "Atl_win_bomb_num", std::to_string(bombCount[view]));
    showRowWidget(row, "Image_game_host", seat == SystemControlData::GetInstance()->landlordPos);
    return row;
}

void StandAloneLandlords::showUI_1() {
    const RoleControlData* role = RoleControlData::GetInstance();
    JsonInfo head;
    getJsonData::parseHeadJSON(role->headIcon + 1, &head);
    if (engine::Node* row = fillResultRow("Image_pl_1", VIEW_OWN, head.head.pic, "other/landicon.png")) {
        setRowText(row, "Atl_beishu", std::to_string(gameMultiple));
        setRowPicture(row, "Image_winorlose", ownWin ? "other/result_win.png" : "other/result_lose.png");
    }
    const int money = role->seatGold[getSeatNumber()];
    if (money < 0)
        updateOwnMoney(money);
    else
        setOwnMoney(money);
}

void StandAloneLandlords::showRobotRow(int view, const char* rowName) {
    const RoleControlData* role = RoleControlData::GetInstance();
    const int seat = seatOfView(view);
    JsonInfo info;
    // The seat keeps the computer player's id, while the data is read by row. This relies on each
    // id being its row plus 100, so id 103 reads row 3.
    getJsonData::parseRobotJSON(role->seatHeadIcon[seat] - 100, &info);
    if (engine::Node* row = fillResultRow(rowName, view, info.robot.rob_head, "other/landsmallicon.png"))
        setRowText(row, "Label_name", role->seatName[seat]);
}

void StandAloneLandlords::showUI_2() { showRobotRow(VIEW_UP, "Image_pl_2"); }

void StandAloneLandlords::showUI_3() { showRobotRow(VIEW_DOWN, "Image_pl_3"); }

// ---- next hand and leaving ----

void StandAloneLandlords::overReStart() {
    continuePressed = false;
    initGameFront();
    startDeal();
}

void StandAloneLandlords::showHintLayer() {
    if (HintLayer* hint = HintLayer::createLayer(HintLayer::HINT_LEAVE_SINGLE, 1, this, ""))
        addChild(hint, HintLayer::leaveZOrder);
}

void StandAloneLandlords::backToHall() {
    // The cost has to be taken before the state is reset to GAME_FRONT below, where leaving is
    // free.
    const int cost = leavingCost(tableState, landlordSeat == getSeatNumber());
    if (cost > 0) {
        // The cost comes off the stored money, not the seat's money in the role data. A landlord
        // leaving during play with 1000 stored keeps 400.
        const int money = engine::UserDefault::getInstance()->getIntegerForKey(moneyKey, 0);
        saveOwnMoney(clampInt(static_cast<int64_t>(money) - cost));
    }
    cancelRobotMove();
    leaveTable();
    tableState = GAME_FRONT;
    SystemControlData::GetInstance()->clearMessage();
    RoleControlData::GetInstance()->clearPlayerMoney();
    SceneSkipManage::getInstance()->replaceScene(
        qxTransitionScene::createTowardsHall(SceneSkipManage::getInstance()->createHallScene()));
}
