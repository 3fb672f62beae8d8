// The online table's end of a hand: the result rows, the money, the daily task and the
// achievement checks; activity rooms; the next hand and another table; relief money; the notices
// the table observes and the scrolling-notice banner.
#include "GameSceneNet.h"

#include "ActiveResiduePower.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "AchieveCheck.h"
#include "AchievementReachLayer.h"
#include "ChineseWord.h"
#include "HintLayer.h"
#include "NoticeTip.h"
#include "OtherControl.h"
#include "PzTable.h"
#include "QPKClient.h"
#include "ResultRow.h"
#include "RoleControlData.h"
#include "RollNotice.h"
#include "SystemControlData.h"
#include "ValueConversion.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "parseJsonData.h"
#include "scene/Scheduler.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

// Shorthand for the shared player record. The code below reads rooms, seats, money and task data
// from this one instance, so a change made in one method is seen by the next.
RoleControlData* player() { return RoleControlData::GetInstance(); }
const parseJsonData* tables() { return parseJsonData::GetInstance(); }

// The entries are indexed by view constant, not by seat number, so their order must follow the
// VIEW_ values and not the digits in the names.
constexpr const char* kRowNames[] = {"Image_pl_2", "Image_pl_1", "Image_pl_3"};  // by view
constexpr const char* kWinPicture = "other/result_win.png";
constexpr const char* kLosePicture = "other/result_lose.png";
constexpr int kRollNoticeZ = 20000;

// The sum is formed in 64 bits before it is narrowed. With 2147483000 + 1000 a plain int addition
// would overflow, which is undefined behaviour in C++.
int addMoney(int money, int change) { return dataControl::clampToInt(static_cast<int64_t>(money) + change); }

void setShown(engine::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

// The portrait of a head icon; a number outside the head table keeps the layout's picture.
void showHead(const ResultRow& row, int head) {
    // Both bounds matter: headCount says how many rows are filled, headCapacity how many the array
    // can hold. A count larger than the array therefore cannot lead to a read past its end.
    if (head >= 0 && head < tables()->headCount && head < parseJsonData::headCapacity) {
        row.picture("Image_over_head", tables()->headPic[static_cast<size_t>(head)]);
        return;
    }
    ENGINE_LOGE("GameSceneNet: portrait %d is not in the head table", head);
}

}  // namespace

// Turns the player's room index into a usable row of the hall table, or -1. Row 0 is a valid hall,
// so callers must test for >= 0 and not for a nonzero value.
int GameSceneNet::hallRow() {
    const int room = player()->roomIndex;
    return room >= 0 && room < tables()->hallCount && room < parseJsonData::hallCapacity ? room : -1;
}

// Same contract as hallRow, except that index 0 is refused: activityIndex 0 stands for an ordinary
// room, so row 0 of the event table is never returned.
int GameSceneNet::eventRow() {
    const int activity = player()->activityIndex;
    return activity > 0 && activity < tables()->eventCount && activity < parseJsonData::eventCapacity ? activity : -1;
}

// The callbacks capture this, so what observe returns is kept in subscriptions, a member of the
// scene. The two numbered routes deliver server messages, the named ones local notifications.
void GameSceneNet::subscribeResults() {
    route(168, &GameSceneNet::is_activitygame_over_FC);
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    subscriptions.add(centre->observe("updateActiveTimeOver_G", [this](engine::Ref* o) { updateActiveTimeOver(o); }));
    subscriptions.add(centre->observe("updateOwnMoney_G", [this](engine::Ref* o) { updateMoney_G(o); }));
    subscriptions.add(centre->observe("updateActivePower", [this](engine::Ref* o) { updateActivePower(o); }));
    route(37, &GameSceneNet::sendMoney_Fc);
}

void GameSceneNet::updateActivePower(engine::Ref*) {
    // ownWin is set by enterRoomKind for activity rooms and cleared for ordinary ones, so a
    // notification that arrives before the room kind is settled need not show a banner.
    if (player()->activityIndex == 0 || !ownWin) return;
    // The banner's layer stays on the table once its plate has slid away.
    ActiveResiduePower* banner = ActiveResiduePower::create();
    if (!banner) return;
    banner->initUI();
    addChild(banner, ActiveResiduePower::kZOrder);
}

