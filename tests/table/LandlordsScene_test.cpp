// The card table driven hand by hand through the scripted table on the stepped clock: dealing,
// bidding with its refusals, the double stage, turns with the own buttons and their checks,
// time-outs and auto-play, the end of the hand with spring and multiple, the result panel with
// its countdown, the money rule, and the restore of a running hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "OtherControl.h"
#include "RemoteKeyEntry.h"
#include "RoleControlData.h"
#include "ScriptedTable.h"
#include "SpecialEffectsManage.h"
#include "TableTest.h"
#include "input/EventDispatcher.h"
#include "ui/Button.h"
#include "ui/TextAtlas.h"

namespace {

using tabletest::ScriptedTable;
using tabletest::set;
using Table = LandlordsScene;

// Seat 0 (own) takes the landlord and plays out: bomb, straight, pair, rocket, single king.
const char* kOwnHand = "h3 d3 s3 c3 h4 h5 h6 h7 h8 h9 h10 hJ hQ hK hA h2 d2";
const char* kBottom = "SJ BJ dK";

class LandlordsSceneTest : public tabletest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        RoleControlData::GetInstance()->activityIndex = 0;
        RoleControlData::GetInstance()->roomIndex = -1;
        engine::testing::setNativeKeyEntry(&onKey);
    }
    void TearDown() override {
        engine::testing::setNativeKeyEntry(nullptr);
        SpecialEffectsManage::getInstance()->clear();
        engine::Director::getInstance()->getEventDispatcher()->resetEnabled();
        TableTest::TearDown();
    }

    ScriptedTable* makeTable(int ownSeat = 0, std::vector<poker> deck = ScriptedTable::deckFor(kOwnHand, "", kBottom)) {
        ScriptedTable* t = ScriptedTable::create(ownSeat, std::move(deck));
        t->frameNow = [this] { return static_cast<long>(director()->getTotalFrames()); };
        scene->addChild(t);
        step();
        return t;
    }

    // Deals and waits for the end of the dealing animation.
    void deal(ScriptedTable* t) {
        t->startDeal();
        ASSERT_TRUE(advanceUntil([&] { return t->saw("endDeal"); }, 20));
    }

    // Deals, the own seat calls and the landlord's first turn starts.
    void dealAndCall(ScriptedTable* t) {
        deal(t);
        t->startRobLandlord(t->getSeatNumber());
        t->showCallHost();
        ASSERT_TRUE(advanceUntil([&] { return t->getTableState() == Table::GAME_PLAY_HAND; }, 10));
    }

    void play(ScriptedTable* t, const std::string& cards) {
        LandlordPokerSet s = set(cards);
        t->getOwnHandHeap()->setSelectPokers(&s);
        t->onbtnOutCard();
    }
};

TEST_F(LandlordsSceneTest, TableLayoutFollowsTheTableKind) {
    struct Case {
        int activity;
        const char* layout;
    };
    for (const Case& c : {Case{0, "GameUI/GameUI.json"}, Case{-100, "activtyUI/GameUI_-100/GameUI.json"}}) {
        SCOPED_TRACE(c.layout);
        log().clear();
        RoleControlData::GetInstance()->activityIndex = c.activity;
        ScriptedTable* t = makeTable();
        EXPECT_EQ(c.layout, t->getLayoutFile());
        EXPECT_EQ(0u, logLines("LandlordsScene:")) << "loaded, with every widget of the table";
        t->removeFromParent();
    }
}

