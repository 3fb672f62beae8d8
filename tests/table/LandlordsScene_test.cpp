// The card table driven hand by hand through the scripted table on the stepped clock: dealing,
// bidding with its refusals, the double stage, turns with the own buttons and their checks,
// time-outs and auto-play, the end of the hand with spring and multiple, the result panel with
// its countdown, the money rule, the restore of a running hand, the card backs of each table kind
// and a table that has left doing nothing more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DistributePoker.h"
#include "OtherControl.h"
#include "RemoteKeyEntry.h"
#include "RoleControlData.h"
#include "ScriptedTable.h"
#include "SpecialEffectsManage.h"
#include "TableTest.h"
#include "armature/Armature.h"
#include "input/EventDispatcher.h"
#include "parseJsonData.h"
#include "renderer/SpriteFrameCache.h"
#include "scene/Layer.h"
#include "scene/TransitionFade.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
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

// What a seat's clock shows: its seconds, the font of its number, its picture and whether the
// ringing alarm is up over the table.
struct ClockLook {
    int seconds;
    std::string font;
    std::string picture;
    int alarms;
};

ClockLook clockLook(ScriptedTable* t, int seat) {
    engine::ImageView* image = t->clockImage[t->viewOfSeat(seat)];
    auto* label = dynamic_cast<engine::TextAtlas*>(image->getChildByName("AtlasLabel_649"));
    int alarms = 0;
    for (engine::Node* child : t->getChildren()) {
        auto* armature = dynamic_cast<engine::Armature*>(child);
        alarms += armature && armature->getArmatureName() == "naozhongx";
    }
    return {t->getClockSeconds(seat), label ? label->getCharMap().getName() : "", image->getPicture().getName(),
            alarms};
}

TEST_F(LandlordsSceneTest, ClockWarnsAndAdvancesOneSecondPerFrame) {
    const std::string normal = "number_tag/GameDPNumber.png", red = "number_tag/GameDPNumberred.png";
    const int warn = parseJsonData::GetInstance()->clockWarnSeconds;
    ScriptedTable* t = makeTable();
    t->startTime(1, warn + 2);
    step(1.0f);
    ClockLook look = clockLook(t, 1);
    EXPECT_EQ(warn + 1, look.seconds);
    EXPECT_EQ(normal, look.font);
    EXPECT_EQ("other/clock_icon.png", look.picture);
    EXPECT_EQ(0, look.alarms);
    // The warning: the number turns red and the alarm rings over a see-through clock.
    step(1.0f);
    look = clockLook(t, 1);
    EXPECT_EQ(warn, look.seconds);
    EXPECT_EQ(red, look.font);
    EXPECT_EQ("other/clock_lucency.png", look.picture);
    EXPECT_EQ(1, look.alarms);
    step(3.0f);  // a long frame: one second only
    EXPECT_EQ(warn - 1, t->getClockSeconds(1));
    EXPECT_EQ(1, clockLook(t, 1).alarms) << "one alarm for the whole warning";
    t->stopTime(1);
    EXPECT_EQ(-1, t->getClockSeconds(1));
    EXPECT_EQ(0, clockLook(t, 1).alarms);
    advance(6);
    EXPECT_FALSE(t->saw("timeOut 1"));
    // A clock started within the warning seconds warns on its first tick; a new start is plain.
    t->startTime(2, warn);
    step(1.0f);
    look = clockLook(t, 2);
    EXPECT_EQ(red, look.font);
    EXPECT_EQ(1, look.alarms);
    t->startTime(2, warn + 3);
    look = clockLook(t, 2);
    EXPECT_EQ(normal, look.font);
    EXPECT_EQ("other/clock_icon.png", look.picture);
    EXPECT_EQ(0, look.alarms);
    // A restored clock of 0 seconds times out on its first tick instead of counting on.
    t->startTime(2, 0);
    advance(1.01f);
    EXPECT_TRUE(t->saw("timeOut 2"));
}

