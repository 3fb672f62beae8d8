/*
 * Works out what each farmer wins or loses and runs the result panel. onEndOutPoker switches off
 * the global event dispatcher, stores the amounts and starts the money animations; landlordWin and
 * peasantWin record the winner and leave for the hall, open the panel, or in an activity room
 * first poll for the activity's end. showGameUI gives input back, fills the panel and starts a
 * countdown that leaves through leavePanel, as the continue and change buttons do. Because input
 * is off for the whole application in between, onExit and the destructor release it too.
 */
#include "GameResult.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "AchievementReachLayer.h"
#include "AudioManager.h"
#include "PopupLayer.h"
#include "RoleControlData.h"
#include "SystemControlData.h"
#include "Wait.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int clampInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A share of total in proportion part / sum, truncated toward zero. REQUIRES: sum > 0 (settle
// scales only when the landlord shows less than the sum, and what it shows counts as 0 at least).
int64_t shareOf(int64_t total, int64_t part, int64_t sum) {
    // The product is formed in double because two large amounts could overflow 64 bits; beyond
    // 2^53 the result is no longer exact to the unit.
    return static_cast<int64_t>(static_cast<double>(total) * static_cast<double>(part) / static_cast<double>(sum));
}

// Both 0 and -100 count as ordinary rooms. The cap in onEndOutPoker applies to 0 alone.
bool isActivityRoom(int activity) { return activity != 0 && activity != -100; }

template <class T>
T* find(engine::Node* root, const char* name) {
    T* widget = engine::Helper::seekWidgetByNameAs<T>(root, name);
    if (!widget) ENGINE_LOGE("GameResult: %s lacks %s", GameResult::resultLayoutFile, name);
    return widget;
}

}  // namespace

// Amounts are seen from the farmers' side: positive is a gain, negative a payment. With base 10
// and multiples 3 and 6 the farmers get 30 and 60 if they win, -30 and -60 if the landlord does.
GameResult::Settlement GameResult::settle(int64_t base, int64_t lastMultiple, int64_t nextMultiple, bool landlordWon,
                                          bool capped, int64_t lastMoney, int64_t nextMoney, int64_t landlordMoney) {
    int64_t last = base * lastMultiple;
    int64_t next = base * nextMultiple;
    if (landlordWon) {
        last = -last;
        next = -next;
    }
    if (capped) {
        if (landlordWon) {
            // A farmer pays at most what it shows; one showing nothing pays nothing.
            if (lastMoney + last < 0) last = -std::max<int64_t>(lastMoney, 0);
            // A farmer who shows 50 and owes 60 ends at -50. The landlord receives that much less,
            // since its score is derived from the two farmers' amounts.
            if (nextMoney + next < 0) next = -std::max<int64_t>(nextMoney, 0);
        } else {
            const int64_t available = std::max<int64_t>(landlordMoney, 0);
            const int64_t sum = last + next;
            if (available < sum) {
                // Both shares use the sum taken before either amount changes. If the landlord
                // shows 45 against 30 and 60, the farmers get 15 and 30. Truncation can leave a
                // unit unpaid: 10 against 10 and 20 gives 3 and 6.
                next = shareOf(available, next, sum);
                last = shareOf(available, last, sum);
            }
        }
    }
    return {clampInt(last), clampInt(next)};
}

GameResult::~GameResult() {
    unschedule(countdownKey);
    unschedule(activityPollKey);
    releaseInput();
}