TEST_F(LandlordsSceneTest, WholeHandFromDealToResultWithSpringAndBombs) {
    ScriptedTable* t = makeTable();
    t->setCardinal(100);
    t->setOwnPlayerInfo("me", 1, 0, 5000);
    t->setUpPlayerInfo("up", 0, 1, 5000);
    t->setDownPlayerInfo("down", 1, 2, 5000);
    deal(t);
    EXPECT_EQ(Table::GAME_DEAL, t->getTableState());
    EXPECT_EQ(17u, t->getOwnHandHeap()->getQuantity());
    EXPECT_EQ(17u, t->getHandHeap(Table::VIEW_UP)->getQuantity());
    EXPECT_EQ(3u, t->getBottomHeap()->getQuantity());
    EXPECT_TRUE(t->getBottomHeap()->isReverse());

    t->startRobLandlord(0);
    EXPECT_EQ(Table::GAME_ROB_LANDLORD, t->getTableState());
    EXPECT_EQ(10, t->getClockSeconds(0));
    EXPECT_TRUE(t->getButton("Btn_call_host")->isVisible());
    advance(3.01f);
    EXPECT_EQ(7, t->getClockSeconds(0));
    t->showCallHost();
    EXPECT_EQ(0, t->getLandlordSeat());
    EXPECT_EQ(-1, t->getClockSeconds(0));
    EXPECT_EQ(20u, t->getOwnHandHeap()->getQuantity());
    EXPECT_FALSE(t->getBottomHeap()->isReverse());  // turned face up
    // The own copies of the bottom cards stand raised until the freeze time is over.
    PokerSprite* rocketCard = t->getOwnHandHeap()->getPokerSprite({poker::NO_COLOR, poker::BIG_JOKER});
    PokerSprite* plainCard = t->getOwnHandHeap()->getPokerSprite(tabletest::card("h3"));
    ASSERT_TRUE(rocketCard && plainCard);
    EXPECT_FLOAT_EQ(plainCard->getPositionY() + 33, rocketCard->getPositionY());
    ASSERT_TRUE(advanceUntil([&] { return t->saw("turn 0"); }, 10));
    EXPECT_TRUE(t->saw("bottomTaken"));
    EXPECT_FLOAT_EQ(plainCard->getPositionY(), rocketCard->getPositionY());
    EXPECT_EQ(Table::turnSeconds, t->getClockSeconds(0));
    EXPECT_FALSE(t->getButton("Btn_no_out_card")->isVisible());  // no pass on a lead

    play(t, "h3 d3 s3 c3");
    EXPECT_EQ(2, t->getGameMultiple());
    EXPECT_EQ(1, t->getBombCount(Table::VIEW_OWN));
    EXPECT_TRUE(t->saw("turn 1") && t->saw("turn 2"));  // both farmers passed
    EXPECT_EQ(0, t->getCurrentSeat());
    play(t, "h4 h5 h6 h7 h8 h9 h10 hJ hQ hK hA");
    EXPECT_EQ(5u, t->getOwnHandHeap()->getQuantity());
    play(t, "h2 d2");
    EXPECT_EQ(3u, t->getOwnHandHeap()->getQuantity());
    // After the rocket the last card goes out by itself on the free lead.
    play(t, "SJ BJ");
    EXPECT_EQ(2, t->getBombCount(Table::VIEW_OWN));
    EXPECT_TRUE(t->saw("end landlord"));
    EXPECT_EQ(Table::GAME_END, t->getTableState());
    EXPECT_TRUE(t->isSpringHand());
    EXPECT_EQ(8, t->getGameMultiple());  // two bombs and the spring
    // The farmers' cards are shown: ten in the played row, seven below.
    EXPECT_EQ(10u, t->getOutHeap(Table::VIEW_UP)->getQuantity());
    EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    // Each farmer pays 100 x 8.
    EXPECT_EQ(-800, t->getUpScore());
    EXPECT_EQ(-800, t->getDownScore());
    EXPECT_EQ(1600, t->getOwnScore());

    ASSERT_TRUE(advanceUntil([&] { return t->saw("landlordWin spring"); }, 30));
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    EXPECT_TRUE(t->saw("row own 1600") && t->saw("row up -800") && t->saw("row down -800"));
    auto* countdown = findByName<engine::TextAtlas>("overTime");
    ASSERT_TRUE(countdown);
    std::vector<std::string> shown;
    for (int tick = 0; tick < 6; ++tick) {
        advance(1.0f);
        shown.push_back(countdown->getString());
        if (tick == 0) {
            EXPECT_TRUE(t->getButton("Button_continue")->isVisible());
        }
    }
    EXPECT_EQ((std::vector<std::string>{"5", "4", "3", "2", "1", "0"}), shown);
    EXPECT_TRUE(t->saw("restart"));
    EXPECT_LT(t->frameOf("endDeal"), t->frameOf("turn 0"));
    EXPECT_LT(t->frameOf("end landlord"), t->frameOf("landlordWin spring"));
}

TEST_F(LandlordsSceneTest, FarmersWinAfterTheLandlordsOnlyPlayIsAnAntiSpring) {
    // Seat 1 is the landlord, plays one single; the own farmer then plays out its straight.
    ScriptedTable* t = makeTable(0, ScriptedTable::deckFor("3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 SJ", "", "BJ c3 c4"));
    t->opponentsPlay = false;
    deal(t);
    t->startRobLandlord(1);
    t->endRobLandlord(1);
    ASSERT_TRUE(advanceUntil([&] { return t->saw("turn 1"); }, 10));
    LandlordPokerSet single;
    single.addPoker(t->getHandHeap(Table::VIEW_DOWN)->getPokerSpriteFromIndex(0)->getPoker());
    t->outPoker(1, single, LandlordPokerSet::SINGLE);
    t->noOutPoker(2);
    EXPECT_EQ(0, t->getCurrentSeat());
    // The own seat beats the single with the bomb of twos, then leads.
    play(t, "2 2 2 2");
    t->noOutPoker(1);
    t->noOutPoker(2);
    play(t, "3 4 5 6 7 8 9 10 J Q K A");
    t->noOutPoker(1);
    t->noOutPoker(2);
    play(t, "SJ");
    EXPECT_TRUE(t->saw("end farmers"));
    EXPECT_TRUE(t->isSpringHand());
    EXPECT_FALSE(t->hasLandlordWon());
}

