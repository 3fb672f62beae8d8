// The end of an online hand against the logic-server double on the stepped frame clock: hands
// played by hand from the room to the result panel, its rows against the server's settlement,
// the money, the next hand, another table, relief money, activity rooms and leaving for the hall.

#include <string>
#include <vector>

#include "AchieveCheck.h"
#include "AchievementFactory.h"
#include "AchievementReachLayer.h"
#include "ActiveResiduePower.h"
#include "ChineseWord.h"
#include "HintLayer.h"
#include "OnlineTableTest.h"
#include "OtherControl.h"
#include "Pz.h"
#include "RollNotice.h"
#include "SceneChild.h"
#include "achievement/AchievementCommand.pb.h"
#include "activity/ActivityCommand.pb.h"
#include "ui/Button.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

using fakes::FakeTable;
using LS = LandlordsScene;

// The own seat is the middle index of the per-seat arrays, so seats 0 and 2 are the opponents, and
// checks on new neighbours look at those two.
constexpr int kOwnSeat = 1;
// Doubles as the index into eventMinScore and activitySp and as the room number expected in the
// enter-room request.
constexpr int kActivityRoom = 3;

// Shared base of the tests below. It pairs a scripted server hand with a client table that is
// driven through its own button handlers, so a check can compare the client's state with what the
// server double settled.
class OnlineResult : public onlineTableTest::OnlineTable {
protected:
    // The base class sets up first because the servers used here come from it. A test that changes
    // script afterwards has to hand it over again with setScript before it enters the table.
    void SetUp() override {
        OnlineTable::SetUp();
        const parseJsonData* json = parseJsonData::GetInstance();
        // Starting money by seat: the own seat holds 5000, between opponents with 8000 and 6000.
        // Activity tests overwrite these with scores.
        script.gold = {{8000, 5000, 6000}};
        script.baseScore = json->hallLowestScore[0];
        script.tableFee = json->hallHomeMoney[0];
        servers.table().setScript(script);
        // The client keeps its own base score in a singleton, so it is set to the same room 0
        // value the server script uses.
        SystemControlData::GetInstance()->baseScore = json->hallLowestScore[0];
    }
    // These values sit in singletons that outlive one test, so an activity index, catalogue or
    // unlocked id left behind would leak into the next test. They are reset before the base class
    // shuts down.
    void TearDown() override {
        RoleControlData::GetInstance()->activityIndex = 0;
        AchievementFactory::getInstance()->clear();
        AchieveCheck::GetInstance()->unlockedIds.clear();
        OnlineTable::TearDown();
    }

    // Seats the client in activity room 3 as the server does (its power notice included).
    void enterActivityRoom() {
        // Tells the client which activity room it is in, and has to be set before the table is
        // entered.
        RoleControlData::GetInstance()->activityIndex = kActivityRoom;
        std::vector<fakes::ScriptedSend> sends;
        servers.table().enterRoom(kActivityRoom, &sends);
        // The frames collected by enterRoom can go out only once the client is connected, hence
        // the wait. A failed ASSERT returns from this helper alone, which is why callers wrap it
        // in ASSERT_NO_FATAL_FAILURE to stop the test too.
        ASSERT_TRUE(servers.logic().waitForConnections(1, 2));
        for (const fakes::ScriptedSend& send : sends) ASSERT_TRUE(servers.logic().send(send.bytes));
    }

