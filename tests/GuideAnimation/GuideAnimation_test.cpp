// The play guides: the action queue built from a configuration entry, the pretend remote on the
// miniature hand, the voice, and the effects volume given back on every way out.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "GuideAnimation.h"
#include "PokerHeapGuide.h"
#include "TableTest.h"
#include "audio/SimpleAudioEngine.h"
#include "qpkConfiguration.h"

namespace {

using tabletest::set;

// Runs guides on the test table's scene. The configuration's guide list is copied before each test
// and put back after it, so a test may clear the list or add entries to it; the copy also serves
// as the list of packaged guides.
class GuideAnimationTest : public tabletest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        saved = guides();
    }
    void TearDown() override {
        // The list belongs to a singleton, so an entry left in it would reach the next test.
        guides() = saved;
        TableTest::TearDown();
    }
    // Returns the live list by reference; changes made through it are what the next load sees.
    static std::vector<qpkConfiguration::GuideAnimationInfo>& guides() {
        return qpkConfiguration::getInstance()->guideAnimations;
    }
    // A guide entry of our own for a type the package has no guide for.
    static void addGuide(LandlordPokerSet::TYPE type, float time, const char* cards, std::vector<float> actions) {
        qpkConfiguration::GuideAnimationInfo info;
        info.type = type;
        info.voice = "music/guide/guide_shunzi.mp3";
        info.time = time;
        for (const poker& c : pokertest::cardList(cards)) info.poker.push_back(c);
        info.action = std::move(actions);
        // Goes to the front, which makes it the first entry of its type whatever the package
        // holds.
        guides().insert(guides().begin(), info);
    }
    static float volume() { return engine::SimpleAudioEngine::getInstance()->getEffectsVolume(); }
    // Adds and starts the guide as the table does; keeps it alive past its own removal.
    GuideAnimation* start(GuideAnimation* guide) {
        kept.pushBack(guide);
        guide->setPosition(1140, 170);
        scene->addChild(guide, 10000);
        guide->startAnimation();
        return guide;
    }

    std::vector<qpkConfiguration::GuideAnimationInfo> saved;
    engine::Vector<GuideAnimation*> kept;
};

// The time is shared out over one gap more than there are keys: three keys in 3 s give 3 / 4 =
// 0.75 s before, between and after them. Without actions the whole time is one wait. A positive
// action is an extra wait and does not count as a key: one key in 2 s gives gaps of 1 s, and the
// 0.5 s wait is queued after the first gap, 2.5 s in all.
TEST_F(GuideAnimationTest, KeyPressesAreSpreadEvenlyOverTheEntrysTime) {
    using G = GuideAnimation;
    struct Case {
        const char* name;
        float time;
        std::vector<float> actions;
        std::deque<float> queued;
    } cases[] = {
        {"three_keys",
         3,
         {G::kOkKey, G::kLeftKey, G::kOkKey},
         {0.75f, G::kOkKey, 0.75f, G::kLeftKey, 0.75f, G::kOkKey, 0.75f}},
        {"no_actions", 2, {}, {2}},
        {"a_wait_brings_its_own_time", 2, {0.5f, G::kRightKey}, {1, 0.5f, G::kRightKey, 1}},
    };
    for (const Case& c : cases) {
        // Leaves the entry added next as the only one, so no earlier case can answer the load.
        guides().clear();
        addGuide(LandlordPokerSet::FOUR_TWO, c.time, "h3 h4 h5", c.actions);
        GuideAnimation* guide = GuideAnimation::loadGuideAnimationAndPlayVoice(LandlordPokerSet::FOUR_TWO);
        ASSERT_NE(guide, nullptr) << c.name;
        EXPECT_EQ(guide->getActions(), c.queued) << c.name;
    }
}