TEST_F(LandlordsSceneTest, ThreeRefusalsCallTheRefusalHookAndTheRedealLeavesFocusSafe) {
    ScriptedTable* t = makeTable();
    t->redealOnRefusal = true;
    deal(t);
    t->startRobLandlord(0);
    t->showNoCallHost();  // own refusal through the button
    EXPECT_TRUE(t->saw("robTurn 1"));
    t->nextRobLandlord();  // seat 1 declines
    EXPECT_TRUE(t->saw("robTurn 2"));
    t->nextRobLandlord();  // seat 2 declines
    EXPECT_TRUE(t->saw("allNoRob"));
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(-1, t->getClockSeconds(seat));
    // The redeal cleared the hand while the focus was on one of its cards.
    EXPECT_EQ(Table::GAME_DEAL, t->getTableState());
    for (int i = 0; i < 120; ++i) {
        tapKey(engine::KeyCode::KEY_LEFT_ARROW);
        step();
    }
    ASSERT_TRUE(advanceUntil([&] { return t->events.back().text == "endDeal"; }, 20));
    EXPECT_EQ(17u, t->getOwnHandHeap()->getQuantity());
}

TEST_F(LandlordsSceneTest, BiddingAnswersOfEachSeat) {
    struct Case {
        int first;
        int refusals;
        int landlord;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 1, 2}, {2, 2, 1}, {1, 0, 1}, {1, 2, 0}};
    for (const Case& c : cases) {
        ScriptedTable* t = makeTable();
        t->opponentsPlay = false;
        deal(t);
        t->startRobLandlord(c.first);
        for (int i = 0; i < c.refusals; ++i) {
            if (t->getCurrentSeat() == 0)
                t->showNoCallHost();
            else
                t->nextRobLandlord();
        }
        EXPECT_EQ(c.landlord, t->getCurrentSeat());
        EXPECT_EQ(c.landlord == 0, t->getButton("Btn_call_host")->isVisible());
        t->endRobLandlord(c.landlord);
        ASSERT_TRUE(advanceUntil([&] { return t->getTableState() == Table::GAME_PLAY_HAND; }, 10));
        EXPECT_EQ(20u, t->getHandHeap(t->viewOfSeat(c.landlord))->getQuantity()) << c.first << " " << c.refusals;
        t->removeFromParent();
    }
}

TEST_F(LandlordsSceneTest, DoubleStageChoicesSetTheMultiple) {
    // Own seat 0, landlord seat 1: the own seat is the landlord's next farmer.
    struct Case {
        bool doubles[3];
        int ownMultiple;
        int lastMultiple;
        int nextMultiple;
    } cases[] = {
        {{false, false, false}, 1, 1, 1},
        {{true, false, false}, 2, 2, 1},  // own farmer (the one before the landlord) doubles
        {{false, true, false}, 2, 2, 2},  // landlord doubles
        {{false, false, true}, 1, 1, 2},  // the other farmer doubles
        {{true, true, true}, 4, 4, 4},
    };
    for (const Case& c : cases) {
        ScriptedTable* t = makeTable();
        t->setDoubleEnable(true);
        deal(t);
        t->startRobLandlord(1);
        t->endRobLandlord(1);
        ASSERT_TRUE(advanceUntil([&] { return t->saw("doubleStage"); }, 10));
        EXPECT_EQ(Table::GAME_DOUBLE, t->getTableState());
        EXPECT_TRUE(t->getButton("Button_double")->isVisible());
        c.doubles[0] ? t->onBtnDouble() : t->onBtnNoDouble();
        for (int seat = 1; seat < 3; ++seat) c.doubles[seat] ? t->Double(seat) : t->NoDouble(seat);
        EXPECT_FALSE(t->getButton("Button_double")->isVisible());
        EXPECT_EQ(c.ownMultiple, t->getGameMultiple());
        EXPECT_EQ(c.lastMultiple, t->getLandlordLastMultiple());
        EXPECT_EQ(c.nextMultiple, t->getLandlordNextMultiple());
        ASSERT_TRUE(advanceUntil([&] { return t->saw("turn 1"); }, 2));
        t->removeFromParent();
    }
}