    // The own seat's moves as a player makes them: declines the bid, does not double, and on
    // each own turn plays the first hint (or passes when nothing beats the table).
    void playOwnMove(GameSceneNet* table) {
        // While the table plays the seat by itself, a move from here would compete with the
        // automatic one.
        if (table->isOwnTrusteeship()) return;
        switch (table->getTableState()) {
            case LS::GAME_ROB_LANDLORD:
                // Both conditions matter: the turn can be ours before the button is up, and
                // pressing it then would be a move no player could make.
                if (table->getCurrentSeat() == kOwnSeat && table->getButton("Btn_no_call_host")->isVisible())
                    table->showNoCallHost();
                break;
            case LS::GAME_DOUBLE:
                if (table->getButton("Button_nodouble")->isVisible()) table->onBtnNoDouble();
                break;
            case LS::GAME_PLAY_HAND:
                if (table->getCurrentSeat() != kOwnSeat) break;
                // The pass button is tested first, since it means no card can be played. With
                // neither button visible nothing is done, and the next frame tries again.
                if (table->getButton("Btn_no_can_out")->isVisible()) {
                    table->btn_not_out_card();
                } else if (table->getButton("Btn_out_card")->isVisible()) {
                    // The order counts: the hint chooses the cards, and the play button then sends
                    // that choice.
                    table->btn_hint_card();
                    table->onbtnOutCard();
                }
                break;
            default: break;
        }
    }
    // The panel may be missing, or flagged visible under a hidden parent, so the chain checks from
    // the pointer outwards. It also waits for the achievement check to run, so tests that continue
    // from here start after the result has fully opened.
    bool resultShown(GameSceneNet* table) const {
        engine::Widget* panel = table->getResultPanel();
        return panel && panel->isVisible() && panel->getParent() && panel->getParent()->isVisible() &&
               table->isAchieveCheckRunning();
    }
    // Plays the hand by hand until its result panel is up.
    bool playToTheResult(GameSceneNet* table) {
        // Bounded at 240 * 60 = 14400 frames, so a hand that stalls returns false instead of
        // hanging the test. The panel is checked before moving, so no move is made once the result
        // is up.
        for (int frame = 0; frame < 240 * 60; ++frame) {
            if (resultShown(table)) return true;
            playOwnMove(table);
            step();
            settle();
        }
        return false;
    }

    static engine::Widget* rowChild(GameSceneNet* table, int view, const char* name) {
        // Indexed by the VIEW_ constants, so this order has to follow their values; view must be
        // from 0 to 2.
        static const char* const rows[] = {"Image_pl_2", "Image_pl_1", "Image_pl_3"};
        // The search runs in two steps because the same child names occur in every row; searching
        // the whole panel for a name could return another player's widget.
        engine::Widget* row = engine::Helper::seekWidgetByName(table->getResultPanel(), rows[view]);
        return row ? engine::Helper::seekWidgetByName(row, name) : nullptr;
    }
    // A dynamic_cast of a null pointer yields null, so a missing row, a missing child and a widget
    // of another type all end in the "(missing ...)" text. The comparison then fails with a
    // readable message instead of a crash.
    static std::string rowText(GameSceneNet* table, int view, const char* name) {
        engine::Widget* w = rowChild(table, view, name);
        if (auto* atlas = dynamic_cast<engine::TextAtlas*>(w)) return atlas->getString();
        if (auto* text = dynamic_cast<engine::Text*>(w)) return text->getString();
        return "(missing " + std::string(name) + ")";
    }
    static std::string pictureOf(engine::Widget* widget) {
        auto* image = dynamic_cast<engine::ImageView*>(widget);
        return image ? image->getPicture().getName() : "(no picture)";
    }
    static engine::Widget* panelChild(GameSceneNet* table, const char* name) {
        return engine::Helper::seekWidgetByName(table->getResultPanel(), name);
    }
    // A null widget counts as hidden, so EXPECT_FALSE(shown(...)) accepts both a hidden widget and
    // one that does not exist.
    static bool shown(engine::Widget* widget) { return widget && widget->isVisible(); }

    // Looks through the table's direct children and returns the first hint of the wanted type, or
    // null, which lets callers poll it until the hint appears.
    HintLayer* hintOn(GameSceneNet* table, int type) {
        for (engine::Node* child : table->getChildren())
            if (auto* hint = dynamic_cast<HintLayer*>(child); hint && hint->getType() == type) return hint;
        return nullptr;
    }
    // The hall may already be the running scene while the transition into it is still going, so
    // the transition has to be over as well.
    bool atHall() {
        return runningScene() && runningScene()->getName() == HallScene::kName &&
               !director()->isRunningSceneTransition();
    }
};

