// The preloading screen: tasks on the worker, progress that never jumps, and the hand-over to the
// login in the frame the progress is full.
#include <gtest/gtest.h>

#include <algorithm>

#include <atomic>
#include <chrono>
#include <thread>

#include "GameTest.h"
#include "Login.h"
#include "PreloadLayer.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "Wait.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/DrawNode.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/TransitionFade.h"

namespace {

// The screen with tasks that record the thread they ran on instead of the data tables.
class RecordingPreload : public PreloadLayer {
public:
    ENGINE_CREATE_FUNC(RecordingPreload)
    std::thread::id ranOn[3];
    std::atomic<int> ran{0};

protected:
    void _addTask() override {
        for (int i = 0; i < 3; ++i) {
            tasks().push_back([this, i] {
                ranOn[i] = std::this_thread::get_id();
                ran.fetch_add(1);
            });
        }
    }
};

class PreloadTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        PreloadLayer::setTaskPause(0);
        // The login that follows tries a server that is not there; nothing of it is looked at.
        parseJsonData::GetInstance()->serverAddress = "127.0.0.1:1";
    }
    void TearDown() override {
        ReceiveMessagePool::GetInstance()->takeAll();
        QPKClient::GetInstance()->Disconnect();
        GameTest::TearDown();
    }
    // The worker's tasks are done (it runs in real time) before the frames go on.
    static void waitForTasks(const PreloadLayer* layer) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (layer->completedTasks() < layer->totalTasks() && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    }
    bool loginRuns() const {
        engine::Scene* scene = runningScene();
        if (!scene) return false;
        for (engine::Node* child : scene->getChildren()) {
            if (dynamic_cast<Login*>(child)) return true;
        }
        return false;
    }
};

TEST_F(PreloadTest, TasksRunOnTheWorkerAndTheProgressNeverJumps) {
    engine::Scene* scene = engine::Scene::create();
    RecordingPreload* layer = RecordingPreload::create();
    layer->retain();
    scene->addChild(layer);
    director()->runWithScene(scene);
    step();
    EXPECT_FALSE(layer->isLoading()) << "nothing loads before start";
    layer->start();
    step();
    ASSERT_TRUE(layer->isLoading());
    waitForTasks(layer);
    EXPECT_EQ(layer->ran.load(), 3);
    for (const auto& id : layer->ranOn) EXPECT_NE(id, std::this_thread::get_id());

    // The fire's path runs straight along the bar's top edge up to here, then curls past its end.
    constexpr float kStraightPathEndX = 900;
    const engine::Node* bar = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getResourceName() == "loading/progress.png") bar = sprite;
    }
    ASSERT_NE(bar, nullptr);
    float last = 0;
    int frames = 0;
    while (!loginRuns() && frames < 600) {
        const float before = layer->shownProgress();
        step();
        ++frames;
        const float after = layer->shownProgress();
        EXPECT_GE(after, before);
        EXPECT_LE(after - before, 0.02f + 1e-6f) << "frame " << frames;
        last = after;
        // The full bar shows up to the fire and not beyond.
        if (auto* stencil = dynamic_cast<engine::DrawNode*>(layer->getChildByTag(PreloadLayer::kStencilTag))) {
            engine::Node* fire = layer->getChildByTag(PreloadLayer::kFireTag);
            ASSERT_FALSE(stencil->getPrimitives().empty());
            EXPECT_FLOAT_EQ(stencil->getPrimitives().back().points[1].x, fire->getPosition().x);
            // Along the bar the flame burns above it: it hides at most the bar's top edge.
            if (bar && fire->getPositionX() <= kStraightPathEndX) {
                const engine::Rect flame = fire->getBoundingBox(), empty = bar->getBoundingBox();
                const float covered =
                    std::min(flame.getMaxY(), empty.getMaxY()) - std::max(flame.getMinY(), empty.getMinY());
                EXPECT_LE(covered, empty.size.height / 4) << "frame " << frames;
            }
        }
    }
    EXPECT_EQ(last, 1.0f);
    EXPECT_TRUE(loginRuns()) << "the login follows in the frame the progress is full";
    // While the login runs, its waiting overlay shows the busy picture, not a black screen.
    step();
    engine::Node* busy = findByName(Wait::animationName);
    ASSERT_NE(busy, nullptr) << sceneTree();
    engine::DrawList list;
    director()->drawScene(list);
    EXPECT_GE(list.indexOf(busy), 0) << "the busy picture draws nothing";
    EXPECT_GE(frames, 50) << "the fire takes at least 50 frames";
    layer->release();
}

TEST_F(PreloadTest, LoadingWaitsForTheSceneToHaveEntered) {
    engine::Scene* first = engine::Scene::create();
    director()->runWithScene(first);
    step();
    engine::Scene* scene = engine::Scene::create();
    RecordingPreload* layer = RecordingPreload::create();
    layer->retain();
    scene->addChild(layer);
    director()->replaceScene(engine::TransitionFade::create(1.0f, scene));
    step();
    layer->start();
    advance(0.5f);
    EXPECT_FALSE(layer->isLoading()) << "not while the transition runs";
    advance(0.6f);
    step();
    EXPECT_TRUE(layer->isLoading());
    waitForTasks(layer);
    layer->release();
}

TEST_F(PreloadTest, TheNineTasksFillTheDataTables) {
    engine::Scene* scene = PreloadLayer::createScene();
    director()->runWithScene(scene);
    auto* layer = dynamic_cast<PreloadLayer*>(scene->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->totalTasks(), 9);
    layer->start();
    step();
    step();
    waitForTasks(layer);
    EXPECT_EQ(layer->completedTasks(), 9);
    EXPECT_GT(parseJsonData::GetInstance()->hallCount, 0);
}

}  // namespace