TEST_F(LandlordsSceneTest, DoubleTimeOutAloneNeverStartsThePlay) {
    ScriptedTable* t = makeTable();
    t->setDoubleEnable(true);
    deal(t);
    t->startRobLandlord(1);
    t->endRobLandlord(1);
    ASSERT_TRUE(advanceUntil([&] { return t->saw("doubleStage"); }, 10));
    t->Double(1);
    t->NoDouble(2);
    // The own clock runs out: the own answer is reported to the subclass, which answers NoDouble.
    ASSERT_TRUE(advanceUntil([&] { return t->saw("onNoDouble"); }, 60));
    EXPECT_EQ(0, t->getOwnTimeOutCount());  // not counted
    ASSERT_TRUE(advanceUntil([&] { return t->saw("turn 1"); }, 2));
}

TEST_F(LandlordsSceneTest, OwnButtonChecks) {
    ScriptedTable* t = makeTable();
    t->opponentsPlay = false;
    dealAndCall(t);
    // A lead that is no hand is unselected and the clock runs on.
    play(t, "h3 h5");
    LandlordPokerSet selected;
    t->getOwnHandHeap()->getSelectLandlordPokerSet(selected);
    EXPECT_EQ(0u, selected.size());
    EXPECT_EQ(0, t->getCurrentSeat());
    EXPECT_GT(t->getClockSeconds(0), 0);
    // BACK on a lead with nothing selected goes back, never passes.
    t->btnHidePlacePoker();
    EXPECT_TRUE(t->saw("btnReturn"));
    EXPECT_FALSE(t->saw("btnNoOut"));
    play(t, "h4");
    EXPECT_TRUE(t->saw("btnOut 1 1"));
    // Seat 1 leads a six; the own seat must beat it.
    t->noOutPoker(1);  // down passes
    t->noOutPoker(2);  // up passes
    play(t, "h5");     // own free lead again
    LandlordPokerSet six = set("c6");
    t->outPoker(1, six, LandlordPokerSet::SINGLE);
    t->noOutPoker(2);
    ASSERT_EQ(0, t->getCurrentSeat());
    // not greater: refused and unselected
    play(t, "s3");
    EXPECT_EQ(0, t->getCurrentSeat());
    // the hint cycles through the search's list and wraps
    const std::vector<LandlordPokerSet> hints = t->getHintSets();
    ASSERT_GE(hints.size(), 2u);
    for (size_t i = 0; i <= hints.size(); ++i) {
        t->btn_hint_card();
        LandlordPokerSet shown;
        t->getOwnHandHeap()->getSelectLandlordPokerSet(shown);
        EXPECT_TRUE(shown == hints[i % hints.size()]) << i;
    }
    // the pass button passes when following
    EXPECT_TRUE(t->getButton("Btn_no_out_card")->isVisible());
    t->btn_not_out_card();
    EXPECT_TRUE(t->saw("btnNoOut"));
    EXPECT_EQ(1, t->getCurrentSeat());
}

TEST_F(LandlordsSceneTest, BackKeyUnselectsThenPasses) {
    ScriptedTable* t = makeTable();
    t->opponentsPlay = false;
    dealAndCall(t);
    play(t, "h4");
    LandlordPokerSet six = set("c6");
    t->outPoker(1, six, LandlordPokerSet::SINGLE);
    t->noOutPoker(2);
    LandlordPokerSet mine = set("h7");
    t->getOwnHandHeap()->setSelectPokers(&mine);
    t->btnHidePlacePoker();
    LandlordPokerSet selected;
    t->getOwnHandHeap()->getSelectLandlordPokerSet(selected);
    EXPECT_EQ(0u, selected.size());
    EXPECT_FALSE(t->saw("btnNoOut"));
    t->btnHidePlacePoker();
    EXPECT_TRUE(t->saw("btnNoOut"));
}