// Settles the stake and the markers by which later code tells an activity room from an ordinary
// one. Ordinary rooms use the session's baseScore as they find it, while activity rooms overwrite
// both baseScore and roomMultiple.
void GameSceneNet::enterRoomKind() {
    RoleControlData* data = player();
    SystemControlData* session = SystemControlData::GetInstance();
    if (data->activityIndex != 0) {
        // Activity rooms play for the activity's score at the event's stake, never doubled by
        // the room.
        const int row = eventRow();
        if (row < 0) ENGINE_LOGE("GameSceneNet: activity room %d is not in the event table", data->activityIndex);
        // An activity missing from the event table is played at stake 0 instead of reading outside
        // the table; the log line above is the only other sign of it.
        session->baseScore = row >= 0 ? tables()->eventMinScore[static_cast<size_t>(row)] : 0;
        session->roomMultiple = 1;
        setCardinal(session->baseScore);
        ownWin = true;
        data->lastActivityRoom = data->activityIndex;
        return;
    }
    setCardinal(session->baseScore);
    const int row = hallRow();
    // Without a valid hall row the background already loaded stays in place.
    if (row >= 0 && gameBackground) gameBackground->loadTexture(tables()->hallGameBg[static_cast<size_t>(row)]);
    ownWin = false;
    data->lastActivityRoom = 0;
}

// The activity is tested first and does not fall back to the hall's music: an activity without a
// table row leaves the name empty, and then whatever is playing goes on unchanged.
void GameSceneNet::playRoomMusic() {
    const int event = eventRow();
    const int hall = hallRow();
    std::string music;
    if (player()->activityIndex != 0) {
        if (event >= 0) music = tables()->eventGameBgMusic[static_cast<size_t>(event)];
    } else if (hall >= 0) {
        music = tables()->hallGameBgMusic[static_cast<size_t>(hall)];
    }
    if (!music.empty()) engine::SimpleAudioEngine::getInstance()->playBackgroundMusic(music.c_str(), true);
}

void GameSceneNet::startRollNotice() {
    // The tag lookup makes repeated calls harmless: while a banner is attached, no second one is
    // created.
    if (getChildByTag(rollNoticeTag)) return;
    if (RollNotice* banner = RollNotice::createLayer(this)) addChild(banner, kRollNoticeZ, rollNoticeTag);
}

// ---- the result rows ----

void GameSceneNet::showOwnRowCommon(ResultRow& row, const char* moneyPicture) {
    // Fills the part of the player's own row that ordinary and activity rooms share. Arrays here
    // use two different keys: seatHeadIcon goes by seat, bombCount by view.
    const int seat = getSeatNumber();
    const bool ownLandlord = seat == landlordSeat;
    if (changeButton) changeButton->setVisible(true);
    showHead(row, player()->seatHeadIcon[static_cast<size_t>(seat)]);
    row.text("Atl_beishu", std::to_string(gameMultiple));
    // The player has won when both flags agree. A farmer (ownLandlord false) in a hand the
    // landlord lost (resultLandlordWin false) gets the win picture; the landlord of that same hand
    // gets the losing one.
    row.picture("Image_winorlose", resultLandlordWin == ownLandlord ? kWinPicture : kLosePicture);
    row.picture("Image_over_money", moneyPicture);
    row.text("Atl_win_money", OtherControl::signedNumber(getOwnScore()));
    row.text("Atl_win_bomb_num", std::to_string(bombCount[VIEW_OWN]));
    row.show("Image_game_host", ownLandlord);
}

// Own row in an ordinary room. It hides the activity widgets, runs the achievement and task checks
// for the outcome, and then shows and saves the new money.
void GameSceneNet::showUI_1() {
    // The casts give the braced list a single element type; with mixed widget pointer types the
    // compiler could not deduce one.
    for (engine::Widget* widget :
         {static_cast<engine::Widget*>(totalIcon), static_cast<engine::Widget*>(rankIcon),
          static_cast<engine::Widget*>(totalScoreLabel), static_cast<engine::Widget*>(rankScoreLabel),
          static_cast<engine::Widget*>(rankTrendIcon)})
        setShown(widget, false);
    checkgameTimes();
    checkspriceTimes();
    checkbombTimes();
    ResultRow row(resultPanel, kRowNames[VIEW_OWN]);
    showOwnRowCommon(row, "other/win_money.png");
    const bool ownLandlord = getSeatNumber() == landlordSeat;
    if (resultLandlordWin == ownLandlord) {
        checkwinTimes();
        checklianShengTimes();
    } else {
        checklianLoseTimes();
    }
    // The four cases come from who won and which side the player is on. Cases one and four are the
    // player's wins and end in taskWon, two and three are losses and end in taskLost.
    if (resultLandlordWin) {
        if (ownLandlord)
            checkTask_one();
        else
            checkTask_two();
    } else {
        if (ownLandlord)
            checkTask_three();
        else
            checkTask_four();
    }
    const int seat = getSeatNumber();
    const int amount = getOwnScore();
    // The change is only noted here; updateMoney applies it to seatGold later. With 5000 gold and
    // a change of -200, 4800 is shown and saved while seatGold still holds 5000. Adding it here as
    // well would count the hand twice.
    seatScore[static_cast<size_t>(seat)] = amount;
    const int total = addMoney(player()->seatGold[static_cast<size_t>(seat)], amount);
    saveOwnMoney(total);
    setOwnMoney(total);
    checkhuanLeJuan();
}

