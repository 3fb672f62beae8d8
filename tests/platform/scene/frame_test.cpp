// The order of one frame, deferred scene replacement and the animation switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "base/MainThreadQueue.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

namespace engine {
namespace {

using testing::GameTest;

// A scene that writes its updates and life-cycle calls into a shared journal.
class JournalScene : public Scene {
public:
    // Hands the scene out with its one reference owned by the pool, so runWithScene or
    // replaceScene has to take it before the frame ends. The journal and the name are set before
    // any life-cycle call can come, because the hooks use both without a check.
    static JournalScene* create(std::vector<std::string>* journal, const std::string& name) {
        auto* scene = new JournalScene();
        scene->init();
        scene->journal_ = journal;
        scene->setName(name);
        scene->autorelease();
        return scene;
    }
    void update(float) override { journal_->push_back(getName() + ".update"); }
    // The base runs first, so the entry is written when the scene's own entering work is done.
    void onEnter() override {
        Scene::onEnter();
        journal_->push_back(getName() + ".onEnter");
    }
    void onExit() override {
        Scene::onExit();
        journal_->push_back(getName() + ".onExit");
    }

private:
    std::vector<std::string>* journal_ = nullptr;
};

class FrameTest : public GameTest {
protected:
    std::vector<std::string> journal;  // outlives the scenes that write to it
};

// Expects one frame to run the update, then timers in the order they were scheduled, then the
// posted queue, then the scene change.
TEST_F(FrameTest, UpdateTimerPostedFunctionAndReplacementRunInThatOrder) {
    auto* first = JournalScene::create(&journal, "first");
    director()->runWithScene(first);
    first->scheduleUpdate();
    first->schedule([&](float) { journal.push_back("timer"); }, "t");
    // This step uses up the first ticks, and the clear drops them with first.onEnter, so the
    // expected list is the record of exactly one frame.
    step();
    journal.clear();

    // Requested during the frame: the replacement and a function posted from a timer.
    first->scheduleOnce(
        [&](float) {
            journal.push_back("once");
            director()->replaceScene(JournalScene::create(&journal, "second"));
            // Posted from inside a timer, yet run in the same step: the queue is emptied after the
            // timers and before the replacement.
            MainThreadQueue::getInstance()->post([&] {
                journal.push_back("posted");
                EXPECT_EQ(director()->getRunningScene(), first) << "replacement must wait for the end of the step";
            });
        },
        0, "once");
    step();

    std::vector<std::string> expected = {"first.update", "timer", "once", "posted", "first.onExit", "second.onEnter"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(runningScene()->getName(), "second");
}

TEST_F(FrameTest, ReplacementAskedBetweenStepsTakesEffectAfterTheNextStep) {
    director()->runWithScene(JournalScene::create(&journal, "a"));
    // The running scene is still "a" straight after this call, since the request is only noted
    // until a step ends.
    director()->replaceScene(JournalScene::create(&journal, "b"));
    EXPECT_EQ(runningScene()->getName(), "a");
    step();
    EXPECT_EQ(runningScene()->getName(), "b");
}

TEST_F(FrameTest, SecondReplacementBeforeTheStepWinsAndTheFirstIsNeverEntered) {
    director()->runWithScene(JournalScene::create(&journal, "a"));
    journal.clear();
    director()->replaceScene(JournalScene::create(&journal, "b"));
    director()->replaceScene(JournalScene::create(&journal, "c"));
    step();
    // The second request overwrites the first, so "b" leaves no entry at all, neither onEnter nor
    // onExit.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.onExit", "c.onEnter"}));
}

TEST_F(FrameTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    auto* node = Scene::create();
    // The test's own reference keeps the node alive over the step. Without it the pool's release
    // would take the count from 1 to 0 and the next read would touch a destroyed node.
    node->retain();
    EXPECT_EQ(node->getReferenceCount(), 2u);  // one for the pool
    step();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

TEST_F(FrameTest, StoppedAnimationRunsNothingAndTheFirstFrameAfterCountsAsZeroTime) {
    director()->runWithScene(Scene::create());
    std::vector<float> deltas;
    runningScene()->schedule([&](float dt) { deltas.push_back(dt); }, "clock");
    int posted = 0;
    director()->stopAnimation();
    MainThreadQueue::getInstance()->post([&] { ++posted; });
    // Two seconds pass with the animation stopped: the timer gets no delta and the posted function
    // stays queued instead of being dropped.
    advance(2.0f);
    EXPECT_TRUE(deltas.empty());
    EXPECT_EQ(posted, 0) << "posted functions wait while in the background";
    director()->startAnimation();
    step(5.0f);  // the host measured the time spent in the background
    step();
    ASSERT_EQ(deltas.size(), 2u);
    // The 5 seconds passed to the first step are discarded and reported as 0, so timers don't
    // jump; the second step is back to one normal frame.
    EXPECT_EQ(deltas[0], 0.0f);
    EXPECT_FLOAT_EQ(deltas[1], kFrame);
    EXPECT_EQ(posted, 1);
}

TEST_F(FrameTest, ResetDropsSceneTimersAndQueuedFunctions) {
    director()->runWithScene(Scene::create());
    int calls = 0;
    int targetObject = 0;
    // The address of a local int serves as the timer's target, so this timer belongs to no scene
    // and has to be dropped by the reset itself.
    director()->getScheduler()->schedule([&](float) { ++calls; }, &targetObject, 0, false, "k");
    MainThreadQueue::getInstance()->post([&] { ++calls; });
    director()->replaceScene(Scene::create());
    director()->reset();
    EXPECT_EQ(runningScene(), nullptr);
    EXPECT_EQ(director()->getNextScene(), nullptr);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    // A step must still work with no scene set. If the timer or the posted function had survived
    // the reset, it would raise calls here.
    step();
    EXPECT_EQ(calls, 0);
}

TEST_F(FrameTest, EndIsAFlagForTheHost) {
    EXPECT_FALSE(director()->isEnded());
    director()->end();
    EXPECT_TRUE(director()->isEnded());
}

}  // namespace
}  // namespace engine