TEST_F(LandlordsSceneTest, TimeOutsSwitchOnAutoPlayWhichPlaysForTheSeat) {
    ScriptedTable* t = makeTable();
    t->opponentsPlay = false;
    dealAndCall(t);
    // First time-out on a lead: the lowest single goes out.
    ASSERT_TRUE(advanceUntil([&] { return t->saw("timeOut 0"); }, 26));
    EXPECT_TRUE(t->saw("btnOut 1 1"));
    EXPECT_EQ(1, t->getOwnTimeOutCount());
    t->noOutPoker(1);
    t->noOutPoker(2);
    EXPECT_EQ(Table::shortTurnSeconds, t->getClockSeconds(0));  // after one time-out
    const size_t before = t->events.size();
    ASSERT_TRUE(advanceUntil([&] { return t->isOwnTrusteeship(); }, 16));
    EXPECT_TRUE(t->saw("autoOn"));
    EXPECT_GT(t->events.size(), before);
    // Auto-play follows with a pass after a second.
    LandlordPokerSet six = set("c6");
    t->noOutPoker(1);
    t->outPoker(2, six, LandlordPokerSet::SINGLE);
    ASSERT_EQ(0, t->getCurrentSeat());
    EXPECT_FALSE(t->getButton("Btn_out_card")->isVisible());
    const size_t passes =
        std::count_if(t->events.begin(), t->events.end(), [](const auto& e) { return e.text == "btnNoOut"; });
    advance(1.05f);
    EXPECT_EQ(passes + 1,
              std::count_if(t->events.begin(), t->events.end(), [](const auto& e) { return e.text == "btnNoOut"; }));
    // A key switches it off; a delayed move of the cancelled auto-play never acts.
    t->noOutPoker(1);
    t->noOutPoker(2);
    ASSERT_EQ(0, t->getCurrentSeat());
    pressKey(engine::KeyCode::KEY_LEFT_ARROW);
    step();
    releaseKey(engine::KeyCode::KEY_LEFT_ARROW);
    step();
    EXPECT_FALSE(t->isOwnTrusteeship());
    const size_t events = t->events.size();
    advance(1.5f);
    for (size_t i = events; i < t->events.size(); ++i) EXPECT_NE(0u, t->events[i].text.rfind("btnOut", 0));
}

TEST_F(LandlordsSceneTest, AutoPlayAtTheEndLeavesForTheHallWithInputBackOn) {
    ScriptedTable* t = makeTable();
    dealAndCall(t);
    t->setOwnTrusteeshipState(true);
    // Auto-play leads the lowest single each turn until the hand is empty.
    ASSERT_TRUE(advanceUntil([&] { return t->saw("hall"); }, 120));
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    EXPECT_FALSE(t->saw("row own 0"));
}

TEST_F(LandlordsSceneTest, ClockWarnsAndAdvancesOneSecondPerFrame) {
    ScriptedTable* t = makeTable();
    t->startTime(1, 5);
    step(3.0f);  // a long frame: one second only
    EXPECT_EQ(4, t->getClockSeconds(1));
    t->stopTime(1);
    EXPECT_EQ(-1, t->getClockSeconds(1));
    advance(6);
    EXPECT_FALSE(t->saw("timeOut 1"));
    // A restored clock of 0 seconds times out on its first tick instead of counting on.
    t->startTime(2, 0);
    advance(1.01f);
    EXPECT_TRUE(t->saw("timeOut 2"));
}

TEST_F(LandlordsSceneTest, MalformedInputFromOutsideIsRefusedWhole) {
    ScriptedTable* t = makeTable();
    dealAndCall(t);
    const unsigned before = t->getHandHeap(Table::VIEW_DOWN)->getQuantity();
    LandlordPokerSet twice;
    twice.addPoker(tabletest::card("c6"));
    twice.addPoker(tabletest::card("c6"));
    struct Case {
        int seat;
        LandlordPokerSet cards;
        LandlordPokerSet::TYPE type;
    } cases[] = {
        {3, set("c6"), LandlordPokerSet::SINGLE}, {-1, set("c6"), LandlordPokerSet::SINGLE},
        {1, twice, LandlordPokerSet::PAIR},       {1, set("c6"), LandlordPokerSet::ERROR_TYPE},
        {0, set("c9"), LandlordPokerSet::SINGLE},  // not in the own hand
    };
    for (const Case& c : cases) t->outPoker(c.seat, c.cards, c.type);
    EXPECT_EQ(before, t->getHandHeap(Table::VIEW_DOWN)->getQuantity());
    EXPECT_EQ(0, t->getCurrentSeat());
    EXPECT_EQ(5u, logLines("refused a play"));
    // A deck that is not 54 distinct cards is refused: the table keeps its state.
    std::vector<poker> bad = ScriptedTable::deckFor(kOwnHand, "", kBottom);
    bad[5] = bad[6];
    t->deck = bad;
    t->startDeal();
    EXPECT_EQ(Table::GAME_PLAY_HAND, t->getTableState());
    EXPECT_EQ(1u, logLines("refused a deck"));
}