// Own row in an activity room, where the daily task widgets are hidden and no task or achievement
// check is run.
void GameSceneNet::showUI_Active_1() {
    for (engine::Widget* widget : {static_cast<engine::Widget*>(taskRewardLabel),
                                   static_cast<engine::Widget*>(taskText), static_cast<engine::Widget*>(taskIcon)})
        setShown(widget, false);
    ResultRow row(resultPanel, kRowNames[VIEW_OWN]);
    showOwnRowCommon(row, "other/result_scorebig.png");
    // The activity score moves at once; the seat's change stays 0 so the money is not applied twice.
    int& score = player()->seatGold[static_cast<size_t>(getSeatNumber())];
    score = addMoney(score, getOwnScore());
    setOwnMoney(score);
    // This has to follow the update of seatGold, because it prints the total score from there.
    checkActivityMessage();
}

// Serves both opponents and both room kinds; the callers differ only in view and picture. It
// stores the seat's change in seatScore, which updateMoney needs, so the opponent rows must be
// filled before updateMoney runs.
void GameSceneNet::showOpponentRow(int view, const char* moneyPicture) {
    const ResultRow row(resultPanel, kRowNames[view]);
    const int seat = seatOfView(view);
    const int amount = scoreOfSeat(seat);
    seatScore[static_cast<size_t>(seat)] = amount;
    showHead(row, player()->seatHeadIcon[static_cast<size_t>(seat)]);
    row.picture("Image_over_money", moneyPicture);
    row.text("Atl_win_money", OtherControl::signedNumber(amount));
    row.text("Atl_win_bomb_num", std::to_string(bombCount[static_cast<size_t>(view)]));
    row.show("Image_game_host", seat == landlordSeat);
    row.text("Label_name", player()->seatName[static_cast<size_t>(seat)]);
}

void GameSceneNet::showUI_2() { showOpponentRow(VIEW_UP, "other/result_moneysmall.png"); }
void GameSceneNet::showUI_3() { showOpponentRow(VIEW_DOWN, "other/result_moneysmall.png"); }
void GameSceneNet::showUI_Active_2() { showOpponentRow(VIEW_UP, "other/result_scoresmall.png"); }
void GameSceneNet::showUI_Active_3() { showOpponentRow(VIEW_DOWN, "other/result_scoresmall.png"); }

// Shows the total score, the current rank and an arrow for the rank's movement. Each widget is
// checked on its own, so a layout lacking one still shows the others.
void GameSceneNet::checkActivityMessage() {
    const RoleControlData* data = player();
    setShown(totalIcon, true);
    setShown(rankIcon, true);
    if (totalScoreLabel) {
        totalScoreLabel->setString(OtherControl::signedNumber(data->seatGold[static_cast<size_t>(getSeatNumber())]));
        totalScoreLabel->setVisible(true);
    }
    if (rankScoreLabel) {
        rankScoreLabel->setString(std::to_string(data->activityCurrentRank));
        rankScoreLabel->setVisible(true);
    }
    if (!rankTrendIcon) return;
    const int now = data->activityCurrentRank;
    const int before = data->activityOldRank;
    // A smaller rank number is better: going from 5 to 3 shows the up arrow, from 3 to 5 the down
    // arrow. An old rank of -1 always counts as a rise, and an equal rank hides the arrow.
    if (before == -1 || now < before) {
        rankTrendIcon->loadTexture("other/result_up_icon.png");
        rankTrendIcon->setVisible(true);
    } else if (now > before) {
        rankTrendIcon->loadTexture("other/result_down_icon.png");
        rankTrendIcon->setVisible(true);
    } else {
        rankTrendIcon->setVisible(false);
    }
}