TEST_F(OnlineResult, AWholeHandEndsInTheResultRowsAndTheServersMoneyThenTheNextHand) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(playToTheResult(table)) << "state " << table->getTableState();
    ASSERT_EQ(servers.table().stage(), FakeTable::Stage::Ended);
    EXPECT_EQ(servers.table().ignoredMoves(), 0);

    // Each row shows what the server settled for its seat; the landlord's mark on its row only.
    const std::vector<int> changes = servers.table().lastChanges();
    const RoleControlData* role = RoleControlData::GetInstance();
    for (int view : {LS::VIEW_UP, LS::VIEW_OWN, LS::VIEW_DOWN}) {
        // The panel is laid out by view but the server's results are stored by seat, so every
        // comparison in this loop goes through this translation. Note that getSeatScore takes the
        // seat, while getBombCount takes the view.
        const int seat = table->seatOfView(view);
        SCOPED_TRACE("view " + std::to_string(view));
        EXPECT_EQ(table->getSeatScore(seat), changes[static_cast<size_t>(seat)]);
        EXPECT_EQ(rowText(table, view, "Atl_win_money"),
                  OtherControl::signedNumber(changes[static_cast<size_t>(seat)]));
        EXPECT_EQ(rowText(table, view, "Atl_win_bomb_num"), std::to_string(table->getBombCount(view)));
        // Comparing two booleans checks both directions: the mark must be present on the
        // landlord's row and absent from the others.
        EXPECT_EQ(shown(rowChild(table, view, "Image_game_host")), seat == servers.table().landlord());
        // The own row is left out here; the own money arrives by a separate notice and is checked
        // after the loop.
        if (view != LS::VIEW_OWN) {
            EXPECT_EQ(rowText(table, view, "Label_name"), role->seatName[static_cast<size_t>(seat)]);
            // The seats' money as the server keeps it: the fee and the hand applied.
            EXPECT_EQ(role->seatGold[static_cast<size_t>(seat)], servers.table().gold(seat));
        }
    }
    // The own side wins if this seat went out first, or if it is a farmer and the other farmer
    // did. With landlord 0 and winner 2, seat 1 wins; with landlord 2 and winner 2, it loses.
    const bool ownWon =
        (servers.table().winner() == kOwnSeat) ||
        (servers.table().landlord() != kOwnSeat && servers.table().winner() != servers.table().landlord());
    EXPECT_EQ(pictureOf(rowChild(table, LS::VIEW_OWN, "Image_winorlose")),
              ownWon ? "other/result_win.png" : "other/result_lose.png");
    EXPECT_EQ(rowText(table, LS::VIEW_OWN, "Atl_beishu"), std::to_string(table->getGameMultiple()));
    EXPECT_TRUE(shown(panelChild(table, "Button_change")));
    EXPECT_FALSE(shown(panelChild(table, "Atl_total_score"))) << "no activity widgets in an ordinary room";

    // The own money: the server's notice and the row agree.
    EXPECT_TRUE(walkUntil([&] { return role->setPayer_Money() == servers.table().gold(kOwnSeat); }, 1));
    EXPECT_EQ(table->getSeatMoney(LS::VIEW_OWN), servers.table().gold(kOwnSeat));

    // The countdown runs out: the next hand at the same table.
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LS::GAME_ROB_LANDLORD; }, 20))
        << "state " << table->getTableState();
    // One ready request for the first hand and one for the second.
    EXPECT_EQ(sent(12), 2u);
    EXPECT_EQ(servers.table().handsDealt(), 2);
    EXPECT_FALSE(table->isAchieveCheckRunning());
    // During the bidding a hand holds 17 cards; the landlord's three extra cards come later.
    EXPECT_EQ(table->getOwnHandHeap()->getQuantity(), 17u);
}