struct LiftCase {
    const char* name;
    const char* hand;
    const char* selected;  // what the free lead pre-selects ("" nothing)
    LandlordPokerSet::TYPE type;
};

// The own free lead with a hand that is one set selects it whole, ready to play; a hand holding a
// bomb beside other cards or the rocket beside other cards is left for the player to split.
TEST_F(LandlordsSceneTest, AFreeLeadPreSelectsAHandThatIsOneSet) {
    const LiftCase cases[] = {
        {"straight", "h3 h4 h5 h6 h7", "h3 h4 h5 h6 h7", LandlordPokerSet::CONTINUOUS_SINGLE},
        {"triple_with_pair", "h9 d9 s9 h4 d4", "h9 d9 s9 h4 d4", LandlordPokerSet::THREE_TWO},
        {"pair", "hQ dQ", "hQ dQ", LandlordPokerSet::PAIR},
        {"bomb_alone", "h8 d8 s8 c8", "h8 d8 s8 c8", LandlordPokerSet::BOMB},
        {"rocket_alone", "SJ BJ", "SJ BJ", LandlordPokerSet::BOMB},
        {"bomb_with_two_pairs", "h8 d8 s8 c8 h4 d4 h5 d5", "", LandlordPokerSet::UNKNOWN_TYPE},
        {"rocket_with_a_triple", "h6 d6 s6 SJ BJ", "", LandlordPokerSet::UNKNOWN_TYPE},
        {"not_one_set", "h3 h5", "", LandlordPokerSet::UNKNOWN_TYPE},
    };
    for (const LiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTable* t = makeTable();
        t->opponentsPlay = false;
        Table::allInfo info;
        info.gameState = Table::GAME_PLAY_HAND;
        info.ownPokers = pokertest::cardList(c.hand);
        info.upPokers = pokertest::cardList("c3 c4 c5");
        info.downPokers = pokertest::cardList("d10 dJ");
        info.bottomPokers = pokertest::cardList("hK dK sK");
        info.currentSeat = 0;
        info.clockTime = 20;
        info.landlordSeat = 0;
        ASSERT_TRUE(t->setAllInfo(&info));
        KeyPokerHeap* hand = t->getOwnHandHeap();
        LandlordPokerSet selected;
        hand->getSelectLandlordPokerSet(selected);
        EXPECT_TRUE(selected == set(c.selected));
        EXPECT_EQ(c.type, hand->capacityType);
        engine::Button* out = t->getButton("Btn_out_card");
        EXPECT_TRUE(out->isVisible());
        if (c.type != LandlordPokerSet::UNKNOWN_TYPE) {
            EXPECT_EQ(out, hand->getFocus());
            EXPECT_FALSE(t->getButton("Btn_hint")->isVisible());
            EXPECT_EQ(engine::Vec2(640, 270), out->getPosition());
        } else {
            EXPECT_TRUE(t->getButton("Btn_hint")->isVisible());
        }
        EXPECT_FALSE(t->saw("btnOut " + std::to_string(info.ownPokers.size()) + " " + std::to_string(c.type)))
            << "pre-selected, not played";
        t->removeFromParent();
    }
    // The last card is played at once.
    ScriptedTable* t = makeTable();
    t->opponentsPlay = false;
    Table::allInfo info;
    info.gameState = Table::GAME_PLAY_HAND;
    info.ownPokers = pokertest::cardList("h9");
    info.upPokers = pokertest::cardList("c3 c4 c5");
    info.downPokers = pokertest::cardList("d10 dJ");
    info.bottomPokers = pokertest::cardList("hK dK sK");
    info.landlordSeat = 0;
    info.clockTime = 20;
    ASSERT_TRUE(t->setAllInfo(&info));
    EXPECT_TRUE(t->saw("btnOut 1 1"));
}

struct BackCase {
    const char* name;
    int activity;
    int room;
    const char* big;
    const char* middle;
    const char* small;
};

