#pragma once
// The preloading screen: a progress bar that a small fire burns along while the data tables load
// on the worker thread "Resource Load", one task every 100 ms. The shown progress follows the
// finished tasks at most 1 % per step, so it never jumps; when it is full the screen loads the
// table's animation and card sheets and hands over to the login without a transition. start()
// begins the loading once the owner allows it (the update screen, after its panel has gone), and
// the loading itself waits until the scene has entered.
//
// The worker runs only the tasks; it touches no node. The tasks and the count of finished ones
// are shared with it (the count is atomic: release on increment, acquire on read), so the worker
// never reaches into a destroyed screen. Everything else is main thread only.
//
// Subclasses may replace initBackground (builds the screen, returns an optional loading bar),
// _addTask (fills the task list), otherUpdate (the per-frame drawing) and _completeTask (what
// happens at full progress).

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "Bight.h"
#include "scene/Layer.h"
#include "scene/Node.h"

namespace engine {
class LoadingBar;
class Scene;
}  // namespace engine

class PreloadLayer : public engine::Layer {
public:
    static constexpr int kStencilTag = 100;
    static constexpr int kFireTag = 101;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(PreloadLayer)

    bool init() override;
    // Lets the loading begin (in the first frame the scene runs without a transition).
    void start();
    void stateDetection(float dt);
    // One progress step; returns the shown progress (0 to 1).
    float getSchedule();
    void update(float dt) override;

    float shownProgress() const { return shown_; }
    int completedTasks() const { return shared_->completed.load(std::memory_order_acquire); }
    int totalTasks() const { return total_; }
    // The worker has been started (it may have finished).
    bool isLoading() const { return loading_; }
    const Bight& firePath() const { return firePath_; }
    // The worker's pause before each task (100 ms), for every screen started afterwards; tests
    // shorten it.
    static void setTaskPause(int milliseconds);

protected:
    PreloadLayer() = default;
    const char* typeName() const override { return "PreloadLayer"; }

    virtual engine::LoadingBar* initBackground();
    virtual void _addTask();
    virtual void otherUpdate();
    virtual void _completeTask();

    std::vector<std::function<void()>>& tasks() { return shared_->tasks; }

private:
    struct Shared {
        std::vector<std::function<void()>> tasks;
        std::atomic<int> completed{0};
    };
    static void runTasks(std::shared_ptr<Shared> shared, int pauseMs);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    engine::LoadingBar* loadingBar_ = nullptr;
    int total_ = 0;
    float shown_ = 0;
    bool loading_ = false;
    Bight firePath_;
};
