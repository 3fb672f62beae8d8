// The table's animations and effects: the tuning files, the preloaded sheets and the armatures
// of GameAction, the one-at-a-time effect queue with its per-table playing state, and the shake.
#include <gtest/gtest.h>

#include <string>

#include "GameAction.h"
#include "SpecialEffectsManage.h"
#include "TableTest.h"
#include "TableTuning.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "armature/ArmatureDataManager.h"
#include "base/Log.h"
#include "parseJsonData.h"
#include "renderer/SpriteFrameCache.h"
#include "scene/Layer.h"

namespace {

using engine::Vec2;

// Checks how tuning numbers are read from JSON text and how armatures and card effects appear on a
// table. The fixture gives each test a new layer as its table; the effect queue, the tuning values
// and the armature data are singletons that outlive a test, so the queue is emptied before and
// after each one. Tests push effects for a layer, step the clock and compare the armature found
// among the layer's children with what the queue reports.
TEST(TableTuningTest, ReadsTheNumbersAndLeavesZeroForAnythingElse) {
    Shake shake(R"({"time": 0.05, "range": 10})");
    EXPECT_FLOAT_EQ(shake.time, 0.05f);
    EXPECT_FLOAT_EQ(shake.range, 10);
    PokerExercise motion(R"({"height": 30, "time": 0.1, "freezeTime": "1.5", "landlordPokerTime": 0.3})");
    EXPECT_FLOAT_EQ(motion.height, 30);
    EXPECT_FLOAT_EQ(motion.time, 0.1f);
    EXPECT_FLOAT_EQ(motion.freezeTime, 0);  // a text is no number
    EXPECT_FLOAT_EQ(motion.landlordPokerTime, 0.3f);
    // Empty text, a cut-off object, an array in place of an object and an object without the
    // member must all leave the time at 0.
    for (const char* broken : {"", "{", "[1, 2]", R"({"range": 1e99})"}) {
        Shake s(broken);
        EXPECT_FLOAT_EQ(s.time, 0) << broken;
    }
    EXPECT_GT(Shake(R"({"range": 1e99})").range, 1e38f);  // clamped to the float range
    // A file built to exhaust the parser reads as zeros, with a line; it never ends the game.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    // The capture has to stand before the two parses below, or their lines would be missed.
    engine::LogCapture log;
    // The time comes before the nested value and is well formed, yet it reads as 0: the text is
    // dropped whole, not just from the bad member on.
    EXPECT_FLOAT_EQ(Shake("{\"time\": 0.5, \"range\": " + deep + "}").time, 0);
    EXPECT_FLOAT_EQ(PokerExercise(deep).height, 0);
    EXPECT_TRUE(log.contains("nested"));
}

class EffectsTest : public tabletest::TableTest {
protected:
    void SetUp() override {
        // The base class goes first, since the layer below is added to its scene.
        TableTest::SetUp();
        parseJsonData::GetInstance()->init();
        parseJsonData::GetInstance()->parse_effect_Data();
        // Fixed values in the shared instance, so the heights expected below depend on these two
        // numbers.
        Shake::getInstance()->time = 0.05f;
        Shake::getInstance()->range = 10;
        table = engine::Layer::create();
        scene->addChild(table);
        effects()->clear();
    }
    void TearDown() override {
        // The queue is emptied before the base class tears down, while the fixture's nodes have
        // not yet been taken apart by it.
        effects()->clear();
        TableTest::TearDown();
    }
    static SpecialEffectsManage* effects() { return SpecialEffectsManage::getInstance(); }
    // Returns the first armature among the direct children, or null if there is none; children of
    // other types are skipped.
    engine::Armature* shown(engine::Node* parent) const {
        for (engine::Node* child : parent->getChildren())
            if (auto* a = dynamic_cast<engine::Armature*>(child)) return a;
        return nullptr;
    }
    std::string shownName(engine::Node* parent) const {
        engine::Armature* a = shown(parent);
        // An empty name stands for no armature, so a failed comparison reports the name instead of
        // reading through null.
        return a ? a->getArmatureName() : "";
    }

