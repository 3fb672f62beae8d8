#pragma once
// GameResult: the table that knows how a hand ends. It settles the money of a hand (stake x the
// farmer's multiple, capped in ordinary rooms by the money the seats show), floats the changes
// over the seats, opens the result panel of "GameResultUI/GameResultUI.json" with its three rows,
// counts five seconds down and goes on to the next hand, another table or the hall. What the rows
// show and what the next hand, another table and the hall mean are its subclasses' hooks.
//
// The input dispatch is switched off from the end of a hand until the panel opens; every road
// out of that stretch (the panel, auto-play leaving for the hall, the table leaving) switches it
// back on exactly once. An activity table waits for the server's game end before the panel, but
// not for ever: after activityGameOverWaitSeconds the panel opens without it. Money arithmetic is done in 64 bits and
// clamped where it is stored.
//
// Owned by the engine like every node; main thread only.

#include <array>
#include <cstdint>

#include "FocusArrowsButton.h"
#include "LandlordsScene.h"

class AchievementReachLayer;

class GameResult : public LandlordsScene {
public:
    static constexpr const char* resultLayoutFile = "GameResultUI/GameResultUI.json";
    static constexpr const char* countdownKey = "GameResult::countDown";
    static constexpr const char* activityPollKey = "GameResult::checkActivityGameOver";
    static constexpr int countdownSeconds = 5;
    // How long an activity table waits for the server's game end before it shows the panel anyway.
    static constexpr float activityGameOverWaitSeconds = 10.0f;

    // The two farmers' changes of a hand: negative when they pay. The landlord's change is
    // -(last + next). Capped by the money shown when capped is set.
    struct Settlement {
        int last = 0;
        int next = 0;
    };
    static Settlement settle(int64_t base, int64_t lastMultiple, int64_t nextMultiple, bool landlordWon, bool capped,
                             int64_t lastMoney, int64_t nextMoney, int64_t landlordMoney);

    bool init() override;

    void onEndOutPoker(bool landlordWon) override;
    void landlordWin(bool spring) override;
    void peasantWin(bool spring) override;
    void btnReturn() override;

    int getOwnScore() const { return scoreOfSeat(getSeatNumber()); }
    int getUpScore() const { return scoreOfSeat(getUpSeatNumber()); }
    int getDownScore() const { return scoreOfSeat(getDownSeatNumber()); }

    void showGameUI();
    void showActiveGameUI();
    void checkActivityGameOver(float dt);
    void countDown(float dt);
    void back_hall();
    void continueGame();
    void changeGame();

    // The hooks (slot order, after the table's).
    virtual void showUI_1() = 0;
    virtual void showUI_2() = 0;
    virtual void showUI_3() = 0;
    virtual void showUI_Active_1() {}
    virtual void showUI_Active_2() {}
    virtual void showUI_Active_3() {}
    virtual void changeOtherGame() {}
    virtual void overActivityReStart() {}
    virtual void overReStart() {}
    virtual void showHintLayer() {}
    virtual void backToHall() {}
    virtual void updateMoney() {}
    virtual void updateOwnMoney(int) {}
    virtual void checkgameTimes() {}
    virtual void checkspriceTimes() {}
    virtual void checkbombTimes() {}
    virtual void checkwinTimes() {}
    virtual void checklianShengTimes() {}
    virtual void checkhuanLeJuan() {}
    virtual void checklianLoseTimes() {}
    virtual void checkSprint() {}
    virtual void checkTask_one() {}
    virtual void checkTask_two() {}
    virtual void checkTask_three() {}
    virtual void checkTask_four() {}
    virtual void checkachieve() {}
    virtual void saveOwnMoney(int) {}
    virtual int checkGameOverMoney(int, int, int, bool) { return 0; }

    int getCountdown() const { return countdown; }
    engine::Widget* getResultPanel() const { return resultPanel; }
    AchievementReachLayer* getReachLayer() const { return reachLayer; }
    bool isInputHeld() const { return inputHeld; }
    int getLastFarmerAmount() const { return lastFarmerAmount; }
    int getNextFarmerAmount() const { return nextFarmerAmount; }

protected:
    GameResult() = default;
    ~GameResult() override;
    void onExit() override;
    const char* typeName() const override { return "GameResult"; }

    int scoreOfSeat(int seat) const;
    // Switches the input dispatch back on if the end of the hand switched it off.
    void releaseInput();
    // Closes the panel and goes on: another table (after the waiting overlay) or the next hand.
    void leavePanel(bool otherTable);
    void setPanelTouch(bool enabled);
    // The end effects are over: the panel, or straight to the hall while auto-play is on.
    void showGameUIOrLeave();

    engine::TextAtlas* taskRewardLabel = nullptr;
    engine::Text* taskText = nullptr;
    engine::ImageView* taskIcon = nullptr;
    engine::ImageView* totalIcon = nullptr;
    engine::ImageView* rankIcon = nullptr;
    engine::TextAtlas* totalScoreLabel = nullptr;
    engine::TextAtlas* rankScoreLabel = nullptr;
    engine::ImageView* rankTrendIcon = nullptr;
    bool continuePressed = false;
    std::array<int, 3> seatScore{};
    AchievementReachLayer* reachLayer = nullptr;
    engine::Widget* resultPanel = nullptr;
    bool resultLandlordWin = false;
    engine::Button* changeButton = nullptr;
    engine::Widget* resultLayout = nullptr;
    engine::Button* backHallButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::TextAtlas* countdownLabel = nullptr;
    int countdown = 0;
    FocusArrowsButton resultFocus;
    int lastFarmerAmount = 0;
    int nextFarmerAmount = 0;

private:
    bool inputHeld = false;
    float activityWaited = 0;  // seconds the activity table has waited for the game end
};