TEST_F(OnlineResult, EveryConfirmedAchievementIsAnnouncedOnceOverTheResults) {
    AchievementFactory::getInstance()->createAchieves();  // the packaged catalogue
    ASSERT_GE(AchievementFactory::getInstance()->achievements().size(), 3u);
    AchieveCheck::GetInstance()->unlockedIds.clear();
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(playToTheResult(table));
    // All three unlocks are sent back to back, so the announcements have to queue up rather than
    // replace one another.
    for (int id : {1, 2, 3}) {
        msg::world::STCAchievementUnlock unlocked;
        unlocked.set_issucceed(true);
        unlocked.set_index(id);
        ASSERT_TRUE(servers.logic().send(fakes::FakeGameServer::frameOf(132, unlocked)));
    }
    // Each box on show, counted once: a box gives way to the next in the frame it goes.
    int boxes = 0;
    const engine::Node* onShow = nullptr;
    // Counts changes of the last child's address. The same box seen on many frames counts once,
    // and an empty layer resets onShow, so a sequence A, A, none, B gives 2. It sees only the
    // frames on which it is polled.
    const auto countBoxes = [&] {
        const AchievementReachLayer* reach = table->getReachLayer();
        const engine::Node* box = reach && !reach->getChildren().empty() ? reach->getChildren().back() : nullptr;
        if (box && box != onShow) ++boxes;
        onShow = box;
        return boxes;
    };
    ASSERT_TRUE(walkUntil([&] { return countBoxes() == 1; }, 2.5f));
    table->continueGame();  // the result closes with two announcements still queued
    // Polled right after the close so that onShow follows the layer's new state before the second
    // hand, during which nothing is counted.
    countBoxes();
    EXPECT_EQ(boxes, 1);
    ASSERT_TRUE(playToTheResult(table));
    EXPECT_TRUE(walkUntil([&] { return countBoxes() == 3; }, 5)) << boxes << " boxes";
    // The result is ignored on purpose: this walks on for up to 2.5 seconds to give a repeated box
    // time to appear, and the next line judges the count.
    walkUntil([&] { return countBoxes() > 3; }, 2.5f);
    EXPECT_EQ(boxes, 3) << "each once";
}

TEST_F(OnlineResult, ReliefMoneyAfterAHandShowsItsHintAndBackLeavesForTheHallOnce) {
    script.reliefBelow = 1000000;  // whatever the hand leaves, it is below this
    servers.table().setScript(script);
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(playToTheResult(table));
    ASSERT_EQ(servers.table().reliefGrants(), 1);
    ASSERT_TRUE(walkUntil([&] { return hintOn(table, HintLayer::HINT_RELIEF_MONEY) != nullptr; }, 3));
    const HintLayer* hint = hintOn(table, HintLayer::HINT_RELIEF_MONEY);
    EXPECT_EQ(hint->getValue(), 1) << "the grant count plus one";
    EXPECT_TRUE(walkUntil(
        [&] { return RoleControlData::GetInstance()->setPayer_Money() == servers.table().gold(kOwnSeat); }, 1))
        << "the money with the relief, as the server's notice says";

    // Back on the result panel: the table leaves once, whatever is pressed again.
    table->back_hall();
    // The second press comes before any frame has run, while the first leave is still under way.
    table->back_hall();
    ASSERT_TRUE(walkUntil([&] { return atHall(); }, 5));
    // The wait proves that at least one leave request arrived; settling afterwards lets a second
    // one come in, so the exact count below means something.
    ASSERT_TRUE(servers.logic().waitForFramesWithCmd(23, 1, 2));
    settle();
    EXPECT_EQ(sent(23), 1u);
    EXPECT_EQ(RoleControlData::GetInstance()->roomIndex, 0);
}

