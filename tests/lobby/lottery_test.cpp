// The lottery wheel over a plain screen against the logic-server double: drawing free or paid,
// the spin's path and timing on the frame clock, the prize pop-up, failed and missing answers,
// the free-draw countdown, and closing back to the screen with the keys.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ConnectedScreens.h"
#include "FakeLotteryDesk.h"
#include "FeatureScreen.h"
#include "HintLayer.h"
#include "RoleControlData.h"
#include "Sweepstake.h"
#include "lottery/LotteryCommand.pb.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

using fakes::LotteryAnswer;

// The command number under which the server double receives the wheel's draw requests.
constexpr int kDrawCmd = 192;
constexpr int kInfoNotice = 194;  // the free draws, their countdown and the cost

class LotteryTest : public lobbyTest::ConnectedLobbyTest {
protected:
    // The default store has a free draw, so tests can draw without money, and an hour on the
    // countdown, so it does not run out during a spin.
    void SetUp() override {
        ConnectedLobbyTest::SetUp();
        setStore(1, 0, 3600);
    }
    // The store is a singleton that outlives the test, so its numbers and the money go back to
    // zero.
    void TearDown() override {
        setStore(0, 0, 0);
        RoleControlData::GetInstance()->updateMoney(0);
        ConnectedLobbyTest::TearDown();
    }
    // The cooldown is in seconds here, whereas the server's notice carries milliseconds.
    static void setStore(int freeDraws, int cost, double cooldown) {
        RoleControlData* role = RoleControlData::GetInstance();
        role->lotteryFreeNum = freeDraws;
        role->lotteryGoldCost = cost;
        role->lotteryFreeCdTime = cooldown;
    }
    Sweepstake* openWheel() {
        Sweepstake* wheel = Sweepstake::open(owner);
        advance(0.25f);
        return wheel;
    }
    void pressStart(Sweepstake* wheel) {
        ASSERT_TRUE(wheel->startButton()->pressFromRemote());
        wheel->startButton()->releaseFromRemote();
    }
    // Draws with the scripted answer and delivers it.
    void draw(Sweepstake* wheel, const LotteryAnswer& answer) {
        // Scripted before the press, since the desk may receive the draw at once and needs its
        // answer ready.
        lottery.script({answer});
        pressStart(wheel);
        // At least one frame is asked for: if the desk has not counted the draw yet, a count of 0
        // would wait for nothing.
        ASSERT_TRUE(server.waitForFramesWithCmd(kDrawCmd, lottery.draws() ? lottery.draws() : 1, kWait));
        ASSERT_TRUE(deliverAnswers());
    }
    static std::string consumeText(Sweepstake* wheel) {
        return dynamic_cast<engine::Text*>(featureScreen::child(wheel, "Label_consume"))->getString();
    }
    // Reads the highlight from the pictures on screen, not from the wheel's own index. Widget
    // names count from 1 and cells from 0, so Image_item_4 is cell 3. A list is returned so that
    // no highlight, or two at once, would show up in a comparison.
    static std::vector<int> highlighted(Sweepstake* wheel) {
        std::vector<int> cells;
        for (int i = 0; i < Sweepstake::kCells; ++i) {
            auto* cell =
                dynamic_cast<engine::ImageView*>(featureScreen::child(wheel, "Image_item_" + std::to_string(i + 1)));
            if (cell->getPicture().getName() == Sweepstake::kHighlightFrame) cells.push_back(i);
        }
        return cells;
    }
    static HintLayer* prizePopup(Sweepstake* wheel) {
        for (engine::Node* node : wheel->getChildren())
            if (auto* hint = dynamic_cast<HintLayer*>(node)) return hint;
        return nullptr;
    }

    fakes::FakeLotteryDesk lottery{server};
};

TEST_F(LotteryTest, OpensOnceWithTheStoreNumbersAndStartFocused) {
    setStore(2, 500, 3725);
    Sweepstake* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(owner->getChildByTag(Sweepstake::kTag), wheel);
    EXPECT_EQ(Sweepstake::open(owner), nullptr);
    EXPECT_EQ(wheel->getFreeDraws(), 2);
    // The number stands in a literal of its own because a hex escape takes in every hex digit that
    // follows it; joined up, the 2 would become part of \xB9.
    EXPECT_EQ(consumeText(wheel),
              "\xE5\x85\x8D\xE8\xB4\xB9"
              "2"
              "\xE6\xAC\xA1");       // "free 2 times"
    EXPECT_EQ(wheel->getCost(), 0);  // with free draws the cost is not kept
    // 3725 s is 1 h, 2 min and 5 s; the quarter second spent opening does not take a second off
    // yet.
    EXPECT_EQ(wheel->clockText(), "01:02:05");
    EXPECT_EQ(highlighted(wheel), (std::vector<int>{0}));
    EXPECT_EQ(wheel->focus().getFocus(), wheel->startButton());
    EXPECT_FALSE(okReachesOwner());
}