// The card backs follow the table kind: the dealt cards, the opponents' hands and the bottom
// cards show the backs of the single-player table, of the hall room or of the activity.
TEST_F(LandlordsSceneTest, CardBacksFollowTheTableKind) {
    parseJsonData* tables = parseJsonData::GetInstance();
    tables->hallGamePokerBig[2] = "pokerbg/big/big_3.png";
    tables->hallGamePokerMiddle[2] = "pokerbg/middle/middle_3.png";
    tables->hallGamePokerSmall[2] = "pokerbg/small/small_3.png";
    tables->eventGamePokerBig[1] = "pokerbg/big/big_5.png";
    tables->eventGamePokerMiddle[1] = "pokerbg/middle/middle_5.png";
    tables->eventGamePokerSmall[1] = "pokerbg/small/small_5.png";
    const BackCase cases[] = {
        {"single_player", -100, -1, "pokerbg/big/big_1.png", "pokerbg/middle/middle_1.png",
         "pokerbg/small/small_1.png"},
        {"hall_room", 0, 2, "pokerbg/big/big_3.png", "pokerbg/middle/middle_3.png", "pokerbg/small/small_3.png"},
        {"activity_room", 1, -1, "pokerbg/big/big_5.png", "pokerbg/middle/middle_5.png", "pokerbg/small/small_5.png"},
    };
    auto showsBack = [](PokerHeap* heap, const std::string& back) {
        if (heap->getQuantity() == 0) return false;
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(back);
        for (const auto& entry : heap->getPokers())
            if (!frame || !entry.first->isFrameDisplayed(frame)) return false;
        return true;
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoleControlData::GetInstance()->activityIndex = c.activity;
        RoleControlData::GetInstance()->roomIndex = c.room;
        ScriptedTable* t = makeTable();
        t->startDeal();
        step();
        auto* dealer = [&]() -> DistributePoker1* {
            for (engine::Node* child : t->getChildren())
                if (auto* d = dynamic_cast<DistributePoker1*>(child)) return d;
            return nullptr;
        }();
        ASSERT_TRUE(dealer);
        ASSERT_FALSE(dealer->getFanCards().empty());
        EXPECT_TRUE(dealer->getFanCards().front()->isFrameDisplayed(
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.big)));
        EXPECT_TRUE(showsBack(t->getBottomHeap(), c.small));
        ASSERT_TRUE(advanceUntil([&] { return t->saw("endDeal"); }, 20));
        EXPECT_TRUE(showsBack(t->getHandHeap(Table::VIEW_UP), c.middle));
        EXPECT_TRUE(showsBack(t->getHandHeap(Table::VIEW_DOWN), c.middle));
        EXPECT_TRUE(showsBack(t->getBottomHeap(), c.small));
        t->removeFromParent();
    }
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