TEST_F(OnlineResult, TheHallShowsTheStatisticsTheServerSyncsAfterAHand) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(playToTheResult(table));
    const fakes::RoleRecord record = servers.table().ownRecord();
    // The scripted record starts at 9 games, so one finished hand makes 10. Who won depends on the
    // cards, so the next check uses the sum of wins and losses.
    ASSERT_EQ(record.playTime, 10) << "the server counts the hand";
    EXPECT_EQ(record.victoryTime + record.failureTime, 9 + 1);
    // Leaves only after the client has taken in the synced record, since the hall's figures are
    // compared with it.
    ASSERT_TRUE(walkUntil([&] { return RoleControlData::GetInstance()->playTime == 10; }, 2));
    table->back_hall();
    ASSERT_TRUE(walkUntil([&] { return atHall(); }, 5));
    HallScene* hall = engine::testing::childOfType<HallScene>(runningScene());
    ASSERT_NE(hall, nullptr);
    const auto shows = [hall](const char* name) {
        auto* atlas = dynamic_cast<engine::TextAtlas*>(hall->widget(name));
        return atlas ? atlas->getString() : std::string("(missing)");
    };
    EXPECT_EQ(shows("Atl_game_number"), "10");
    EXPECT_EQ(shows("Atl_win_number"), std::to_string(record.victoryTime));
    EXPECT_EQ(shows("Atl_lose_number"), std::to_string(record.failureTime));
    EXPECT_EQ(shows("Atl_win_sl"), std::to_string(Pz::winRate(record.victoryTime, record.playTime, 100)));
}

TEST_F(OnlineResult, AnotherTableLeavesEntersTheSameRoomAndMeetsNewSeats) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(playToTheResult(table));
    table->changeGame();
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LS::GAME_ROB_LANDLORD; }, 10));
    // Changing table is seen on the wire as one leave (23), one enter-room request (8) and a
    // second request for room information (10).
    EXPECT_EQ(sent(23), 1u);
    const auto rooms = servers.logic().framesWithCmd(8);
    ASSERT_EQ(rooms.size(), 1u);
    msg::player::CTSEnterRoom asked;
    ASSERT_TRUE(asked.ParseFromString(rooms[0].payload));
    EXPECT_EQ(asked.roomindex(), 0);
    EXPECT_EQ(sent(10), 2u) << "room information asked again at the new table";
    const RoleControlData* role = RoleControlData::GetInstance();
    // Only seats 0 and 2 are compared, as the own seat keeps its player at the new table.
    EXPECT_EQ(role->seatName[0], script.otherTableNames[0]);
    EXPECT_EQ(role->seatName[2], script.otherTableNames[2]);
    EXPECT_TRUE(table->isUpInfoShown());
    // Moving to another table sends a leave request too, but must not mark the client as having
    // left for the hall.
    EXPECT_FALSE(table->hasLeftTable());
}

TEST_F(OnlineResult, AnActivityHandShowsScoresAndRankThenGoesToAnotherTable) {
    script.gold = {{1200, 1000, 900}};  // activity scores
    script.baseScore = parseJsonData::GetInstance()->eventMinScore[kActivityRoom];
    // Handed over before the room is entered, so the entry already runs with the activity scores
    // and base score.
    servers.table().setScript(script);
    ASSERT_NO_FATAL_FAILURE(enterActivityRoom());
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    EXPECT_EQ(SystemControlData::GetInstance()->baseScore, parseJsonData::GetInstance()->eventMinScore[kActivityRoom]);
    EXPECT_EQ(RoleControlData::GetInstance()->lastActivityRoom, kActivityRoom);
    ASSERT_TRUE(playToTheResult(table));
    EXPECT_TRUE(SystemControlData::GetInstance()->activityGameOver);

    const RoleControlData* role = RoleControlData::GetInstance();
    EXPECT_EQ(role->activitySpAt(kActivityRoom), script.activityPower);
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(role->seatGold[static_cast<size_t>(seat)], servers.table().gold(seat)) << "seat " << seat;
    EXPECT_EQ(table->getSeatScore(kOwnSeat), 0) << "the own score moved at once, not again with the others";
    EXPECT_EQ(table->getSeatMoney(LS::VIEW_OWN), servers.table().gold(kOwnSeat));
    EXPECT_EQ(rowText(table, LS::VIEW_OWN, "Atl_total_score"),
              OtherControl::signedNumber(servers.table().gold(kOwnSeat)));
    EXPECT_EQ(rowText(table, LS::VIEW_OWN, "Atl_rank_score"), std::to_string(script.activityRanks[1]));
    EXPECT_TRUE(shown(panelChild(table, "Image_up_dwon_icon"))) << "no earlier rank: the rank went up";
    EXPECT_FALSE(shown(panelChild(table, "Label_28"))) << "no daily task in activity rooms";

    // The countdown runs out: activity rooms go on at another table of the same activity.
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LS::GAME_ROB_LANDLORD; }, 15));
    EXPECT_EQ(servers.table().leaves(), 1);
    const auto rooms = servers.logic().framesWithCmd(8);
    ASSERT_EQ(rooms.size(), 1u);
    msg::player::CTSEnterRoom asked;
    ASSERT_TRUE(asked.ParseFromString(rooms[0].payload));
    EXPECT_EQ(asked.roomindex(), kActivityRoom);
    EXPECT_EQ(role->seatName[0], script.otherTableNames[0]);
}

