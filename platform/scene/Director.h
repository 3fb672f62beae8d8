#pragma once
// The frame loop's owner: the running scene, the scheduler, the action manager, the event
// dispatcher and the view. The host (the desktop program, or a test) drives frames by calling
// step(dt); nothing here reads a clock. One process-wide instance, never destroyed. Main thread
// only.
//
// One step(dt), in this order:
//   1. actions, then per-node updates;
//   2. timers in order of registration (keyed callbacks included);
//   3. the functions other threads posted to the main thread (MainThreadQueue);
//   4. a scene replacement asked for before or during the step;
//   5. the autorelease pool.
// While the animation is stopped (the application is in the background) step does nothing; the
// first step after startAnimation counts as zero time.
//
//   Director::getInstance()->replaceScene(HallScene::createScene());  // shown after this step

#include "base/Types.h"

namespace engine {

class ActionManager;
class DrawList;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;
class TextureCache;

class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
    // The process-wide texture cache (TextureCache::getInstance()).
    TextureCache* getTextureCache() const;

    // Runs the first scene at once (onEnter and, unless it is a transition, the end of its
    // enter). With a scene already running it behaves as replaceScene.
    void runWithScene(Scene* scene);
    // Replaces the running scene after the current step (or the next one when called between
    // steps). A second call before that replaces the request; the earlier scene is never shown.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    // The scene waiting to replace the running one, or nullptr.
    Scene* getNextScene() const { return nextScene_; }
    // Whether the running scene is a transition (any TransitionScene).
    bool isRunningSceneTransition() const;

    // The view, or nullptr until the host or the application sets one (retained).
    GLView* getOpenGLView() const { return view_; }
    void setOpenGLView(GLView* view);
    // The design size when one is set, else the frame size; zero without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // Asks the host loop to stop; the host reads isEnded() after each step.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

    void step(float dt);
    float getDeltaTime() const { return deltaTime_; }
    unsigned long long getTotalFrames() const { return totalFrames_; }
    bool isInStep() const { return inStep_; }

    // The running scene's drawing order for this frame.
    void drawScene(DrawList& list);

    // For tests: drops the running and pending scenes, every timer, action, listener, observer and
    // queued function, the view, and the input switch's count; the frame settings go back to their
    // defaults. Process-wide services that scheduled timers must schedule them again.
    void reset();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

private:
    Director();
    ~Director() = default;
    void setNextScene();

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    GLView* view_ = nullptr;
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool nextDeltaZero_ = false;
    bool ended_ = false;
    bool inStep_ = false;
    float deltaTime_ = 0;
    unsigned long long totalFrames_ = 0;
};

}  // namespace engine