Table::allInfo runningRecord(int state) {
    Table::allInfo info;
    info.gameState = state;
    info.ownPokers = pokertest::cardList("h3 h4 h5 h6 h7");
    info.upPokers = pokertest::cardList("c3 c4 c5");
    info.downPokers = pokertest::cardList("d3 d4 d5 d6");
    info.upOutPokers = pokertest::cardList("c9");
    info.bottomPokers = pokertest::cardList("SJ BJ hK");
    info.currentSeat = 0;
    info.clockTime = 12;
    info.landlordSeat = 1;
    info.stepCount = 1;
    info.ownBombCount = 1;
    return info;
}

TEST_F(LandlordsSceneTest, RestoreOfEachStage) {
    {
        ScriptedTable* t = makeTable();
        Table::allInfo info = runningRecord(Table::GAME_ROB_LANDLORD);
        ASSERT_TRUE(t->setAllInfo(&info));
        EXPECT_EQ(Table::GAME_ROB_LANDLORD, t->getTableState());
        EXPECT_EQ(12, t->getClockSeconds(0));
        EXPECT_TRUE(t->getButton("Btn_call_host")->isVisible());
        EXPECT_TRUE(t->getBottomHeap()->isReverse());
        t->removeFromParent();
    }
    {
        ScriptedTable* t = makeTable();
        Table::allInfo info = runningRecord(Table::GAME_DOUBLE);
        info.doubleDecided[1] = info.doubled[1] = true;
        ASSERT_TRUE(t->setAllInfo(&info));
        EXPECT_EQ(Table::GAME_DOUBLE, t->getTableState());
        EXPECT_FALSE(t->getButton("Button_double")->isVisible());
        EXPECT_EQ(-1, t->getClockSeconds(1));
        EXPECT_EQ(12, t->getClockSeconds(0));
        EXPECT_EQ(4, t->getGameMultiple());  // landlord's double and the own bomb
        t->removeFromParent();
    }
    {
        ScriptedTable* t = makeTable();
        t->opponentsPlay = false;
        Table::allInfo info = runningRecord(Table::GAME_PLAY_HAND);
        info.doubled[0] = true;
        ASSERT_TRUE(t->setAllInfo(&info));
        EXPECT_EQ(Table::GAME_PLAY_HAND, t->getTableState());
        EXPECT_EQ(12, t->getClockSeconds(0));
        EXPECT_EQ(1u, t->getLastOutPokers().size());  // the up seat's nine is to beat
        EXPECT_EQ(4, t->getGameMultiple());
        EXPECT_EQ(5u, t->getOwnHandHeap()->getQuantity());
        t->removeFromParent();
    }
}

TEST_F(LandlordsSceneTest, MalformedRestoreRecordsAreRefused) {
    std::vector<std::pair<const char*, std::function<void(Table::allInfo&)>>> faults = {
        {"stage", [](Table::allInfo& i) { i.gameState = 6; }},
        {"seat", [](Table::allInfo& i) { i.currentSeat = 3; }},
        {"landlord", [](Table::allInfo& i) { i.landlordSeat = -1; }},
        {"card twice", [](Table::allInfo& i) { i.downPokers.push_back(i.ownPokers[0]); }},
        {"bad card",
         [](Table::allInfo& i) {
             i.ownPokers.push_back({poker::HONG, poker::SMALL_JOKER});
         }},
        {"too many",
         [](Table::allInfo& i) { i.ownPokers = pokertest::cardList("3 3 3 3 4 4 4 4 5 5 5 5 6 6 6 6 7 7 7 7 8"); }},
        {"bottom", [](Table::allInfo& i) { i.bottomPokers.pop_back(); }},
        {"bombs", [](Table::allInfo& i) { i.upBombCount = -1; }},
        {"steps", [](Table::allInfo& i) { i.stepCount = 3; }},
    };
    ScriptedTable* t = makeTable();
    for (auto& [name, fault] : faults) {
        Table::allInfo info = runningRecord(Table::GAME_ROB_LANDLORD);
        fault(info);
        EXPECT_FALSE(t->setAllInfo(&info)) << name;
        EXPECT_EQ(Table::GAME_FRONT, t->getTableState()) << name;
        EXPECT_EQ(0u, t->getOwnHandHeap()->getQuantity()) << name;
    }
    EXPECT_FALSE(t->setAllInfo(nullptr));
}