// The power notice at the table: the banner slides in at an activity table only.
class PowerBanner : public OnlineResult, public ::testing::WithParamInterface<bool> {};

// Both rooms receive the same pushed notice; the room alone decides whether the banner appears.
TEST_P(PowerBanner, SlidesInOnlyAtAnActivityTable) {
    const bool activityRoom = GetParam();
    if (activityRoom) {
        ASSERT_NO_FATAL_FAILURE(enterActivityRoom());
    }
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(servers.activities().pushPower());
    // The condition never holds, so this simply runs half a second of frames for the banner to be
    // created.
    walkUntil([] { return false; }, 0.5f);
    auto* banner = engine::testing::childOfType<ActiveResiduePower>(table);
    ASSERT_EQ(banner != nullptr, activityRoom);
    if (banner) {
        EXPECT_EQ(banner->getLocalZOrder(), ActiveResiduePower::kZOrder);
        EXPECT_NE(banner->plate(), nullptr) << "the plate slides in";
    }
}

// Test name suffixes may contain only letters, digits and underscores, so the flag is turned into
// a word.
INSTANTIATE_TEST_SUITE_P(Rooms, PowerBanner, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Activity" : "Ordinary";
});

TEST_F(OnlineResult, TheActivitysEndLeavesItsTableForTheHall) {
    ASSERT_NO_FATAL_FAILURE(enterActivityRoom());
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    // Waits for the bidding so that the activity ends in the middle of a hand, not during entry.
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LS::GAME_ROB_LANDLORD; }, 10));
    servers.table().endActivity();
    ASSERT_TRUE(walkUntil([&] { return atHall(); }, 5));
    const RoleControlData* role = RoleControlData::GetInstance();
    EXPECT_EQ(role->activityIndex, 0);
    EXPECT_EQ(role->lastActivityRoom, 0);
}

TEST_F(OnlineResult, AnActivityTableWithoutTheServersGameEndOpensItsResultAfterAWait) {
    ASSERT_NO_FATAL_FAILURE(enterActivityRoom());
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    // The wait under test happens only while this flag is false; left true by an earlier hand, it
    // would let the result open at once.
    ASSERT_FALSE(SystemControlData::GetInstance()->activityGameOver);
    // Ends the hand on the client side alone. The server double has not settled anything, so no
    // game end arrives to open the result.
    table->onEndOutPoker(true);
    table->landlordWin(false);
    ASSERT_TRUE(table->isInputHeld());
    // Stops one second short of the limit; the 1.5 seconds below then carry the clock half a
    // second past it.
    advance(GameResult::activityGameOverWaitSeconds - 1);
    EXPECT_FALSE(resultShown(table)) << "still waiting for the game end";
    advance(1.5f);
    EXPECT_TRUE(resultShown(table));
    EXPECT_FALSE(table->isInputHeld()) << "the keys work again";
}