// Applies the changes collected in seatScore to seatGold. It adds on every call, so it must run
// once per hand and after the result rows have filled seatScore.
void GameSceneNet::updateMoney() {
    RoleControlData* data = player();
    const bool activity = data->activityIndex != 0;
    for (int view : {VIEW_UP, VIEW_DOWN}) {
        const auto seat = static_cast<size_t>(seatOfView(view));
        // The stored value keeps its sign even where the display does not: 300 gold with a change
        // of -500 is kept as -200, but an ordinary room shows 0.
        data->seatGold[seat] = addMoney(data->seatGold[seat], seatScore[seat]);
        // Money shows no debt in ordinary rooms; an activity score may be negative.
        setMoney(view, activity ? data->seatGold[seat] : std::max(data->seatGold[seat], 0));
    }
    const auto own = static_cast<size_t>(getSeatNumber());
    // The player's own label is not touched here, since the own result row has already shown the
    // new total.
    data->seatGold[own] = addMoney(data->seatGold[own], seatScore[own]);
}

// ---- the daily task and the achievements ----

void GameSceneNet::showTaskLine(int progress) {
    if (!taskText) return;
    // Two ints of at most 11 characters, the slash and the terminator need 24 bytes, so 32 holds
    // any pair of values.
    char count[32];
    std::snprintf(count, sizeof count, "%d/%d", progress, taskGoal);
    taskText->setString(ChineseWord("liansheng") + count + ChineseWord("ju") + std::to_string(taskReward));
}

// Counts a win towards the daily task. Below the goal it shows the progress and stores it in the
// player record; at the goal it swaps the text for the reward and pays it.
void GameSceneNet::taskWon() {
    RoleControlData* data = player();
    if (data->taskTarget < 1) {
        // No task today: nothing is counted and no reward is paid.
        for (engine::Widget* widget : {static_cast<engine::Widget*>(taskRewardLabel),
                                       static_cast<engine::Widget*>(taskText), static_cast<engine::Widget*>(taskIcon)})
            setShown(widget, false);
        return;
    }
    ++taskProgress;
    showTaskLine(taskProgress);
    // With a goal of 3, progress 2 keeps the text "2/3" visible, and progress 3 hides it and shows
    // the reward label and icon instead.
    const bool done = taskProgress >= taskGoal;
    setShown(taskText, !done);
    setShown(taskRewardLabel, done);
    setShown(taskIcon, done);
    if (!done) {
        data->taskCurrent = taskProgress;
        return;
    }
    // The label and the payment must both come before the lines below, which load taskReward anew
    // from the player record.
    if (taskRewardLabel) taskRewardLabel->setString(std::to_string(taskReward));
    data->charge_Money(taskReward);
    taskProgress = data->taskCurrent;
    taskGoal = data->taskTarget;
    taskReward = data->taskBonusGold;
}

// Redraws the line with the count as it stands, and shows it only if there is a task today.
void GameSceneNet::taskLost() {
    const bool hasTask = player()->taskTarget >= 1;
    showTaskLine(taskProgress);
    setShown(taskText, hasTask);
    setShown(taskRewardLabel, false);
    setShown(taskIcon, false);
}

void GameSceneNet::checkTask_one() { taskWon(); }
void GameSceneNet::checkTask_two() { taskLost(); }
void GameSceneNet::checkTask_three() { taskLost(); }
void GameSceneNet::checkTask_four() { taskWon(); }

void GameSceneNet::checkgameTimes() { AchieveCheck::GetInstance()->checkGameTimes(); }
void GameSceneNet::checkspriceTimes() { AchieveCheck::GetInstance()->checkSpriceTimes(); }
void GameSceneNet::checkbombTimes() { AchieveCheck::GetInstance()->checkBombTimes(); }
void GameSceneNet::checkwinTimes() { AchieveCheck::GetInstance()->checkWinTimes(); }
void GameSceneNet::checklianShengTimes() { AchieveCheck::GetInstance()->checkLianShengTimes(); }
void GameSceneNet::checkhuanLeJuan() { AchieveCheck::GetInstance()->checkHuanLeJuan(); }
void GameSceneNet::checklianLoseTimes() { AchieveCheck::GetInstance()->checkLianLoseTimes(); }

// Starts the repeating poll. Its name differs from the polled method checkAchieve only in the case
// of one letter, so take care which of the two is called.
void GameSceneNet::checkachieve() {
    achieveTimer = getScheduler()->scheduleScoped([this](float dt) { checkAchieve(dt); }, achieveCheckSeconds,
                                                  engine::kRepeatForever, 0, "GameSceneNet::checkAchieve");
}

void GameSceneNet::checkAchieve(float) {
    // Leaving before the list is cleared keeps the unlocked ids for a later check when there is no
    // layer to show them.
    if (!reachLayer) return;
    AchieveCheck* checker = AchieveCheck::GetInstance();
    for (int id : checker->unlockedIds) reachLayer->push(id);
    // Emptying the list after the push is what keeps the next tick from announcing the same ids
    // again.
    checker->unlockedIds.clear();
}