TEST_F(LandlordsSceneTest, KeysLeaveTheHandForPlayOrHint) {
    ScriptedTable* t = makeTable();
    t->opponentsPlay = false;
    dealAndCall(t);
    KeyPokerHeap* hand = t->getOwnHandHeap();
    hand->setFocus(hand->getPokerSpriteFromIndex(0));
    step();
    tapKey(engine::KeyCode::KEY_UP_ARROW);
    step();
    EXPECT_EQ(t->getButton("Btn_hint"), hand->getFocus());
    hand->setFocus(hand->getPokerSpriteFromIndex(3));
    step();
    tapKey(engine::KeyCode::KEY_ENTER);
    step();
    tapKey(engine::KeyCode::KEY_UP_ARROW);
    step();
    EXPECT_EQ(t->getButton("Btn_out_card"), hand->getFocus());
}

TEST_F(LandlordsSceneTest, SeatsShowMoneyCappedAndLeaveOnlyOutsideARunningHand) {
    ScriptedTable* t = makeTable();
    t->setUpPlayerInfo("up", 1, 1, 12345678);
    EXPECT_EQ(Table::moneyCap, t->getSeatMoney(Table::VIEW_UP));
    deal(t);
    t->leaveUp();
    EXPECT_EQ(Table::moneyCap, t->getSeatMoney(Table::VIEW_UP));
    t->initGameFront();
    t->leaveUp();
    EXPECT_EQ(0, t->getBombCount(Table::VIEW_UP));
    t->setDownBombCount(2);
    EXPECT_EQ(350, t->getHandHeap(Table::VIEW_DOWN)->getPositionY());
    EXPECT_EQ(4, t->getGameMultiple());
    t->setDownPlayerInfo("down", 0, 77, 100);  // no such portrait: the default one, logged
    EXPECT_EQ(1u, logLines("no portrait 77"));
    EXPECT_EQ(100, t->getSeatMoney(Table::VIEW_DOWN));
    t->showFace(1, 13);  // no such face: nothing shown, logged
    t->showChat(5, 1);
    EXPECT_EQ(2u, logLines("no face") + logLines("no chat phrase"));
}

// Every table layout: the money icon never covers the amount (its first digit or the minus sign)
// and the pair stays inside the seat panel, also for the largest amount shown.
TEST_F(LandlordsSceneTest, SeatMoneyStandsBesideItsIconInsideThePanel) {
    auto box = [](const engine::Node* n) {
        const engine::Vec2 a = n->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 b =
            n->convertToWorldSpace(engine::Vec2(n->getContentSize().width, n->getContentSize().height));
        return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    };
    for (int activity : {0, -100, 3}) {
        SCOPED_TRACE(activity);
        RoleControlData::GetInstance()->activityIndex = activity;
        ScriptedTable* t = makeTable();
        for (int money : {-900, 7, 161985, Table::moneyCap}) {
            SCOPED_TRACE(money);
            t->setOwnPlayerInfo("me", 1, 0, money);
            t->setUpPlayerInfo("up", 0, 1, money);
            for (engine::Node* seat : {findByName("Image_head_1"), findByName("Image_head_2")}) {
                ASSERT_NE(seat, nullptr);
                auto* label = dynamic_cast<engine::TextAtlas*>(seat->getChildByName("Atl_have_money"));
                engine::Node* icon = seat->getChildByName("Image_icon_pic");
                ASSERT_TRUE(label && icon);
                EXPECT_EQ(label->getString(), OtherControl::intToString(money));
                const engine::Rect l = box(label), i = box(icon), panel = box(seat);
                EXPECT_GE(l.getMinX(), i.getMaxX()) << "the icon covers the amount";
                EXPECT_GE(i.getMinX(), panel.getMinX());
                EXPECT_LE(l.getMaxX(), panel.getMaxX());
            }
        }
        t->removeFromParent();
    }
}

// Base score and multiple each carry a caption just left of the number, side by side in their
// panel, at every kind of table.
TEST_F(LandlordsSceneTest, BaseScoreAndMultipleCarryTheirCaptions) {
    auto box = [](const engine::Node* n) {
        const engine::Vec2 a = n->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 b =
            n->convertToWorldSpace(engine::Vec2(n->getContentSize().width, n->getContentSize().height));
        return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    };
    for (int activity : {0, -100, 3}) {
        SCOPED_TRACE(activity);
        RoleControlData::GetInstance()->activityIndex = activity;
        ScriptedTable* t = makeTable();
        t->setCardinal(50000);
        t->setGameMultiple(1024);
        for (const auto& [number, caption] : {std::pair<const char*, const char*>{"AtlasLabel_di", "Image_di_caption"},
                                              {"AtlasLabel_bei", "Image_bei_caption"}}) {
            SCOPED_TRACE(number);
            engine::Node* label = findByName(number);
            engine::Node* name = findByName(caption);
            ASSERT_TRUE(label && name);
            EXPECT_EQ(name->getParent(), label->getParent());
            EXPECT_TRUE(isShown(name));
            const engine::Rect l = box(label), c = box(name), panel = box(label->getParent());
            EXPECT_LE(c.getMaxX(), l.getMinX());
            EXPECT_GT(c.getMaxY(), l.getMinY());
            EXPECT_LT(c.getMinY(), l.getMaxY());
            EXPECT_GE(c.getMinX(), panel.getMinX());
            EXPECT_LE(l.getMaxX(), panel.getMaxX());
        }
        EXPECT_LE(box(findByName("AtlasLabel_di")).getMaxX(), box(findByName("Image_bei_caption")).getMinX());
        t->removeFromParent();
    }
}

