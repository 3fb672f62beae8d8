/*
 * Queues the table parsers, runs them on a worker and turns the finished count into the moving bar
 * and flame. init builds the nodes and fills the list; start then schedules a check that waits for
 * the scene to run, and that check launches the worker and the per-frame update. While loading,
 * the two threads meet in the finished count: runTasks raises it, getSchedule eases shown_ towards
 * it, and shown_ places both the clip window and the flame. At full progress update stops itself
 * and calls _completeTask.
 */
#include "PreloadLayer.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "AchievementFactory.h"
#include "GameAction.h"
#include "GameCache.h"
#include "Login.h"
#include "base/Log.h"
#include "host/HostBridge.h"
#include "parseJsonData.h"
#include "scene/ClippingNode.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/LoadingBar.h"

namespace {

constexpr float kMaxStep = 0.01f;
constexpr float kBarY = 150;
constexpr float kBarX = 207;
// Linux accepts thread names of at most 15 characters; this one has 13, and a longer one would
// make pthread_setname_np fail.
constexpr const char* kWorkerName = "Resource Load";
std::atomic<int> taskPauseMs{100};

}  // namespace

engine::Scene* PreloadLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // Must be a direct child: stateDetection compares the running scene with getParent(), so under
    // another node the loading would never begin.
    if (PreloadLayer* layer = PreloadLayer::create()) scene->addChild(layer);
    return scene;
}

bool PreloadLayer::init() {
    if (!engine::Layer::init()) return false;
    loadingBar_ = initBackground();
    _addTask();
    // Counted after _addTask, which a subclass may replace, so a list of another length still ends
    // at exactly 1.
    total_ = static_cast<int>(shared_->tasks.size());
    shared_->completed.store(0, std::memory_order_release);
    return true;
}

engine::LoadingBar* PreloadLayer::initBackground() {
    engine::DrawNode* stencil = engine::DrawNode::create();
    stencil->setTag(kStencilTag);
    addChild(stencil, 0);

    engine::Sprite* background = engine::Sprite::create("loading/load_bj.jpg");
    background->setAnchorPoint(engine::Vec2(0, 0));
    background->setPosition(engine::Vec2(0, 0));
    addChild(background, 0);

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* logo = engine::Sprite::create("loading/LOGO.png");
    logo->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    addChild(logo, 0);

    engine::Sprite* empty = engine::Sprite::create("loading/progress.png");
    empty->setAnchorPoint(engine::Vec2(0, 0.5f));
    empty->setPosition(engine::Vec2(kBarX, kBarY));
    addChild(empty, 0);

    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    engine::Sprite* full = engine::Sprite::create("loading/progress2.png");
    full->setAnchorPoint(engine::Vec2(0, 0.5f));
    full->setPosition(engine::Vec2(kBarX, kBarY));
    clip->addChild(full);
    addChild(clip, 0);

    // The x values rise from point to point, 210 to 997, so the window cut at the flame's x widens
    // with progress; a path turning back would hide part of the bar again.
    const engine::Vec2 path[] = {{210, 160}, {902, 160}, {918, 120}, {930, 114}, {945, 125},
                                 {949, 180}, {963, 194}, {972, 196}, {985, 190}, {997, 177}};
    for (const engine::Vec2& point : path) firePath_.addVec2(point);

    engine::Sprite* fire = engine::Sprite::create("loading/huo.png");
    // The flame stands on the path, which runs along the bar's top edge, so it burns above the
    // bar and never hides what the bar shows.
    fire->setAnchorPoint(engine::Vec2(0.5f, 0));
    fire->setTag(kFireTag);
    fire->setPosition(firePath_.getPercentagePosition(0));
    addChild(fire, 0);
    return nullptr;
}