bool GameResult::init() {
    if (!LandlordsScene::init()) return false;
    resultLayout = engine::GUIReader::getInstance()->widgetFromJsonFile(resultLayoutFile);
    if (!resultLayout) {
        ENGINE_LOGE("GameResult: %s cannot be loaded", resultLayoutFile);
        // An empty layout stands in, so the later calls on resultLayout and resultPanel need no
        // null check. The widgets looked up below may still be null and are tested before use.
        resultLayout = engine::Layout::create();
    }
    resultLayout->setVisible(false);
    addChild(resultLayout, 1000001);
    resultPanel = find<engine::Widget>(resultLayout, "Panel_result");
    if (!resultPanel) resultPanel = resultLayout;
    backHallButton = find<engine::Button>(resultPanel, "Button_back_hall");
    continueButton = find<engine::Button>(resultPanel, "Button_continue");
    changeButton = find<engine::Button>(resultPanel, "Button_change");
    countdownLabel = find<engine::TextAtlas>(resultPanel, "overTime");
    taskRewardLabel = find<engine::TextAtlas>(resultPanel, "task_number");
    taskText = find<engine::Text>(resultPanel, "Label_28");
    taskIcon = find<engine::ImageView>(resultPanel, "Image_task_icon");
    totalIcon = find<engine::ImageView>(resultPanel, "Image_total_icon");
    rankIcon = find<engine::ImageView>(resultPanel, "Image_rank_icon");
    totalScoreLabel = find<engine::TextAtlas>(resultPanel, "Atl_total_score");
    rankScoreLabel = find<engine::TextAtlas>(resultPanel, "Atl_rank_score");
    rankTrendIcon = find<engine::ImageView>(resultPanel, "Image_up_dwon_icon");
    const std::pair<engine::Button*, void (GameResult::*)()> routes[] = {
        {backHallButton, &GameResult::back_hall},
        {continueButton, &GameResult::continueGame},
        {changeButton, &GameResult::changeGame},
    };
    for (const auto& [button, handler] : routes) {
        if (!button) continue;
        // The lambda captures this plain copy, because a structured binding cannot be captured
        // before C++20.
        auto method = handler;
        onTouchEnd(button, [this, method] { (this->*method)(); });
        resultFocus.push(button);
    }
    if (backHallButton) resultFocus.bindButtonAndReturn(backHallButton);
    // Focus stays inactive until showGameUI turns it on; leavePanel turns it off again.
    resultFocus.setCanActivity(false);
    resultFocus.bindNode(resultLayout, 0);
    return true;
}

void GameResult::onExit() {
    LandlordsScene::onExit();
    unschedule(countdownKey);
    unschedule(activityPollKey);
    releaseInput();
}