TEST_F(OnlineResult, TheScrollingNoticeBannerComesUpThreeSecondsAfterEntering) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    // Checks half a second before the delay, then half a second after it, leaving room for frame
    // rounding on both sides.
    advance(GameSceneNet::rollNoticeDelay - 0.5f);
    EXPECT_EQ(table->getChildByTag(GameSceneNet::rollNoticeTag), nullptr);
    advance(1.0f);
    // The cast gives null for a missing child as well as for one of another type, so this one
    // check covers both.
    EXPECT_NE(dynamic_cast<RollNotice*>(table->getChildByTag(GameSceneNet::rollNoticeTag)), nullptr);
}

struct StayCase {
    const char* name;
    int activity;  // 0 an ordinary room (room 0), else activity room 3
    int money;     // ordinary: the player's money; activity: the power left
    bool stays;
};

class OnlineResultStay : public OnlineResult, public ::testing::WithParamInterface<StayCase> {};

// Room 0 takes 1000 to 200000; an activity table needs power left.
TEST_P(OnlineResultStay, TheNextHandNeedsTheMoneyOrPowerTheRoomAsksFor) {
    const StayCase c = GetParam();
    if (c.activity) {
        ASSERT_NO_FATAL_FAILURE(enterActivityRoom());
    }
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    // The first ready request has to be out before anything changes, because the count below
    // starts from it.
    ASSERT_TRUE(walkUntil([&] { return sent(12) == 1; }, 5));
    // The value is put straight into the client's role data after entering, so it is judged by the
    // decision on the next hand and not by the entry.
    RoleControlData* role = RoleControlData::GetInstance();
    if (c.activity)
        role->activitySp[kActivityRoom] = c.money;
    else
        role->gold = c.money;
    if (c.activity)
        table->changeOtherGame();
    else
        table->overReStart();
    EXPECT_EQ(table->mayContinue(), c.stays);
    EXPECT_EQ(table->hasLeftTable(), !c.stays);
    // Staying asks for the next hand (ready) or the other table (enter room); leaving for neither.
    const int request = c.activity ? 8 : 12;
    // The ordinary table has already sent one ready request. The activity table has sent no
    // enter-room request, since enterActivityRoom seats the client on the server directly.
    const size_t before = c.activity ? 0u : 1u;
    if (c.stays) {
        EXPECT_TRUE(servers.logic().waitForFramesWithCmd(request, before + 1, 2));
    }
    // In the leaving cases there is nothing to wait for, so settling gives an unwanted request the
    // chance to show up in the count.
    settle();
    EXPECT_EQ(sent(request), c.stays ? before + 1 : before);
}