TEST_F(LotteryTest, StartSendsADrawOnlyWhenFreeOrAffordable) {
    const struct {
        const char* name;
        int freeDraws;
        int cost;
        int money;
        bool sent;
    } cases[] = {{"free draw, no money", 2, 500, 0, true},
                 {"paid, just enough", 0, 500, 500, true},
                 {"paid, one short", 0, 500, 499, false}};
    // Runs on across the cases because the server keeps the frames of earlier ones: the expected
    // totals are 1, 2 and 2.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setStore(c.freeDraws, c.cost, 60);
        RoleControlData::GetInstance()->updateMoney(c.money);
        Sweepstake* wheel = openWheel();
        ASSERT_NE(wheel, nullptr);
        if (c.freeDraws == 0) {
            EXPECT_EQ(consumeText(wheel), std::to_string(c.cost));
        }
        pressStart(wheel);
        if (c.sent) ++sent;
        // The server has to be idle before counting, or a draw sent by mistake could still be
        // under way and be missed.
        EXPECT_TRUE(server.waitIdle(kWait));
        EXPECT_EQ(server.framesWithCmd(kDrawCmd).size(), sent);
        EXPECT_EQ(wheel->startButton()->isEnabled(), !c.sent);
        const std::vector<std::string> shown = toasts();
        // Compares two conditions, so the toast must be the latest one when the draw is refused
        // and must not be when it is sent.
        EXPECT_EQ(!shown.empty() && shown.back() == toast(Sweepstake::kNoMoneyToast), !c.sent)
            << "too little money says so";
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.25f);
        ASSERT_EQ(owner->getChildByTag(Sweepstake::kTag), nullptr);
    }
}

TEST_F(LotteryTest, TheSpinRunsItsPhasesAndStopsOnThePrize) {
    Sweepstake* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    // Changed after the wheel has read the store, so the free draws, cost and clock checked at the
    // end can only match if the wheel reads it again.
    setStore(0, 300, 90);  // what the server's notice left for after the draw
    draw(wheel, LotteryAnswer::prize("3"));
    ASSERT_TRUE(wheel->isSpinning());
    // Every move of the highlight with the time since the move before, frame by frame.
    std::vector<int> cells{wheel->getHighlightedCell()};
    std::vector<float> waits;
    float since = 0;
    // The cap ends the loop for a wheel that keeps moving without settling, and the count below
    // then fails.
    while (wheel->isSpinning() && waits.size() < 200) {
        step();
        since += kFrame;
        if (wheel->getHighlightedCell() != cells.back()) {
            cells.push_back(wheel->getHighlightedCell());
            waits.push_back(since);
            since = 0;
        }
        // The start button comes back in the frame that ends the spin, so that frame is left out
        // of the disabled check.
        if (!wheel->isSpinning()) break;
        EXPECT_FALSE(wheel->startButton()->isEnabled());
    }
    // The first move, four accelerating ones, 50 at full speed reaching cell 13, on to cell 10
    // (seven before the prize), seven slowing ones.
    ASSERT_EQ(cells.size(), 1u + 4 + 50 + 11 + 7);
    EXPECT_EQ(cells[0], 1);
    EXPECT_EQ(cells[4], 5);
    // The cells run from 0 to 13 and wrap at 14: 5 + 50 = 55 gives 13, 13 + 11 = 24 gives 10, and
    // 10 + 7 = 17 gives the prize cell 3.
    EXPECT_EQ(cells[54], 13);
    EXPECT_EQ(cells[65], 10);
    EXPECT_EQ(cells.back(), 3);
    // The accelerating waits are 10 / (10k) + 0.05 s for k from 1 to 4. The 61 short ones cover
    // the 50 moves at full speed and the 11 up to cell 10. Slowing runs the same formula backwards
    // from k = 7, about 0.19 s, to k = 1, 1.05 s. That makes 4 + 61 + 7 = 72 waits, one fewer than
    // the cells.
    std::vector<float> expected{1.05f, 0.55f, 10.0f / 30 + 0.05f, 0.3f};
    for (int i = 0; i < 61; ++i) expected.push_back(0.05f);
    for (int counter = 7; counter >= 1; --counter) expected.push_back(10.0f / (counter * 10) + 0.05f);
    ASSERT_EQ(waits.size(), expected.size());
    // A move is noticed at the end of a frame, so its time may be off by one frame, plus a little
    // for float rounding.
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], kFrame + 1e-4f) << "move " << i + 1;

    EXPECT_EQ(highlighted(wheel), (std::vector<int>{3}));
    ASSERT_NE(prizePopup(wheel), nullptr);
    EXPECT_EQ(marker(), HintLayer::HINT_PRIZE);
    EXPECT_TRUE(wheel->startButton()->isEnabled());
    EXPECT_EQ(wheel->getFreeDraws(), 0);
    EXPECT_EQ(consumeText(wheel), "300");
    EXPECT_EQ(wheel->clockText(), "00:01:30");
}