void GameResult::releaseInput() {
    // inputHeld records that this object switched the dispatcher off, so repeated calls from the
    // different exit paths enable it just once and never undo a block set by other code.
    if (!inputHeld) return;
    inputHeld = false;
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

int GameResult::scoreOfSeat(int seat) const {
    if (!isSeat(seat)) return 0;
    switch (sideOfSeat(seat)) {
        case LANDLORD_LAST: return lastFarmerAmount;
        case LANDLORD_NEXT: return nextFarmerAmount;
        // The landlord's score balances the farmers': amounts of -50 and -30 give 80. The sum is
        // taken in 64 bits because two int values could overflow.
        default: return clampInt(-(static_cast<int64_t>(lastFarmerAmount) + nextFarmerAmount));
    }
}

void GameResult::onEndOutPoker(bool won) {
    if (!inputHeld) {
        inputHeld = true;
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
    }
    // Adding 2 is stepping back by one without a negative operand for the modulo: landlord seat 0
    // gives last seat 2 and next seat 1.
    const int lastSeat = (landlordSeat + 2) % 3;
    const int nextSeat = (landlordSeat + 1) % 3;
    const bool capped = RoleControlData::GetInstance()->activityIndex == 0;
    const Settlement s =
        settle(getCardinal(), getLandlordLastMultiple(), getLandlordNextMultiple(), won, capped,
               seatMoney[viewOfSeat(lastSeat)], seatMoney[viewOfSeat(nextSeat)], seatMoney[viewOfSeat(landlordSeat)]);
    // scoreOfSeat reads these two fields, so they are set before the scores are fetched for the
    // animations.
    lastFarmerAmount = s.last;
    nextFarmerAmount = s.next;
    ownPlayMoneyAnimation(getOwnScore());
    upPlayMoneyAnimation(getUpScore());
    downPlayMoneyAnimation(getDownScore());
}

void GameResult::landlordWin(bool) {
    resultLandlordWin = true;
    showGameUIOrLeave();
}

void GameResult::peasantWin(bool) {
    resultLandlordWin = false;
    showGameUIOrLeave();
}

void GameResult::showGameUIOrLeave() {
    // A player under trusteeship goes straight to the hall without seeing the panel, so input has
    // to be given back here.
    if (ownTrusteeship) {
        releaseInput();
        backToHall();
        return;
    }
    if (!isActivityRoom(RoleControlData::GetInstance()->activityIndex)) {
        showGameUI();
        return;
    }
    showActiveGameUI();
}

void GameResult::showActiveGameUI() {
    activityWaited = 0;
    schedule([this](float dt) { checkActivityGameOver(dt); }, 0.5f, activityPollKey);
}

// Runs every half second and adds up the real time passed. The panel opens as soon as the flag is
// set, or once the waiting limit is reached, so a message that does not arrive cannot hold the
// player here with input off.
void GameResult::checkActivityGameOver(float dt) {
    activityWaited += dt;
    if (!SystemControlData::GetInstance()->activityGameOver) {
        if (activityWaited < activityGameOverWaitSeconds) return;
        ENGINE_LOGE("GameResult: no activity game end from the server after %.0f s; the result opens without it",
                    static_cast<double>(activityGameOverWaitSeconds));
    }
    // Polling stops before the panel opens; otherwise the next tick would open it again and
    // restart the countdown.
    unschedule(activityPollKey);
    showGameUI();
}

void GameResult::setPanelTouch(bool enabled) {
    for (engine::Button* button : {backHallButton, continueButton, changeButton})
        if (button) button->setTouchEnabled(enabled);
}

void GameResult::showGameUI() {
    // The dispatcher has to be on again before the panel is of any use, since its buttons get
    // their touches through it.
    releaseInput();
    resultFocus.setCanActivity(true);
    if (continueButton) resultFocus.setFocus(continueButton);
    resultLayout->setVisible(true);
    setPanelTouch(true);
    resultPanel->setVisible(true);
    openPopup(resultPanel);
    // One overlay for the table's results: what an earlier result had no time to announce shows
    // now.
    if (!reachLayer) {
        reachLayer = AchievementReachLayer::create();
        if (reachLayer) addChild(reachLayer, 1000002);
    } else {
        reachLayer->start();
    }
    if (isActivityRoom(RoleControlData::GetInstance()->activityIndex)) {
        showUI_Active_1();
        showUI_Active_2();
        showUI_Active_3();
    } else {
        showUI_1();
        showUI_2();
        showUI_3();
    }
    updateMoney();
    checkachieve();
    countdown = countdownSeconds;
    schedule([this](float dt) { countDown(dt); }, 1.0f, countdownKey);
}

void GameResult::countDown(float) {
    // The label shows the value before it is lowered. Starting from 10, the ticks show 10 down to
    // 0 and the panel leaves on the eleventh, the one that shows 0.
    if (countdownLabel) countdownLabel->setString(std::to_string(countdown));
    if (countdown > 0) {
        --countdown;
        // True on the first tick only. A timeout hides the buttons, so these two are made visible
        // again for the next result.
        if (countdown == countdownSeconds - 1) {
            if (backHallButton) backHallButton->setVisible(true);
            if (continueButton) continueButton->setVisible(true);
        }
        return;
    }
    if (continuePressed) return;
    for (engine::Button* button : {backHallButton, continueButton, changeButton})
        if (button) button->setVisible(false);
    // A timeout leads where the continue button does: to another table in an activity room, to a
    // restart at this one otherwise.
    leavePanel(isActivityRoom(RoleControlData::GetInstance()->activityIndex));
}

void GameResult::leavePanel(bool otherTable) {
    // Stopping the countdown first keeps a late tick from leaving a second time while the popup
    // closes.
    unschedule(countdownKey);
    closePopup(resultPanel, [this] {
        resultPanel->setVisible(false);
        resultLayout->setVisible(false);
    });
    if (otherTable) {
        Wait::addWaitLayer(3);
        changeOtherGame();
    } else {
        overReStart();
    }
    if (reachLayer) reachLayer->clear();
    resultFocus.setCanActivity(false);
}

void GameResult::back_hall() {
    AudioManager::GetInstance()->btnSound();
    setPanelTouch(false);
    // From dealing to playing, both ends included, a hand is under way, so the hint layer is shown
    // instead of leaving at once. btnReturn takes the same path.
    if (tableState >= GAME_DEAL && tableState <= GAME_PLAY_HAND) {
        showHintLayer();
    } else {
        releaseInput();
        backToHall();
    }
}

void GameResult::continueGame() {
    AudioManager::GetInstance()->btnSound();
    continuePressed = true;
    setPanelTouch(false);
    leavePanel(isActivityRoom(RoleControlData::GetInstance()->activityIndex));
}

void GameResult::changeGame() {
    AudioManager::GetInstance()->btnSound();
    // Touch goes off before leaving, so a second press cannot start another exit; showGameUI turns
    // it on again.
    setPanelTouch(false);
    leavePanel(true);
}

void GameResult::btnReturn() { back_hall(); }