// The pairs sit on either side of each limit and show that both ends are inclusive: 200000 stays
// and 200001 leaves, 1000 stays and 999 leaves, one unit of power is enough and zero is not.
INSTANTIATE_TEST_SUITE_P(
    Rooms, OnlineResultStay,
    ::testing::Values(StayCase{"AtTheRoomsMaximum", 0, 200000, true}, StayCase{"AboveTheMaximum", 0, 200001, false},
                      StayCase{"AtTheMinimum", 0, 1000, true}, StayCase{"BelowTheMinimum", 0, 999, false},
                      StayCase{"PowerLeft", kActivityRoom, 1, true}, StayCase{"NoPowerLeft", kActivityRoom, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The task line and the reward exclude each other: an unfinished task shows its progress, a
// finished one shows the reward, and a target of 0 means no task, which shows neither.
struct TaskCase {
    const char* name;
    int current, target;
    bool won;
    bool lineShown, rewardShown;
    int progressAfter;  // taskCurrent afterwards
    int paid;
};

class OnlineResultTask : public OnlineResult, public ::testing::WithParamInterface<TaskCase> {};

TEST_P(OnlineResultTask, TheDailyTaskLineCountsWinsAndPaysOnceDone) {
    const TaskCase c = GetParam();
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    RoleControlData* role = RoleControlData::GetInstance();
    role->gold = 5000;
    role->taskCurrent = c.current;
    role->taskTarget = c.target;
    role->taskBonusGold = 500;
    // Runs after the task fields are filled in and before the check, so the check works on this
    // case's values.
    table->initGameData();
    // checkTask_four is the path for a won hand and checkTask_two the one for a lost hand.
    if (c.won)
        table->checkTask_four();
    else
        table->checkTask_two();
    EXPECT_EQ(shown(panelChild(table, "Label_28")), c.lineShown);
    EXPECT_EQ(shown(panelChild(table, "task_number")), c.rewardShown);
    EXPECT_EQ(shown(panelChild(table, "Image_task_icon")), c.rewardShown);
    // A win that completes the task leaves the client's counter alone: from 2 of 3 it pays 500,
    // giving 5500, while taskCurrent stays at 2. An unfinished win does advance it, from 0 to 1.
    EXPECT_EQ(role->taskCurrent, c.progressAfter);
    EXPECT_EQ(role->setPayer_Money(), 5000 + c.paid);
    if (c.lineShown) {
        // The line shows the progress with this hand included, so a win at 0 of 3 reads "1/3" and
        // a loss at 1 of 3 still reads "1/3".
        const int progress = c.won ? c.current + 1 : c.current;
        const std::string line = ChineseWord("liansheng") + std::to_string(progress) + "/" + std::to_string(c.target) +
                                 ChineseWord("ju") + "500";
        EXPECT_EQ(dynamic_cast<engine::Text*>(panelChild(table, "Label_28"))->getString(), line);
    }
}

INSTANTIATE_TEST_SUITE_P(Tasks, OnlineResultTask,
                         ::testing::Values(TaskCase{"AWinCounts", 0, 3, true, true, false, 1, 0},
                                           TaskCase{"TheLastWinPays", 2, 3, true, false, true, 2, 500},
                                           TaskCase{"ALossKeepsTheProgress", 1, 3, false, true, false, 1, 0},
                                           TaskCase{"NoTaskPaysNothing", 0, 0, true, false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A smaller number is a better rank, so going from 5 to 3 points up and from 3 to 5 points down. A
// before of -1 stands for no earlier rank and also points up.
struct RankCase {
    const char* name;
    int before, now;
    const char* trend;  // nullptr: hidden
};

class OnlineResultRank : public OnlineResult, public ::testing::WithParamInterface<RankCase> {};

TEST_P(OnlineResultRank, TheRankTrendComparesWithTheEarlierRank) {
    const RankCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterActivityRoom());
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    RoleControlData* role = RoleControlData::GetInstance();
    role->activityOldRank = c.before;
    role->activityCurrentRank = c.now;
    // Called directly after both ranks are set, so the trend can be tested without playing a hand.
    table->checkActivityMessage();
    engine::Widget* trend = panelChild(table, "Image_up_dwon_icon");
    // An unchanged rank hides the icon altogether, so its picture is compared only in the cases
    // that expect one; the rank number itself is checked in all of them.
    EXPECT_EQ(shown(trend), c.trend != nullptr);
    if (c.trend) {
        EXPECT_EQ(pictureOf(trend), c.trend);
    }
    EXPECT_EQ(dynamic_cast<engine::TextAtlas*>(panelChild(table, "Atl_rank_score"))->getString(),
              std::to_string(c.now));
}

INSTANTIATE_TEST_SUITE_P(Ranks, OnlineResultRank,
                         ::testing::Values(RankCase{"FirstRank", -1, 5, "other/result_up_icon.png"},
                                           RankCase{"Better", 5, 3, "other/result_up_icon.png"},
                                           RankCase{"Worse", 3, 5, "other/result_down_icon.png"},
                                           RankCase{"Same", 4, 4, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