// Follows one guide through its 3 s: keys fall at 0.75, 1.5 and 2.25 s, and the last gap ends at 3
// s. The effects volume is 0.75 while the guide lives and 1 again once it has left.
TEST_F(GuideAnimationTest, AGuideLastsItsTimeThenGivesTheVolumeBackAndLeaves) {
    addGuide(LandlordPokerSet::FOUR_TWO, 3, "h3 h4 h5 h6 h7",
             {GuideAnimation::kOkKey, GuideAnimation::kLeftKey, GuideAnimation::kOkKey});
    GuideAnimation* guide = start(GuideAnimation::loadGuideAnimationAndPlayVoice(LandlordPokerSet::FOUR_TWO));
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"music/guide/guide_shunzi.mp3"});
    EXPECT_FLOAT_EQ(volume(), 0.75f);
    PokerHeapGuide* hand = guide->getHand();
    EXPECT_EQ(hand->getFocusIndex(), 0);
    advance(0.75f);
    EXPECT_TRUE(hand->isSelected(pokertest::cardList("h3")[0]));  // the first OK
    // OK selects the focused card without moving the focus; the left key then takes it to the next
    // higher index.
    EXPECT_EQ(hand->getFocusIndex(), 0);
    advance(0.75f);
    EXPECT_EQ(hand->getFocusIndex(), 1);
    advance(0.75f);
    EXPECT_TRUE(hand->isSelected(pokertest::cardList("h4")[0]));
    // Stops at 2.95 s, just short of the end; the next 0.1 s crosses it.
    advance(0.7f);
    EXPECT_EQ(guide->getParent(), scene);
    advance(0.1f);
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_FALSE(guide->isRunning());
    EXPECT_FLOAT_EQ(volume(), 1.0f);
}

// Plays each packaged guide to its end and checks that its key presses select a hand of the type
// it is meant to teach.
TEST_F(GuideAnimationTest, EveryPackagedGuideCompletesItsHandType) {
    // With an empty list the loop would pass without having checked anything.
    ASSERT_FALSE(saved.empty());
    for (const qpkConfiguration::GuideAnimationInfo& info : saved) {
        const auto type = static_cast<LandlordPokerSet::TYPE>(info.type);
        GuideAnimation* guide = start(GuideAnimation::loadGuideAnimationAndPlayVoice(type));
        ASSERT_NE(guide, nullptr) << info.type;
        // The entry's time carries the key presses; the extra waits come on top.
        float lasts = info.time;
        // Keys are negative numbers and add nothing here: a time of 3 with the actions 0.5 and one
        // key lasts 3.5 s.
        for (float action : info.action) lasts += action > 0 ? action : 0;
        // Stops 0.05 s before the computed end, so that a guide leaving too early fails as well as
        // one leaving too late.
        advance(lasts - 0.05f);
        EXPECT_EQ(guide->getParent(), scene) << info.type;
        ASSERT_TRUE(advanceUntil([&] { return guide->getParent() == nullptr; }, 0.2f)) << info.type;
        EXPECT_EQ(guide->getHand()->capacityType, type) << info.type;
        LandlordPokerSet selected;
        guide->getHand()->getSelectLandlordPokerSet(selected);
        // The type is worked out from the cards really selected, apart from the type the hand was
        // told to hint at.
        EXPECT_EQ(selected.getType(), type) << info.type;
        EXPECT_FLOAT_EQ(volume(), 1.0f) << info.type;
    }
}

TEST_F(GuideAnimationTest, ATypeWithoutAGuideShowsNothingAndLeavesTheVolume) {
    EXPECT_EQ(GuideAnimation::loadGuideAnimationAndPlayVoice(LandlordPokerSet::PAIR), nullptr);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_FLOAT_EQ(volume(), 1.0f);
}

TEST_F(GuideAnimationTest, TheVolumeComesBackWhenAGuideIsCutShortOrNeverShown) {
    addGuide(LandlordPokerSet::FOUR_TWO, 3, "h3 h4", {GuideAnimation::kOkKey});
    GuideAnimation* guide = start(GuideAnimation::loadGuideAnimationAndPlayVoice(LandlordPokerSet::FOUR_TWO));
    advance(1);
    guide->removeFromParent();  // the table leaves
    EXPECT_FLOAT_EQ(volume(), 1.0f);
    // Goes past the 3 s the guide would have lasted: its end must not raise the volume a second
    // time.
    advance(3);
    EXPECT_FLOAT_EQ(volume(), 1.0f);

    // Two at once, the second never added to a scene: each gives back its own quarter.
    GuideAnimation* first = start(GuideAnimation::loadGuideAnimationAndPlayVoice(LandlordPokerSet::FOUR_TWO));
    {
        GuideAnimation* unused = GuideAnimation::loadGuideAnimationAndPlayVoice(LandlordPokerSet::FOUR_TWO);
        // Each guide scales the volume it finds: 0.75 * 0.75 = 0.5625. Scaling back may round,
        // hence the tolerance.
        EXPECT_NEAR(volume(), 0.5625f, 1e-5);
        (void)unused;
    }
    step();  // the unused guide is released with the frame's pool
    EXPECT_NEAR(volume(), 0.75f, 1e-5);
    advance(3.1f);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NEAR(volume(), 1.0f, 1e-5);
}