TEST_F(LandlordsSceneTest, MultipleDoublingFliesInAndOtherChangesShowAtOnce) {
    ScriptedTable* t = makeTable();
    auto* label = findByName<engine::TextAtlas>("AtlasLabel_bei");
    ASSERT_TRUE(label);
    t->setGameMultiple(4);
    EXPECT_EQ("4", label->getString());  // 1 to 4: at once
    t->setGameMultiple(8);
    EXPECT_EQ("4", label->getString());
    advance(1.4f);
    EXPECT_EQ("4", label->getString());
    advance(0.2f);
    EXPECT_EQ("8", label->getString());
    t->setGameMultiple(32);
    EXPECT_EQ("32", label->getString());
}

TEST_F(LandlordsSceneTest, ResultPanelContinuesOnceAndBackDuringAHandAsksFirst) {
    ScriptedTable* t = makeTable();
    dealAndCall(t);
    t->back_hall();  // a running hand: the leave hint, not the hall
    EXPECT_TRUE(t->saw("leaveHint"));
    EXPECT_FALSE(t->saw("hall"));
    t->setOwnTrusteeshipState(false);
    t->endGame(true);
    ASSERT_TRUE(advanceUntil([&] { return t->saw("landlordWin spring"); }, 30));
    advance(2.0f);
    t->continueGame();
    EXPECT_TRUE(t->saw("restart"));
    advance(6.0f);
    EXPECT_EQ(1, std::count_if(t->events.begin(), t->events.end(), [](const auto& e) { return e.text == "restart"; }));
    t->back_hall();  // after the hand: the hall
    EXPECT_TRUE(t->saw("hall"));
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
}

TEST_F(LandlordsSceneTest, LeavingTheTableMidHandSwitchesInputBackOnAndStopsClocks) {
    ScriptedTable* t = makeTable();
    dealAndCall(t);
    t->endGame(true);
    EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    t->removeFromParent();
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    EXPECT_FALSE(SpecialEffectsManage::getInstance()->isPlaying(t));
}

struct MoneyCase {
    const char* name;
    bool landlordWon;
    bool capped;
    int64_t lastMoney, nextMoney, landlordMoney;
    int last, next;
};

TEST(GameResultMoney, SettlementCases) {
    const MoneyCase cases[] = {
        {"landlord wins, one farmer short", true, true, 60, 500, 0, -60, -100},
        {"landlord wins, farmer shows 0", true, true, 0, 500, 0, 0, -100},
        {"farmers win, landlord short", false, true, 0, 0, 150, 75, 75},
        {"farmers win, landlord exactly", false, true, 0, 0, 200, 100, 100},
        {"farmers win, landlord shows 0", false, true, 0, 0, 0, 0, 0},
        {"farmers win, landlord below 0", false, true, 0, 0, -50, 0, 0},
        {"activity: never capped", true, false, 10, 10, 0, -100, -100},
    };
    for (const MoneyCase& c : cases) {
        GameResult::Settlement s =
            GameResult::settle(100, 1, 1, c.landlordWon, c.capped, c.lastMoney, c.nextMoney, c.landlordMoney);
        EXPECT_EQ(c.last, s.last) << c.name;
        EXPECT_EQ(c.next, s.next) << c.name;
    }
    // 64-bit products clamp where stored.
    GameResult::Settlement big = GameResult::settle(2000000000, 1 << 20, 1, false, false, 0, 0, 0);
    EXPECT_EQ(2147483647, big.last);
    // A share over a zero sum: equal shares.
    GameResult::Settlement zero = GameResult::settle(0, 1, 1, false, true, 0, 0, 0);
    EXPECT_EQ(0, zero.last);
    EXPECT_EQ(0, zero.next);
}

}  // namespace