    engine::Layer* table = nullptr;
};

TEST_F(EffectsTest, InitPreloadsEverySheetAndTheDecorationArmature) {
    // Cleared so that the error count at the end covers init() alone.
    log().clear();
    GameAction::GetInstance()->init();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* frame : {"face1_1.png", "face12_1.png", "zadan_1.png", "nmsb_1.png", "NewAnimation_1.png",
                              "lb-tx_1.png", "touzi_02_1.png"})
        EXPECT_NE(frames->getSpriteFrameByName(frame), nullptr) << frame;
    // This file stays registered after init(), unlike those of the show functions, so its armature
    // can be created by name at any time.
    EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->isArmatureFileInfoLoaded("vexo_action/sg/sg.ExportJson"));
    EXPECT_NE(engine::Armature::create("sg"), nullptr);
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(EffectsTest, ShowFunctionsMakeTheirArmatureAndLeaveNoFileRegistered) {
    engine::ArmatureDataManager* data = engine::ArmatureDataManager::getInstance();
    GameAction* action = GameAction::GetInstance();
    struct Case {
        const char* name;
        // A pointer to member lets the four functions share one set of checks.
        engine::Armature* (GameAction::*show)();
        const char* file;
    } cases[] = {
        {"jjks", &GameAction::showGameStartAction, "vexo_action/jjks/jjks.ExportJson"},
        {"normal_BG_l", &GameAction::showNormalAction, "vexo_action/normal_BG_l/normal_BG_l.ExportJson"},
        {"event_bg_l", &GameAction::showEventAction, "vexo_action/event_bg_l/event_bg_l.ExportJson"},
        {"awardpicbg", &GameAction::showAwardAction, "vexo_action/awardpicbg/awardpicbg.ExportJson"},
    };
    for (const Case& c : cases) {
        engine::Armature* armature = (action->*c.show)();
        ASSERT_NE(armature, nullptr) << c.name;
        EXPECT_EQ(armature->getArmatureName(), c.name);
        // The function has to take its file out again after making the armature, and the armature
        // must keep working without it, as the movement count below shows.
        EXPECT_FALSE(data->isArmatureFileInfoLoaded(c.file)) << c.name;
        EXPECT_GE(armature->getAnimation()->getMovementCount(), 1);
    }
    // Faces and the clock are made from files the table registers.
    EXPECT_EQ(action->showFaceAction(3), nullptr);
    // The same call that returned null a moment ago succeeds once the files are registered, so the
    // face function looks up registered data and does not load it.
    data->addArmatureFileInfo("vexo_face/face3/face30.png", "vexo_face/face3/face30.plist",
                              "vexo_face/face3/face3.ExportJson");
    data->addArmatureFileInfo("vexo_action/naozhongx/naozhongx.ExportJson");
    ASSERT_NE(action->showFaceAction(3), nullptr);
    EXPECT_EQ(action->showFaceAction(3)->getArmatureName(), "face3");
    EXPECT_EQ(action->showClockAction()->getArmatureName(), "naozhongx");
    // 0 and 13 lie just outside the faces 1 to 12.
    for (int missing : {0, 13, -1}) EXPECT_EQ(action->showFaceAction(missing), nullptr) << missing;
    // The count of three also shows that the valid but unregistered face 3 did not write this
    // line.
    EXPECT_EQ(logLines("there is no face"), 3u);
    engine::Armature* face = action->showFaceAction(3);
    table->addChild(face);
    // Ends a face by taking it off its parent; the second argument may be null.
    action->moveFaceActionCallFun(face, nullptr);
    EXPECT_EQ(table->getChildrenCount(), 0u);
}

TEST_F(EffectsTest, ABombShowsAtItsPlaceForItsTimeAndShakesTheTableAtOnce) {
    effects()->pushSpecialEffects(table, msg::data::BOMB_CARD, 1);
    EXPECT_TRUE(effects()->isPlaying());
    EXPECT_TRUE(effects()->isPlaying(table));
    engine::Armature* bomb = shown(table);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->getArmatureName(), "zadan");
    EXPECT_EQ(bomb->getLocalZOrder(), SpecialEffectsManage::kEffectZOrder);
    EXPECT_EQ(bomb->getPosition(), Vec2(640, 396));  // row 1: (0.5, 0.55) of 1280 x 720
    advance(0.05f);
    // Half a bounce after the push the table stands at its peak, the shake range of 10.
    EXPECT_NEAR(table->getPositionY(), 10, 1e-3);  // the first swing is up
    // 1.45 s have passed, just short of the effect's 1.5 s; the next step brings it to 1.55 s.
    advance(1.4f);
    EXPECT_EQ(shownName(table), "zadan");
    advance(0.1f);  // row 1 shows for 1.5 s
    EXPECT_EQ(shown(table), nullptr);
    EXPECT_FALSE(effects()->isPlaying());
    EXPECT_FALSE(effects()->isPlaying(table));
    // The shake has died down by then too and leaves the table at the origin.
    EXPECT_EQ(table->getPosition(), Vec2::ZERO);
}

