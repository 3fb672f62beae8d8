// Timers and per-node updates: when they fire, unscheduling and re-scheduling, pausing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

namespace engine {
namespace {

using testing::GameTest;

// Checks when timers and per-node updates fire by driving the director frame by frame and counting
// or journalling the callbacks. The fixture puts one node into a running scene, because the timers
// of a node outside it wait. Tests schedule through that node, or through the scheduler with a
// plain address, and compare the record after step() or advance(). Callbacks capture test locals
// by reference, so frames may run only while those locals are in scope.
class SchedulerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        director()->runWithScene(Scene::create());
        node = Node::create();
        runningScene()->addChild(node);
    }
    Scheduler* scheduler() { return director()->getScheduler(); }
    // Steps `frames` frames of 1/60 s and returns the 1-based frames in which `calls` grew.
    std::vector<int> firingFrames(int frames, const int& calls) {
        std::vector<int> fired;
        for (int f = 1; f <= frames; ++f) {
            int before = calls;
            step();
            // Pushes the frame once per call, so two calls in frame 3 give {3, 3} and a silent
            // frame leaves no entry. This works only if `calls` is the very variable that the
            // callback increments.
            for (int i = before; i < calls; ++i) fired.push_back(f);
        }
        return fired;
    }
    Node* node = nullptr;
};

struct TimingCase {
    const char* name;
    float interval;
    // Counts the calls after the first: 2 gives three calls (frames 15, 30 and 45 at 0.25 s), 0
    // gives one.
    unsigned int repeat;
    // Takes the place of the first interval instead of adding to it: 0.7 s with a 0.1 s interval
    // fires in frame 42, then every 6 frames. With 0, the first call waits one whole interval.
    float delay;
    // Finite cases run on past their last call to catch a surplus one: the three-call case would
    // next fire in frame 60 and runs to 80.
    int frames;
    std::vector<int> expected;
};

