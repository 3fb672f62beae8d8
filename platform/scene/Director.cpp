/*
 * Runs one frame at a time: step advances actions, timers and queued main-thread work and then
 * switches scenes, while drawScene fills a draw list from the running scene. replaceScene only
 * records the next scene, so the switch waits for the point in step where those updates are done.
 * runningScene_ and nextScene_ each hold a reference to their scene, and setNextScene moves the
 * pending one across. reset takes everything down so that the same instance can start again.
 */
#include "scene/Director.h"

#include <cmath>

#include "actions/ActionManager.h"
#include "base/Log.h"
#include "base/MainThreadQueue.h"
#include "base/NotificationCenter.h"
#include "base/Ref.h"
#include "input/EventDispatcher.h"
#include "renderer/TextureCache.h"
#include "scene/DrawList.h"
#include "scene/GLView.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "scene/TransitionScene.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes held by other process-wide objects may outlive static destruction.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(new Scheduler()), actionManager_(new ActionManager()), eventDispatcher_(new EventDispatcher()) {}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        ENGINE_LOGE("Director::runWithScene: the scene is null");
        return;
    }
    if (runningScene_) {
        ENGINE_LOGE("Director::runWithScene: a scene runs already; replacing it instead");
        replaceScene(scene);
        return;
    }
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
    // A transition gets no finish call here, nor does a scene that stopped being the running one
    // during its own onEnter.
    if (!scene->isTransition() && runningScene_ == scene) scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENGINE_LOGE("Director::replaceScene: the scene is null");
        return;
    }
    if (scene == runningScene_) {
        ENGINE_LOGE("Director::replaceScene: the scene is running already");
        return;
    }
    scene->retain();
    // The last call before a switch wins: an earlier pending scene is let go without having
    // entered. The retain above comes first so that naming the pending scene again cannot destroy
    // it.
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

bool Director::isRunningSceneTransition() const { return runningScene_ && runningScene_->isTransition(); }

void Director::setNextScene() {
    Scene* next = nextScene_;
    // Cleared before any callback runs, so a replaceScene made from onExit or onEnter is kept for
    // the next step instead of being overwritten.
    nextScene_ = nullptr;
    Scene* old = runningScene_;
    auto* oldTransition = dynamic_cast<TransitionScene*>(old);
    auto* nextTransition = dynamic_cast<TransitionScene*>(next);
    bool nextIsTransition = next->isTransition();

    // A transition from the old scene takes the old scene over and tells it when it is gone.
    bool handedOver = nextTransition && nextTransition->getOutScene() == old;
    if (old && !handedOver) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        // A transition cut short by another scene leaves its in scene behind: stop it too.
        if (oldTransition && oldTransition->getInScene() != next) {
            Scene* in = oldTransition->getInScene();
            if (in && in->isRunning()) {
                in->onExit();
                in->cleanup();
            }
        }
    }
    runningScene_ = next;  // the reference taken by replaceScene passes to runningScene_
    // A scene that is running already, such as the in scene of a transition that has ended, takes
    // over without entering a second time.
    if (!next->isRunning()) {
        next->onEnter();
        if (!nextIsTransition && runningScene_ == next) next->onEnterTransitionDidFinish();
    }
    // Released last, so the old scene is alive through all the calls above.
    if (old) old->release();
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const {
    if (!view_) return Size::ZERO;
    // Without a design resolution one point is one frame pixel, so the frame's size serves.
    return view_->hasDesignResolution() ? view_->getDesignResolutionSize() : view_->getFrameSize();
}

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

void Director::setAnimationInterval(double seconds) {
    // The negated comparison refuses NaN along with zero and negative values; isfinite adds
    // infinity.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        ENGINE_LOGE("Director: animation interval %g refused", seconds);
        return;
    }
    animationInterval_ = seconds;
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
    if (animating_) return;
    animating_ = true;
    // Time spent in the background is not game time.
    nextDeltaZero_ = true;
}

void Director::step(float dt) {
    if (!animating_) return;
    if (inStep_) {
        ENGINE_LOGE("Director::step called from inside a step; ignored");
        return;
    }
    // The first step after startAnimation runs with no elapsed time: after a 30 second pause, a dt
    // of 30 would throw actions and timers far ahead.
    if (nextDeltaZero_) {
        dt = 0;
        nextDeltaZero_ = false;
    }
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    deltaTime_ = dt;
    inStep_ = true;
    // Actions go first, so timers and queued work see this frame's positions. The scene switch
    // follows all three, so a replaceScene made by one of them takes effect in the same step.
    actionManager_->update(dt);
    scheduler_->update(dt);
    MainThreadQueue::getInstance()->drain();
    if (nextScene_) setNextScene();
    inStep_ = false;
    // Cleared at the end, so objects autoreleased during the step, the scene switch included, stay
    // usable until it is over.
    AutoreleasePool::getInstance()->clear();
    ++totalFrames_;
}

void Director::drawScene(DrawList& list) {
    // Cleared even when no scene runs, so the caller does not draw the previous frame's commands
    // again.
    list.clear();
    if (!runningScene_) return;
    runningScene_->visit(list, AffineTransform::IDENTITY);
    list.sortByGlobalZOrder();
}

void Director::reset() {
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (Scene* scene = runningScene_) {
        // Cleared before the callbacks, so code run by the exit finds no running scene.
        runningScene_ = nullptr;
        if (scene->isRunning()) {
            scene->onExitTransitionDidStart();
            scene->onExit();
        }
        scene->cleanup();
        scene->release();
    }
    MainThreadQueue::getInstance()->clear();
    NotificationCenter::getInstance()->removeAllObservers();
    // The managers are emptied and not replaced, so pointers to them held elsewhere stay good.
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    // Releasing the pool may destroy nodes whose destructors stop what is left of them.
    AutoreleasePool::getInstance()->clear();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->resetEnabled();
    setOpenGLView(nullptr);
    // Catches what the calls since the last clearing may have put into the pool.
    AutoreleasePool::getInstance()->clear();
    animationInterval_ = 1.0 / 60;
    animating_ = true;
    nextDeltaZero_ = false;
    ended_ = false;
    inStep_ = false;
    deltaTime_ = 0;
    totalFrames_ = 0;
}

}  // namespace engine