void PreloadLayer::_addTask() {
    parseJsonData* tables = parseJsonData::GetInstance();
    tasks().push_back([tables] { tables->init(); });
    tasks().push_back([tables] { tables->parse_Hall_Data(); });
    tasks().push_back([tables] { tables->parse_Recharge_Data(); });
    tasks().push_back([tables] { tables->parse_Title_Data(); });
    tasks().push_back([tables] { tables->parse_Head_Data(); });
    tasks().push_back([tables] { tables->parse_effect_Data(); });
    tasks().push_back([tables] { tables->parse_face_effect_Data(); });
    tasks().push_back([tables] { tables->parse_ip_Data(); });
    tasks().push_back([] { AchievementFactory::getInstance()->createAchieves(); });
}

void PreloadLayer::setTaskPause(int milliseconds) { taskPauseMs = milliseconds; }

void PreloadLayer::start() {
    schedule([this](float dt) { stateDetection(dt); }, "PreloadLayer::stateDetection");
}

void PreloadLayer::stateDetection(float) {
    // Loading begins once the scene has entered: not while a transition still shows it.
    if (engine::Director::getInstance()->getRunningScene() != getParent()) return;
    // The key must match the one in start, or the check would go on and launch another worker.
    unschedule("PreloadLayer::stateDetection");
    scheduleUpdate();
    loading_ = true;
    std::thread(runTasks, shared_, taskPauseMs.load()).detach();
}

void PreloadLayer::runTasks(std::shared_ptr<Shared> shared, int pauseMs) {
    pthread_setname_np(pthread_self(), kWorkerName);
    // The tasks may call into the host, which needs the thread attached to its runtime.
    engine::HostBridge::attachCurrentThread(kWorkerName);
    for (const auto& task : shared->tasks) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        task();
        // Raised after the task has returned, so a count of 9 read on the main thread means that
        // what all nine tasks wrote is visible there.
        shared->completed.fetch_add(1, std::memory_order_release);
    }
    engine::HostBridge::detachCurrentThread();
}

float PreloadLayer::getSchedule() {
    const int done = completedTasks();
    // With nine tasks, three finished give 3 / 9 = 0.333; an empty list counts as full instead of
    // dividing by zero.
    const float target = total_ > 0 ? static_cast<float>(done) / static_cast<float>(total_) : 1.0f;
    // Capped by the target itself, so full progress is reached exactly and never passed.
    if (shown_ < target) shown_ = std::min(target, shown_ + kMaxStep);
    return shown_;
}

void PreloadLayer::otherUpdate() {
    // update calls getSchedule again after this, so a frame without a loading bar moves shown_ by
    // up to 0.02, and a full run takes about 50 frames or more.
    getSchedule();
    const engine::Vec2 point = firePath_.getPercentagePosition(shown_);
    if (auto* stencil = dynamic_cast<engine::DrawNode*>(getChildByTag(kStencilTag))) {
        stencil->clear();
        const engine::Vec2 window[] = {{0, 0}, {point.x, 0}, {point.x, 500}, {0, 500}};
        stencil->drawPolygon(window, 4, engine::Color4F::WHITE, 1, engine::Color4F::WHITE);
    }
    if (engine::Node* fire = getChildByTag(kFireTag)) fire->setPosition(point);
}

void PreloadLayer::update(float) {
    otherUpdate();
    // initBackground returns null here, so this part serves a subclass that supplies a bar. It
    // climbs at most 10 points a frame: from 20 with 35 wanted it goes to 30, then 35.
    if (loadingBar_) {
        getSchedule();
        const float wanted = 100 * shown_;
        const float percent = loadingBar_->getPercent();
        if (percent < wanted) loadingBar_->setPercent(percent + std::min(wanted - percent, 10.0f));
    }
    if (getSchedule() >= 1.0f) {
        // Stopped first, so that _completeTask runs once even if the layer lives on for further
        // frames.
        unscheduleUpdate();
        _completeTask();
    }
}

void PreloadLayer::_completeTask() {
    // The table's animation sheets and card sheets, on the main thread before any table opens.
    GameAction::GetInstance()->init();
    GameCache::getInstance()->init();
    engine::Director::getInstance()->replaceScene(Login::createScene());
}
