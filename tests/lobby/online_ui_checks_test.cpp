// The online table is usable with the remote alone and readable in every stage of a hand against
// the logic-server double: the focus walk and the layout check (tests/harness/UiChecks.h) while
// bidding, doubling, playing and with the chat panel open (the result panel is the single-player
// table's, checked there).

#include <algorithm>
#include <string>
#include <vector>

#include "OnlineTableTest.h"
#include "ReferencePicture.h"
#include "RemoteKeyEntry.h"
#include "TelecontrolBoardEventManage.h"
#include "UiChecks.h"

namespace {

using onlineTableTest::OnlineTable;

class OnlineTableChecks : public OnlineTable {
protected:
    void SetUp() override {
        OnlineTable::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
    }
    void TearDown() override {
        engine::testing::setNativeKeyEntry(nullptr);
        OnlineTable::TearDown();
    }
    FocusButton* activeHandler() const {
        return dynamic_cast<FocusButton*>(TelecontrolBoardEventManage::getInstance()->getActivity());
    }
    // Both checks of the handler that has the keys and the stage's picture; the layout over the
    // panel that has the keys (the whole table by default), looked at from every stop.
    void checkStage(const std::string& stage, const engine::Node* panel = nullptr) {
        engine::testing::expectReferencePicture(LL_PICTURE_DIR, stage);
        FocusButton* handler = activeHandler();
        ASSERT_NE(handler, nullptr) << stage;
        const engine::Node* drawn = panel ? panel : findTable();
        std::vector<std::string> layout;
        auto lookAtStop = [&](engine::Node*) {
            for (const std::string& f : engine::testing::checkLayout(stage, drawn))
                if (std::find(layout.begin(), layout.end(), f) == layout.end()) layout.push_back(f);
        };
        std::vector<std::string> found = engine::testing::walkFocus(
                                             stage, handler, [this] { step(); }, panel, lookAtStop)
                                             .findings;
        engine::testing::append(found, layout);
        engine::testing::expectNoFindings(stage, found);
    }
};

TEST_F(OnlineTableChecks, EveryStageOfAHand) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    checkStage("online-bidding");

    // The chat panel over the bidding table: every face and phrase, BACK gives the keys back.
    FocusButton* hand = activeHandler();
    tapKey(engine::KeyCode::KEY_0);
    advance(0.6f);
    ASSERT_NE(activeHandler(), hand) << "the chat panel did not take the keys";
    checkStage("online-chat", findByName("ChatFace"));
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.6f);
    EXPECT_EQ(activeHandler(), hand) << "BACK gives the keys back to the hand";

    // The hand is driven as a player does, by the remote: BACK answers "no" to the bid and then
    // to the double.
    tapKey(engine::KeyCode::KEY_BACK);
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5));
    checkStage("online-doubling");
    tapKey(engine::KeyCode::KEY_BACK);
    // The own turn, once the seats before it have moved: the table is checked as the player
    // meets it, not while the others' moves still come in.
    ASSERT_TRUE(walkUntil(
        [&] {
            return table->getTableState() == LandlordsScene::GAME_PLAY_HAND &&
                   table->getCurrentSeat() == table->getSeatNumber();
        },
        10));
    // The others' played cards fly in for a quarter of a second from when their plays arrived (a
    // moment of the server's timing): the table is looked at once they lie on their rows.
    advance(0.3f);
    checkStage("online-playing");
}

}  // namespace