TEST_F(LotteryTest, AFailedDrawGivesTheStartButtonBackAndLeavesTheHighlight) {
    const struct {
        const char* name;
        LotteryAnswer answer;
    } cases[] = {{"refused", LotteryAnswer::refused()},
                 {"cell 14", LotteryAnswer::prize("14")},
                 {"negative cell", LotteryAnswer::prize("-1")},
                 {"not a number", LotteryAnswer::prize("x")}};
    // One wheel serves all the cases, so each later draw also proves that the button really works
    // after the failure before it.
    Sweepstake* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        draw(wheel, c.answer);
        EXPECT_FALSE(wheel->isSpinning());
        EXPECT_TRUE(wheel->startButton()->isEnabled());
        EXPECT_EQ(highlighted(wheel), (std::vector<int>{0}));
    }
}

TEST_F(LotteryTest, AnUnansweredDrawEndsAfterItsTimeOut) {
    Sweepstake* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    pressStart(wheel);  // nothing scripted: no answer comes
    ASSERT_TRUE(server.waitForFramesWithCmd(kDrawCmd, 1, kWait));
    // Looks 0.1 s before the limit and then 0.1 s after it, so a time-out that is early or late
    // fails.
    advance(Sweepstake::kDrawAnswerSeconds - 0.1f);
    EXPECT_FALSE(wheel->startButton()->isEnabled());
    EXPECT_TRUE(toasts().empty());
    advance(0.2f);
    EXPECT_TRUE(wheel->startButton()->isEnabled());
    EXPECT_EQ(toasts(), std::vector<std::string>{toast(Sweepstake::kNetworkToast)});
    EXPECT_FALSE(wheel->isSpinning());
}

TEST_F(LotteryTest, TheCountdownAddsAFreeDrawWhenItRunsOut) {
    setStore(0, 200, 2);
    Sweepstake* wheel = openWheel();  // 0.25 s gone
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->clockText(), "00:00:02");
    advance(1.0f);
    EXPECT_EQ(wheel->clockText(), "00:00:01");
    advance(2.0f);
    EXPECT_EQ(wheel->getFreeDraws(), 1);
    EXPECT_EQ(consumeText(wheel),
              "\xE5\x85\x8D\xE8\xB4\xB9"
              "1"
              "\xE6\xAC\xA1");
    // With the countdown run out, further time must not add a draw again.
    advance(3.0f);
    EXPECT_EQ(wheel->getFreeDraws(), 1);  // once
}

TEST_F(LotteryTest, TheServersCountdownIsClampedToWholeSeconds) {
    // The largest int is 2147483647 s, which is 596523 h, 14 min and 7 s; anything above it stops
    // there. Undefined and negative times count as 0, so the countdown runs out within the first
    // second and gives a free draw.
    const struct {
        const char* name;
        double milliseconds;  // as the lottery notice carries it
        const char* clock;
        int freeDrawsAfterASecond;
    } cases[] = {{"2^31 s", 2147483648.0 * 1000, "596523:14:07", 0},
                 {"far beyond", 1e300, "596523:14:07", 0},
                 {"the largest int", 2147483647.0 * 1000, "596523:14:07", 0},
                 {"undefined", std::numeric_limits<double>::quiet_NaN(), "00:00:00", 1},
                 {"negative", -7000, "00:00:00", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        msg::world::STCLotteryInfoNotify notice;
        notice.set_freenum(0);
        notice.set_goldcost(100);
        notice.set_freecdtime(c.milliseconds);
        ASSERT_TRUE(server.sendFrame(kInfoNotice, notice.SerializeAsString()));
        // The cost turning 100 is the sign that the notice has arrived. It is set back to 0 at the
        // end of each round, or the next wait would pass on the old value before its own notice
        // came.
        ASSERT_TRUE(stepUntil([] { return RoleControlData::GetInstance()->lotteryGoldCost == 100; }));
        Sweepstake* wheel = openWheel();
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->clockText(), c.clock);
        advance(1.0f);
        EXPECT_EQ(wheel->getFreeDraws(), c.freeDrawsAfterASecond);
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.25f);
        ASSERT_EQ(owner->getChildByTag(Sweepstake::kTag), nullptr);
        RoleControlData::GetInstance()->lotteryGoldCost = 0;
    }
}

TEST_F(LotteryTest, ReturnDuringASpinClosesItAndTheScreenHasTheKeysAgain) {
    Sweepstake* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    draw(wheel, LotteryAnswer::prize("5"));
    ASSERT_TRUE(wheel->isSpinning());
    tapKey(engine::KeyCode::KEY_BACK);
    // A second press while the wheel is already closing must do no harm.
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.25f);
    EXPECT_EQ(owner->getChildByTag(Sweepstake::kTag), nullptr);
    advance(5.0f);  // nothing of the spin or the countdown is left to run
    EXPECT_TRUE(okReachesOwner());
    Sweepstake* again = openWheel();  // the kept tree serves the next wheel
    ASSERT_NE(again, nullptr);
    // The spin had moved the highlight in the kept tree, so opening again has to put it back on
    // cell 0.
    EXPECT_EQ(highlighted(again), (std::vector<int>{0}));
    EXPECT_EQ(again->focus().getFocus(), again->startButton());
}

}  // namespace