// A node's box on the screen (unturned nodes).
engine::Rect box(const engine::Node* n) {
    const engine::Vec2 a = n->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = n->convertToWorldSpace(engine::Vec2(n->getContentSize().width, n->getContentSize().height));
    return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

// Every table layout: the money icon never covers the amount (its first digit or the minus sign)
// and the pair stays inside the seat panel, also for the largest amount shown.
TEST_F(LandlordsSceneTest, SeatMoneyStandsBesideItsIconInsideThePanel) {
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

class TableExit;

struct ExitCase {
    const char* name;
    // Starts what the table has going when it leaves.
    std::function<void(TableExit&, ScriptedTable*)> start;
};

class TableExit : public LandlordsSceneTest, public testing::WithParamInterface<ExitCase> {
public:
    void deal(ScriptedTable* t) { LandlordsSceneTest::deal(t); }
    void dealAndCall(ScriptedTable* t) { LandlordsSceneTest::dealAndCall(t); }
};

// However a table is left (the online table's roads out replace the scene themselves), nothing of
// it acts from the moment its exit transition starts: not the dealing, the stage timer, a clock
// or a delayed own move.
TEST_P(TableExit, NothingOfTheTableActsDuringTheFadeOut) {
    ScriptedTable* t = makeTable();
    GetParam().start(*this, t);
    if (HasFatalFailure()) return;
    t->retain();
    director()->replaceScene(engine::TransitionFade::create(30.0f, engine::Scene::create()));
    step();
    const size_t events = t->events.size();
    advance(28);
    EXPECT_TRUE(t->hasLeft());
    for (size_t i = events; i < t->events.size(); ++i) ADD_FAILURE() << "after leaving: " << t->events[i].text;
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(-1, t->getClockSeconds(seat)) << seat;
    t->release();
}

INSTANTIATE_TEST_SUITE_P(Cases, TableExit,
                         testing::Values(ExitCase{"Dealing", [](TableExit&, ScriptedTable* t) { t->startDeal(); }},
                                         ExitCase{"BottomCardsSettling",
                                                  [](TableExit& test, ScriptedTable* t) {
                                                      test.deal(t);
                                                      t->startRobLandlord(t->getSeatNumber());
                                                      t->showCallHost();
                                                  }},
                                         ExitCase{"BiddingClock",
                                                  [](TableExit& test, ScriptedTable* t) {
                                                      test.deal(t);
                                                      t->startRobLandlord(t->getSeatNumber());
                                                  }},
                                         ExitCase{"AutoPlayMove",
                                                  [](TableExit& test, ScriptedTable* t) {
                                                      test.dealAndCall(t);
                                                      t->setOwnTrusteeshipState(true);
                                                      t->startPlayHand(t->getSeatNumber());
                                                  }}),
                         [](const testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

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
        {"landlord wins, farmer below 0", true, true, -40, 500, 0, 0, -100},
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
    // A base of 0 moves nothing, and nothing is scaled.
    GameResult::Settlement zero = GameResult::settle(0, 1, 1, false, true, 0, 0, 0);
    EXPECT_EQ(0, zero.last);
    EXPECT_EQ(0, zero.next);
}

struct UnequalCase {
    const char* name;
    int64_t lastMultiple, nextMultiple;
    bool landlordWon;
    int64_t lastMoney, nextMoney, landlordMoney;
    int last, next;
};

// Each farmer's stake has its own multiple (its own doubling against the landlord): the caps work
// on each farmer's own amount, and a landlord short of the sum pays each farmer in proportion to
// what it won, never more than the landlord shows.
TEST(GameResultMoney, CapsWithUnequalMultiples) {
    const UnequalCase cases[] = {
        {"landlord wins, the doubled farmer short", 1, 4, true, 1000, 250, 0, -100, -250},
        {"landlord wins, the plain farmer short", 4, 1, true, 250, 1000, 0, -250, -100},
        {"landlord wins, both pay in full", 2, 4, true, 1000, 1000, 0, -200, -400},
        {"farmers win, landlord short, shares by multiple", 1, 2, false, 0, 0, 150, 50, 100},
        {"farmers win, shares truncated below what the landlord shows", 1, 2, false, 0, 0, 100, 33, 66},
        {"farmers win, the other way round", 4, 1, false, 0, 0, 250, 200, 50},
        {"farmers win, landlord covers the sum", 1, 8, false, 0, 0, 900, 100, 800},
        {"farmers win, landlord shows 0", 2, 8, false, 0, 0, 0, 0, 0},
    };
    for (const UnequalCase& c : cases) {
        GameResult::Settlement s = GameResult::settle(100, c.lastMultiple, c.nextMultiple, c.landlordWon, true,
                                                      c.lastMoney, c.nextMoney, c.landlordMoney);
        EXPECT_EQ(c.last, s.last) << c.name;
        EXPECT_EQ(c.next, s.next) << c.name;
        if (!c.landlordWon) {
            EXPECT_LE(int64_t{s.last} + s.next, std::max<int64_t>(c.landlordMoney, 0)) << c.name;
        }
    }
}

}  // namespace

namespace {

// A node's box in world points.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

engine::Armature* armatureOn(engine::Node* parent, const std::string& name) {
    for (engine::Node* child : parent->getChildren())
        if (auto* a = dynamic_cast<engine::Armature*>(child); a && a->getArmatureName() == name) return a;
    return nullptr;
}

}  // namespace

// The alarm around a seat's clock and the straight and pair-run effects are drawn over the table:
// they must leave the buttons, the clocks and every seat's played cards in sight.
TEST_F(LandlordsSceneTest, EffectsAndTheAlarmLeaveButtonsClocksAndPlayedCardsInSight) {
    parseJsonData::GetInstance()->init();
    parseJsonData::GetInstance()->parse_effect_Data();
    ScriptedTable* t = makeTable();
    dealAndCall(t);
    std::vector<std::pair<std::string, engine::Rect>> keep;
    for (const char* name : {"Btn_out_card", "Btn_no_out_card", "Btn_hint"})
        if (engine::Button* b = t->getButton(name); b && b->isVisible()) keep.emplace_back(name, worldBox(b));
    ASSERT_FALSE(keep.empty()) << "the own turn shows its buttons";
    for (const char* name : {"Image_clock_1", "Image_clock_2", "Image_clock_3"})
        if (engine::Node* clock = findByName(name)) keep.emplace_back(name, worldBox(clock));

    // The own clock runs down to its warning: the alarm stands around it.
    ASSERT_TRUE(advanceUntil([&] { return armatureOn(t, "naozhongx") != nullptr; }, 40));
    const engine::Rect alarm = worldBox(armatureOn(t, "naozhongx"));
    for (const auto& [name, box] : keep) {
        if (name.rfind("Btn_", 0) == 0) {
            EXPECT_FALSE(alarm.intersectsRect(box)) << "the alarm covers " << name;
        }
    }

    // The longest straight each seat could have played, lying on the table.
    play(t, "h4 h5 h6 h7 h8 h9 h10 hJ hQ hK hA");  // the farmers pass: the rows are cleared again
    LandlordPokerSet longest = set("s3 s4 s5 s6 s7 s8 s9 s10 sJ sQ sK sA");
    for (int view : {Table::VIEW_UP, Table::VIEW_OWN, Table::VIEW_DOWN}) t->getOutHeap(view)->addPokers(&longest);
    step();
    for (int view : {Table::VIEW_UP, Table::VIEW_OWN, Table::VIEW_DOWN}) {
        ASSERT_EQ(t->getOutHeap(view)->getQuantity(), longest.size());
        for (engine::Node* card : t->getOutHeap(view)->getChildren())
            keep.emplace_back("a played card", worldBox(card));
    }

    // Each seat's straight and pair-run effect, where the effect queue shows it.
    SpecialEffectsManage* effects = SpecialEffectsManage::getInstance();
    for (int view : {Table::VIEW_UP, Table::VIEW_OWN, Table::VIEW_DOWN}) {
        for (auto [type, name] :
             {std::pair{msg::data::CONNECT_CARD, "shuizi"}, std::pair{msg::data::COMPANY_CARD, "lianduiAnimation"}}) {
            SCOPED_TRACE(std::string(name) + " of seat view " + std::to_string(view));
            effects->clear();
            engine::Layer* layer = engine::Layer::create();
            scene->addChild(layer);
            effects->pushSpecialEffects(layer, type, view);
            step();
            engine::Armature* effect = armatureOn(layer, name);
            ASSERT_NE(effect, nullptr);
            const engine::Rect box = worldBox(effect);
            EXPECT_GT(box.size.width, 0);
            for (const auto& [what, kept] : keep) EXPECT_FALSE(box.intersectsRect(kept)) << "covers " << what;
            layer->removeFromParent();
        }
    }
}
