// Functions posted from other threads run on the main thread in the next step.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "GameTest.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

namespace engine {
namespace {

using testing::GameTest;

// Worker threads queue lambdas through the scheduler, and the test thread runs them by calling
// step(). The first test joins its worker before stepping, so it can check the count and order
// exactly. The second keeps stepping while the worker is still posting, so it checks the final
// total alone.
class ThreadTest : public GameTest {};

TEST_F(ThreadTest, FunctionPostedFromAnotherThreadRunsInTheNextStepOnTheMainThread) {
    director()->runWithScene(Scene::create());
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;  // main thread only
    std::atomic<bool> posted{false};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            director()->getScheduler()->performFunctionInMainThread([&, i] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                ran.push_back(i);
            });
        }
        posted = true;
    });
    worker.join();
    ASSERT_TRUE(posted);
    EXPECT_TRUE(ran.empty());
    step();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i) << "posting order is kept";
}

TEST_F(ThreadTest, PostingWhileFramesRunNeverLosesAFunction) {
    director()->runWithScene(Scene::create());
    int ran = 0;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 2000; ++i) director()->getScheduler()->performFunctionInMainThread([&] { ++ran; });
        done = true;
    });
    while (!done) step();
    worker.join();
    // A function posted after the loop's last step but before done was seen is still queued here,
    // so one more step is needed to reach 2000.
    step();
    EXPECT_EQ(ran, 2000);
}

}  // namespace
}  // namespace engine
