// The card table is usable with the remote alone and readable in every stage: the focus walk and
// the layout check (tests/harness/UiChecks.h) while dealing, bidding, playing, with the chat
// panel open and with the result panel, through the scripted table on the stepped clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FocusButton.h"
#include "ReferencePicture.h"
#include "RemoteKeyEntry.h"
#include "RoleControlData.h"
#include "ScriptedTable.h"
#include "SpecialEffectsManage.h"
#include "TableTest.h"
#include "TelecontrolBoardEventManage.h"
#include "UiChecks.h"
#include "input/EventDispatcher.h"
#include "ui/Button.h"

namespace {

using tabletest::ScriptedTable;
using Table = LandlordsScene;
using engine::testing::append;

const char* kOwnHand = "h3 d3 s3 c3 h4 h5 h6 h7 h8 h9 h10 hJ hQ hK hA h2 d2";
const char* kBottom = "SJ BJ dK";

class TableChecks : public tabletest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        RoleControlData::GetInstance()->activityIndex = 0;
        RoleControlData::GetInstance()->roomIndex = -1;
        engine::testing::setNativeKeyEntry(&onKey);
        table = ScriptedTable::create(0, ScriptedTable::deckFor(kOwnHand, "", kBottom));
        table->frameNow = [this] { return static_cast<long>(director()->getTotalFrames()); };
        table->opponentsPlay = false;
        table->setCardinal(100);
        table->setOwnPlayerInfo("me", 1, 0, 5000);
        table->setUpPlayerInfo("up", 0, 1, 5000);
        table->setDownPlayerInfo("down", 1, 2, 5000);
        scene->addChild(table);
        step();
    }
    void TearDown() override {
        engine::testing::setNativeKeyEntry(nullptr);
        SpecialEffectsManage::getInstance()->clear();
        engine::Director::getInstance()->getEventDispatcher()->resetEnabled();
        TableTest::TearDown();
    }

    void deal() {
        table->startDeal();
        ASSERT_TRUE(advanceUntil([&] { return table->saw("endDeal"); }, 20));
    }
    void dealAndCall() {
        deal();
        table->startRobLandlord(table->getSeatNumber());
        table->showCallHost();
        ASSERT_TRUE(advanceUntil([&] { return table->getTableState() == Table::GAME_PLAY_HAND; }, 10));
    }
    FocusButton* activeHandler() const {
        return dynamic_cast<FocusButton*>(TelecontrolBoardEventManage::getInstance()->getActivity());
    }
    // Both checks of the handler that has the keys, the layout over the node it draws (the whole
    // table by default).
    std::vector<std::string> checkStage(const std::string& stage, const engine::Node* panel = nullptr) {
        FocusButton* handler = activeHandler();
        if (!handler) return {stage + ": no active button handler"};
        const engine::Node* drawn = panel ? panel : table;
        std::vector<std::string> layout;
        auto lookAtStop = [&](engine::Node*) {
            for (const std::string& f : engine::testing::checkLayout(stage, drawn))
                if (std::find(layout.begin(), layout.end(), f) == layout.end()) layout.push_back(f);
        };
        std::vector<std::string> found = engine::testing::walkFocus(
                                             stage, handler, [this] { step(); }, panel, lookAtStop)
                                             .findings;
        append(found, layout);
        return found;
    }

    ScriptedTable* table = nullptr;
};

TEST_F(TableChecks, Dealing) {
    table->startDeal();
    advance(0.5f);
    engine::testing::expectReferencePicture(LL_PICTURE_DIR, "table-dealing");
    engine::testing::expectNoFindings("table-dealing", checkStage("table-dealing"));
}

TEST_F(TableChecks, Bidding) {
    deal();
    table->startRobLandlord(0);
    step();
    engine::testing::expectReferencePicture(LL_PICTURE_DIR, "table-bidding");
    engine::testing::expectNoFindings("table-bidding", checkStage("table-bidding"));
}

TEST_F(TableChecks, Playing) {
    dealAndCall();
    ASSERT_TRUE(advanceUntil([&] { return table->saw("turn 0"); }, 10));
    engine::testing::expectReferencePicture(LL_PICTURE_DIR, "table-playing");
    engine::testing::expectNoFindings("table-playing", checkStage("table-playing"));
}

// The back-to-hall button at the top is reached by the arrows from the hand, and DOWN leads back
// to the table's buttons.
TEST_F(TableChecks, BackToHallByTheArrows) {
    dealAndCall();
    ASSERT_TRUE(advanceUntil([&] { return table->saw("turn 0"); }, 10));
    FocusButton* hand = activeHandler();
    ASSERT_NE(hand, nullptr);
    engine::Node* back = findByName("Btn_back_hall");
    ASSERT_NE(back, nullptr);
    for (int i = 0; i < 3 && hand->getFocus() != back; ++i) {
        tapKey(engine::KeyCode::KEY_UP_ARROW);
        step();
    }
    ASSERT_EQ(hand->getFocus(), back) << "UP from the hand does not reach the back button";
    tapKey(engine::KeyCode::KEY_DOWN_ARROW);
    step();
    ASSERT_NE(hand->getFocus(), nullptr);
    EXPECT_NE(hand->getFocus(), back) << "DOWN does not leave the back button";
    EXPECT_TRUE(hand->getFocus()->isVisible());
}

// The chat panel opens with the remote's 0 and every face and phrase can be reached; BACK closes
// it and gives the keys back to the hand.
TEST_F(TableChecks, ChatPanel) {
    dealAndCall();
    ASSERT_TRUE(advanceUntil([&] { return table->saw("turn 0"); }, 10));
    FocusButton* hand = activeHandler();
    tapKey(engine::KeyCode::KEY_0);
    advance(0.6f);  // the panel's opening animation
    ASSERT_NE(activeHandler(), hand) << "the chat panel did not take the keys";
    engine::testing::expectReferencePicture(LL_PICTURE_DIR, "table-chat");
    std::vector<std::string> found = checkStage("table-chat", findByName("ChatFace"));
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.6f);
    if (activeHandler() != hand) found.push_back("table-chat: BACK did not give the keys back to the hand");
    engine::testing::expectNoFindings("table-chat", found);
}

TEST_F(TableChecks, ResultPanel) {
    dealAndCall();
    table->setOwnTrusteeshipState(false);
    table->endGame(true);
    ASSERT_TRUE(advanceUntil([&] { return table->saw("landlordWin spring"); }, 30));
    advance(2.0f);
    engine::testing::expectReferencePicture(LL_PICTURE_DIR, "table-result");
    engine::testing::expectNoFindings("table-result", checkStage("table-result", findByName("GameResultUI")));
}

}  // namespace