TEST_F(EffectsTest, EffectsPlayOneAtATimeTheNextAddedBeforeThePreviousLeaves) {
    effects()->pushSpecialEffects(table, msg::data::CONNECT_CARD, 0);  // row 9: 1.2 s
    effects()->pushSpecialEffects(table, msg::data::BOMB_CARD, 1);
    EXPECT_NEAR(table->getPositionY(), 0, 1e-3);
    advance(0.05f);
    // The bomb's shake starts with the push, even though its armature still waits behind the
    // straight.
    EXPECT_NEAR(table->getPositionY(), 10, 1e-3);  // the bomb shakes at once
    EXPECT_EQ(shownName(table), "shuizi");
    // The size counts the waiting effects only, not the one on screen.
    EXPECT_EQ(effects()->getQueueSize(), 1u);
    // 1.15 s of the straight's 1.2 s are over, so it must still be there.
    advance(1.1f);
    EXPECT_EQ(shownName(table), "shuizi");
    int both = 0;
    ASSERT_TRUE(advanceUntil(
        [&] {
            int armatures = 0;
            for (engine::Node* child : table->getChildren())
                armatures += dynamic_cast<engine::Armature*>(child) != nullptr;
            // The largest number of armatures seen at any check. It is taken before the name is
            // tested, so the check that first finds the bomb counts as well; straight and bomb
            // side by side would make it 2.
            both = std::max(both, armatures);
            return shownName(table) == "zadan";
        },
        0.2f));
    EXPECT_EQ(both, 1);  // the straight was removed in the frame the bomb came
    EXPECT_EQ(effects()->getQueueSize(), 0u);
    advance(1.5f);
    EXPECT_FALSE(effects()->isPlaying());
}

TEST_F(EffectsTest, MovingEffectsFlyFromTheirStartToTheirEnd) {
    effects()->pushSpecialEffects(table, msg::data::AIRCRAFT_SINGLE_CARD, 2);  // row 2, 1.8 s
    engine::Armature* plane = shown(table);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->getArmatureName(), "feiji");
    step();
    // The start is 1408, beyond the right edge at 1280. The tolerance of 30 leaves room for the
    // distance flown in the first frame.
    EXPECT_NEAR(plane->getPositionX(), 1.1f * 1280, 30);
    advance(1.8f);
    EXPECT_FALSE(effects()->isPlaying(table));
    EXPECT_EQ(table->getPosition(), Vec2::ZERO);  // an aircraft does not shake
}

TEST_F(EffectsTest, OnlyTheTypesWithAnEffectQueueOne) {
    for (msg::data::CardType quiet : {msg::data::SINGLE_CARD, msg::data::DOUBLE_CARD, msg::data::THREE_CARD,
                                      msg::data::THREE_ONE_CARD, msg::data::ERROR_CARD}) {
        effects()->pushSpecialEffects(table, quiet, 1);
        EXPECT_FALSE(effects()->isPlaying()) << quiet;
    }
    effects()->pushSpecialEffects(table, msg::data::COMPANY_CARD, 3);  // no such seat view
    // Neither 0 nor 6 names a banner, so both calls must queue nothing.
    effects()->pushArmatureAction(table, 0);
    effects()->pushArmatureAction(table, 6);
    EXPECT_FALSE(effects()->isPlaying());
    EXPECT_EQ(table->getChildrenCount(), 0u);
    effects()->pushArmatureAction(table, SPRING);
    EXPECT_EQ(shownName(table), "chuntianAnimation");
    effects()->pushArmatureAction(table, LANDLORD_WIN);
    // The first banner is on screen, which leaves one waiting.
    EXPECT_EQ(effects()->getQueueSize(), 1u);
}