class TimerTiming : public SchedulerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TimerTiming, FiresInTheExpectedFrames) {
    const TimingCase& c = GetParam();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, c.interval, c.repeat, c.delay, "timer");
    EXPECT_EQ(firingFrames(c.frames, calls), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerTiming,
    ::testing::Values(TimingCase{"every_frame", 0, kRepeatForever, 0, 3, {1, 2, 3}},
                      TimingCase{"once_without_delay", 0, 0, 0, 3, {1}},
                      TimingCase{"once_after_half_a_second", 0, 0, 0.5f, 40, {30}},
                      TimingCase{"every_quarter_second", 0.25f, kRepeatForever, 0, 60, {15, 30, 45, 60}},
                      TimingCase{"three_calls_in_all", 0.25f, 2, 0, 80, {15, 30, 45}},
                      TimingCase{"key_repeat_delay_then_interval", 0.1f, kRepeatForever, 0.7f, 60, {42, 48, 54, 60}},
                      TimingCase{
                          "one_second_ticks", 1.0f, 9, 0, 660, {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, LongFrameCatchesUpOncePerIntervalPassed) {
    int calls = 0;
    node->schedule(
        [&](float dt) {
            ++calls;
            EXPECT_FLOAT_EQ(dt, 0.5f);
        },
        0.5f, "timer");
    // 1.6 s holds three whole intervals of 0.5 s. Each call is given the interval as its dt, not
    // the length of the frame, and the remaining 0.1 s makes no call.
    step(1.6f);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, UnschedulingInsideItsOwnCallbackStopsItAtOnce) {
    int calls = 0;
    node->schedule(
        [&](float) {
            ++calls;
            node->unschedule("self");
            EXPECT_FALSE(node->isScheduled("self"));
        },
        0.1f, "self");
    step(1.0f);  // ten intervals in one frame: still only one call
    advance(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, UnschedulingALaterTimerFromAnEarlierOneSkipsItInTheSameFrame) {
    std::vector<std::string> calls;
    node->schedule(
        [&](float) {
            calls.push_back("first");
            // Both timers are due in this frame and run in the order they were scheduled, so the
            // second is removed just before its turn.
            node->unschedule("second");
        },
        "first");
    node->schedule([&](float) { calls.push_back("second"); }, "second");
    step();
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

TEST_F(SchedulerTest, ReschedulingALiveKeyUpdatesItInsteadOfAddingOne) {
    std::vector<std::string> calls;
    node->schedule([&](float) { calls.push_back("old"); }, 1.0f, "k");
    advance(0.5f);
    node->schedule([&](float) { calls.push_back("new"); }, 1.0f, "k");
    EXPECT_EQ(director()->getScheduler()->getTimerCount(), 1u);
    // Brings the total to 1.0 s, when the first schedule would have fired. The new call is due 1.0
    // s after the re-scheduling, so at 1.5 s.
    advance(0.5f);
    EXPECT_TRUE(calls.empty()) << "the count starts afresh";
    advance(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST_F(SchedulerTest, ReschedulingKeepsTheTimersPlaceInTheOrder) {
    std::vector<std::string> calls;
    node->schedule([&](float) { calls.push_back("a"); }, "a");
    node->schedule([&](float) { calls.push_back("b"); }, "b");
    // Had the timer been removed and appended again, the journal would read b, a2.
    node->schedule([&](float) { calls.push_back("a2"); }, "a");
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));
}

TEST_F(SchedulerTest, OnceTimerMayArmItselfAgainFromItsCallback) {
    int calls = 0;
    // A named std::function lets the lambda pass itself on. It re-arms the key while its own
    // single call is still running, so ending that call must not remove the new timer. Calls come
    // about 0.5 s apart, and the third does not re-arm.
    std::function<void(float)> tick = [&](float) {
        ++calls;
        if (calls < 3) node->scheduleOnce(tick, 0.5f, "again");
    };
    node->scheduleOnce(tick, 0.5f, "again");
    advance(3.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(node->isScheduled("again"));
}

TEST_F(SchedulerTest, TimerScheduledDuringAStepFirstRunsInTheNext) {
    int inner = 0;
    node->scheduleOnce([&](float) { node->schedule([&](float) { ++inner; }, "inner"); }, 0, "outer");
    step();
    EXPECT_EQ(inner, 0);
    step();
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, SameKeyOnTwoTargetsIsTwoTimers) {
    Node* other = Node::create();
    runningScene()->addChild(other);
    int a = 0, b = 0;
    node->schedule([&](float) { ++a; }, "shared");
    other->schedule([&](float) { ++b; }, "shared");
    node->unschedule("shared");
    step();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(SchedulerTest, PausedTargetNeitherRunsNorCountsTime) {
    int calls = 0;
    node->scheduleOnce([&](float) { ++calls; }, 1.0f, "later");
    advance(0.5f);
    node->pause();
    advance(2.0f);
    EXPECT_EQ(calls, 0);
    node->resume();
    // 0.5 s before the pause and 0.45 s now make 0.95 s, just short of the delay; the next 0.05 s
    // completes it. The 2 s spent paused count for nothing.
    advance(0.45f);
    EXPECT_EQ(calls, 0);
    advance(0.05f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, NodeOutsideTheRunningSceneWaitsUntilItEnters) {
    Node* loose = Node::create();
    RefGuard keep(loose);  // nothing else holds it until it is added
    int calls = 0;
    loose->schedule([&](float) { ++calls; }, "tick");
    loose->scheduleUpdate();
    advance(0.5f);
    EXPECT_EQ(calls, 0);
    runningScene()->addChild(loose);
    // One call, not a burst: the half second outside the scene is not caught up.
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, CleanupUnschedulesEverything) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "a");
    node->scheduleOnce([&](float) { ++calls; }, 1, "b");
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("a"));
    EXPECT_FALSE(node->isScheduled("b"));
    // Long enough for "a" to run in many frames and for "b" to reach its 1 s delay, had either
    // survived the removal.
    advance(2.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistrationBeforeTimers) {
    struct Probe : Node {
        std::vector<std::string>* journal;
        std::string label;
        void update(float) override { journal->push_back(label); }
    };
    std::vector<std::string> journal;
    auto make = [&](const char* label) {
        auto* p = new Probe();
        p->journal = &journal;
        p->label = label;
        p->autorelease();
        runningScene()->addChild(p);
        return p;
    };
    Probe* late = make("late");
    Probe* early = make("early");
    Probe* second = make("second");
    // Scheduled before any update is registered, yet expected last, so the order cannot come from
    // registration alone. Among updates the lower priority goes first, and the two at 5 keep their
    // registration order.
    node->schedule([&](float) { journal.push_back("timer"); }, "t");
    late->scheduleUpdateWithPriority(5);
    early->scheduleUpdateWithPriority(-1);
    second->scheduleUpdateWithPriority(5);
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "late", "second", "timer"}));
}

TEST_F(SchedulerTest, TimerOfAPlainObjectWorksByAddress) {
    struct Pool {
        int drained = 0;
    } pool;
    // The address of `pool` is the timer's target, so the same address must be given to query or
    // remove it. The callback refers to a local and has to be unscheduled before that goes.
    scheduler()->schedule([&](float) { ++pool.drained; }, &pool, 0, false, "recv_data_dispose");
    EXPECT_TRUE(scheduler()->isScheduled("recv_data_dispose", &pool));
    advance(0.1f);
    EXPECT_EQ(pool.drained, 6);
    scheduler()->unschedule("recv_data_dispose", &pool);
    step();
    EXPECT_EQ(pool.drained, 6);
}

TEST_F(SchedulerTest, NodeReleasedByItsOwnTimerStaysAliveForTheCall) {
    struct Watched : Node {
        bool* destroyed;
        ~Watched() override { *destroyed = true; }
    };
    bool destroyed = false;
    auto* watched = new Watched();
    watched->destroyed = &destroyed;
    runningScene()->addChild(watched);
    watched->release();  // the scene holds the only reference
    watched->scheduleOnce(
        [&](float) {
            // Gives up the scene's reference in the middle of the call. The node must outlast the
            // callback, which still uses it, and be gone by the end of the step.
            watched->removeFromParent();
            EXPECT_FALSE(destroyed);
            watched->setName("still usable");
        },
        0, "drop");
    step();
    EXPECT_TRUE(destroyed);
}

TEST_F(SchedulerTest, ReplacingACallbackWhileItRunsKeepsTheRunningOneAlive) {
    struct Captured {
        std::shared_ptr<int> value = std::make_shared<int>(7);
    } captured;
    int seen = 0;
    // `captured` is copied into the closure while the rest is held by reference, so reading the
    // value after the replacement goes through the closure's own storage.
    node->schedule(
        [&, captured](float) {
            node->schedule([](float) {}, "k");  // destroys the stored copy of this callback
            seen = *captured.value;             // captures must still be valid
        },
        "k");
    step();
    EXPECT_EQ(seen, 7);
}

}  // namespace
}  // namespace engine