// Confirmations that came after the last check stay listed: the next result announces them.
void GameSceneNet::stopAchieveCheck() { achieveTimer.cancel(); }

// Cancels the poll and also the delayed call that changeOtherGame may have left waiting.
void GameSceneNet::stopResultTimers() {
    stopAchieveCheck();
    roomInfoTimer.cancel();
}

// ---- the next hand and another table ----

bool GameSceneNet::mayPlayOn() const {
    const RoleControlData* data = player();
    // An activity asks for at least 1 of its own points and ignores gold. An ordinary room asks
    // for gold within the hall's limits, both ends included, and an invalid hall row refuses.
    if (data->activityIndex != 0) return data->activitySpAt(data->activityIndex) >= 1;
    const int row = hallRow();
    const int money = data->setPayer_Money();
    return row >= 0 && money >= tables()->hallMinMoney[static_cast<size_t>(row)] &&
           money <= tables()->hallMaxMoney[static_cast<size_t>(row)];
}

// Plays another hand at the same table. The right to go on is decided before the messages are
// cleared, and a player who may not continue goes back to the hall without the table being set up
// again.
void GameSceneNet::overReStart() {
    stopAchieveCheck();
    canContinue = mayPlayOn();
    SystemControlData::GetInstance()->clearMessage();
    player()->clearLayerMessage();
    if (!canContinue) {
        backToHall();
        return;
    }
    initGameFront();
    initGameData();
    showSeat(VIEW_OWN);
    sendReady();
}

void GameSceneNet::changeOtherGame() {
    stopAchieveCheck();
    RoleControlData* data = player();
    canContinue = mayPlayOn();
    // The room number is taken before the clearing calls, so nothing they reset can change which
    // room is entered below.
    const int room = data->activityIndex != 0 ? data->activityIndex : data->roomIndex;
    SystemControlData::GetInstance()->clearMessage();
    data->clearLayerMessage();
    if (!canContinue) {
        backToHall();
        return;
    }
    // The seats of the new table come with its room information: until then they wait.
    upInfoShown = false;
    downInfoShown = false;
    initGameFront();
    initGameData();
    showSeat(VIEW_OWN);
    QPKClient* client = QPKClient::GetInstance();
    // The old room is left before the new one is entered, and both opponents are taken off the
    // table in between.
    client->Client_CallMethod_ExitHome();
    leaveUp();
    leaveDown();
    client->Client_CallMethod_InHome(room);
    // Interval 0 and repeat 0 make this a single call after roomInfoDelay. The lambda captures
    // nothing, and the handle is kept so that stopResultTimers can cancel it.
    roomInfoTimer = getScheduler()->scheduleScoped([](float) { QPKClient::GetInstance()->Client_CallMethod_IsReady(); },
                                                   0, 0, roomInfoDelay, "GameSceneNet::askRoomInfo");
}

// ---- notices ----

void GameSceneNet::is_activitygame_over_FC(Message* message, void*) {
    PzActiveGameOver over;
    over.receiveParse(message);
    // Only a success sets the flag; any other message leaves its earlier value alone.
    if (over.isSuccess) SystemControlData::GetInstance()->activityGameOver = true;
}

void GameSceneNet::sendMoney_Fc(Message* message, void*) {
    PzGetSendMoney relief;
    relief.receiveParse(message);
    if (!relief.ok) return;
    // The hint receives the number raised by one, so a num of 0 is passed as 1. A refused relief
    // has already returned above without any hint.
    if (HintLayer* hint = HintLayer::createLayer(HintLayer::HINT_RELIEF_MONEY, relief.num + 1, this, ""))
        addChild(hint, reliefHintZ);
}

void GameSceneNet::updateActiveTimeOver(engine::Ref*) {
    RoleControlData* data = player();
    if (data->activityIndex == 0) return;
    data->lastActivityRoom = 0;
    // The row must be looked up while activityIndex is still set; once it is reset to 0 below,
    // eventRow gives -1 and the closing hint would be empty.
    const int row = eventRow();
    showNoticeText(row >= 0 ? tables()->eventOverHint[static_cast<size_t>(row)] : std::string());
    stopAchieveCheck();
    data->activityIndex = 0;
    SystemControlData::GetInstance()->clearMessage();
    data->clearLayerMessage();
    backToHall();
}

void GameSceneNet::updateMoney_G(engine::Ref*) {
    // Activity rooms show their score through the same setOwnMoney display, so a change of gold
    // must not overwrite it there.
    if (player()->activityIndex == 0) setOwnMoney(player()->setPayer_Money());
}