TEST_F(EffectsTest, ATableThatLeavesTakesItsEffectsAndItsWaitingWithIt) {
    engine::Layer* other = engine::Layer::create();
    scene->addChild(other);
    effects()->pushArmatureAction(table, PEASANT_WIN);
    effects()->pushArmatureAction(table, SPRING);
    effects()->pushArmatureAction(other, LANDLORD_LOSE);
    EXPECT_TRUE(effects()->isPlaying(table));
    // The other table's banner is still waiting behind two, so a table counts as playing from the
    // push on, not only while its effect shows.
    EXPECT_TRUE(effects()->isPlaying(other));
    // The table leaves with its banner on screen: its waiting ends, the other table's banner
    // comes at once.
    effects()->clear(table);
    // The queue was cleared for this layer first; from here on the pointer must not be used, which
    // is why it is set to null.
    table->removeFromParent();
    table = nullptr;
    EXPECT_FALSE(effects()->isPlaying(scene));
    // No frame has been stepped, so the next banner starts as part of the clearing or the removal.
    EXPECT_EQ(shownName(other), "dzsb");
    EXPECT_TRUE(effects()->isPlaying(other));
    advance(2.0f);
    EXPECT_FALSE(effects()->isPlaying(other));
    EXPECT_FALSE(effects()->isPlaying());
}

TEST_F(EffectsTest, ClearingDropsTheQueueAndTheOneOnScreenFinishesUnheard) {
    effects()->clear();  // idle: nothing
    effects()->pushArmatureAction(table, PEASANT_LOSE);
    effects()->pushArmatureAction(table, PEASANT_WIN);
    effects()->clear();
    // The queue reports idle at once, although the first banner stays on screen until its time is
    // up.
    EXPECT_FALSE(effects()->isPlaying());
    EXPECT_FALSE(effects()->isPlaying(table));
    EXPECT_EQ(effects()->getQueueSize(), 0u);
    // After the banner's time nothing may follow it, because the waiting one was dropped.
    advance(2.1f);
    EXPECT_EQ(shown(table), nullptr);
    effects()->run();  // nothing queued: stays idle
    EXPECT_FALSE(effects()->isPlaying());
}

TEST_F(EffectsTest, AShakeHalvesEachBounceAndRestsAtTheOrigin) {
    table->setPosition(5, 7);
    effects()->shake(table, 10, 0.2f);
    // The shake moves the node to the origin as it starts, so the place it had, (5, 7), is lost.
    EXPECT_EQ(table->getPosition(), Vec2::ZERO);
    // Bounces of 10, 5, 2.5, 1.25, 0.625 and 0.3125 points, 0.1 s each.
    for (float peak : {10.0f, 5.0f, 2.5f, 1.25f, 0.625f, 0.3125f}) {
        // Half of a 0.1 s bounce leads up to the peak and the other half back to 0.
        advance(0.05f);
        EXPECT_NEAR(table->getPositionY(), peak, 1e-3) << peak;
        advance(0.05f);
        EXPECT_NEAR(table->getPositionY(), 0, 1e-3) << peak;
    }
    step();
    EXPECT_EQ(table->getActionByTag(SpecialEffectsManage::kShakeActionTag), nullptr);
    EXPECT_EQ(table->getPosition(), Vec2::ZERO);
}

TEST_F(EffectsTest, ASmallShakeOnlyPutsTheNodeBackAndANewShakeReplacesTheOld) {
    table->setPosition(3, 3);
    // A range of 0.2 gives no bounce at all, while a last bounce of 0.3125 is still made, so the
    // smallest bounce lies between the two.
    effects()->shake(table, 0.2f, 0.2f);
    EXPECT_EQ(table->getPosition(), Vec2::ZERO);
    EXPECT_EQ(table->getActionByTag(SpecialEffectsManage::kShakeActionTag), nullptr);
    effects()->shake(table, 10, 0.2f);
    advance(0.05f);
    // The first shake is at its peak of 10 here. If it kept running beside the new one, the node
    // would not start at the origin and peak at 4.
    effects()->shake(table, 4, 0.2f);
    EXPECT_EQ(table->getPosition(), Vec2::ZERO);
    advance(0.05f);
    EXPECT_NEAR(table->getPositionY(), 4, 1e-3);
}

}  // namespace