// The queue holds waits as positive seconds and the moves as -1 (left), -2 (right) and -3
// (select). A wait of 0 is logged but still queued, as the first entry below shows.
TEST_F(GuideAnimationTest, QueueingIsIgnoredWhileRunningAndABadWaitIsReported) {
    GuideAnimation* guide = GuideAnimation::create();
    kept.pushBack(guide);
    scene->addChild(guide);
    guide->pushDelay(0);
    // The match includes the function name and line number in the logged text, so a change to
    // either fails the test.
    EXPECT_EQ(logLines("jni/../../Classes/GuideAnimation/GuideAnimation function:pushDelay line:191"), 1u);
    guide->pushLeftMoveAndDelay(0.5f);
    guide->pushRightMoveAndDelay(0.5f);
    guide->pushAlterSelectStateAndDelay(0.5f);
    EXPECT_EQ(guide->getActions(), (std::deque<float>{0, -1, 0.5f, -2, 0.5f, -3, 0.5f}));
    int ended = 0;
    guide->setEndCallbackFunc([&](GuideAnimation*) { ++ended; });
    guide->startAnimation();
    guide->startAnimation();
    guide->pushDelay(5);
    // Seven entries less the one taken by the first start; the second start takes none and the
    // wait of 5 is not added.
    EXPECT_EQ(guide->getActions().size(), 6u);  // the first wait is running
    // An empty hand: the moves are reported, nothing breaks.
    advance(2);
    // The waits add up to 1.5 s, so 2 s covers the whole queue, and the end is reported once.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(logLines("function:moveLeftFocus line:55"), 1u);
    EXPECT_EQ(logLines("function:moveRightFocus line:66"), 1u);
    EXPECT_EQ(logLines("function:alterFocusSelectState line:77"), 1u);
}

TEST_F(GuideAnimationTest, ThePanelHoldsASmallFaceUpHandWithTheSmartSelection) {
    GuideAnimation* guide = GuideAnimation::create();
    kept.pushBack(guide);
    PokerHeapGuide* hand = guide->getHand();
    EXPECT_FLOAT_EQ(hand->getScale(), 0.4f);
    EXPECT_EQ(hand->getPosition(), engine::Vec2(200, 91));  // the 400 x 260 panel
    EXPECT_TRUE(hand->isEnableCapacityHint());
    // The guide's own OK still selects cards in this hand, as the tests above show.
    EXPECT_FALSE(hand->isSelectable());
    EXPECT_FALSE(hand->isReverse());
    EXPECT_EQ(hand->getArrangeWay(), PokerHeap::HORIZONTAL_CENTER);
}

// Three cards have the indices 0 to 2. Left counts up and wraps from 2 to 0, right counts down and
// wraps from 0 to 2. The marker is a pair of children on the focused card, so the card losing the
// focus must end up with none.
TEST_F(GuideAnimationTest, TheFocusMarkerWrapsRoundTheMiniatureHand) {
    PokerHeapGuide* hand = PokerHeapGuide::create();
    scene->addChild(hand);
    LandlordPokerSet cards = set("h3 h4 h5");
    hand->addPokers(&cards);
    hand->setFocusFromIndex(2);
    PokerSprite* highest = hand->getPokerSpriteFromIndex(2);
    ASSERT_NE(highest->getChildByName("arrows"), nullptr);
    EXPECT_EQ(highest->getChildByName("arrows")->getPosition(), engine::Vec2(24, 160));
    EXPECT_EQ(highest->getChildByName("select")->getPosition(), engine::Vec2(60, 80));
    hand->moveLeftFocus();
    EXPECT_EQ(hand->getFocusIndex(), 0);
    EXPECT_EQ(highest->getChildrenCount(), 0u);
    hand->moveRightFocus();
    EXPECT_EQ(hand->getFocusIndex(), 2);
    // One past the last card: the call is logged and the focus stays where it was.
    hand->setFocusFromIndex(3);
    EXPECT_EQ(logLines("function:setFocusFromIndex line:28"), 1u);
    EXPECT_EQ(hand->getFocusIndex(), 2);
    // Minus one takes the focus away; OK then has no card to act on and is reported.
    hand->setFocusFromIndex(-1);
    EXPECT_EQ(highest->getChildrenCount(), 0u);
    hand->alterFocusSelectState();
    EXPECT_EQ(logLines("function:alterFocusSelectState line:77"), 1u);
}

}  // namespace
