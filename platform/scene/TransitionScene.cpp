/*
 * Runs two scenes that are held by reference and are not children of the transition, so enter,
 * exit, cleanup and drawing are passed on to them by hand. initWithDuration() has to succeed
 * first, because those methods use both scenes without a null check.
 */
#include "scene/TransitionScene.h"

#include <cmath>

#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    auto* t = new TransitionScene();
    if (!t->initWithDuration(duration, scene)) {
        t->release();
        return nullptr;
    }
    // Set only here. A subclass leaves it false and calls finish() from its own actions.
    t->finishAfterDuration_ = true;
    t->autorelease();
    return t;
}

TransitionScene::~TransitionScene() {
    // Both are still null when initWithDuration() failed and create() releases the object.
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        ENGINE_LOGE("TransitionScene: the in scene is null");
        return false;
    }
    if (!Scene::init()) return false;
    Scene* running = Director::getInstance()->getRunningScene();
    if (scene == running) {
        ENGINE_LOGE("TransitionScene: the in scene is the running scene");
        return false;
    }
    // A negative, infinite or NaN duration becomes 0, so the transition finishes without a wait.
    duration_ = std::isfinite(duration) && duration > 0 ? duration : 0;
    scene->retain();
    inScene_ = scene;
    // With no running scene an empty one stands in, which spares the other methods a null check.
    outScene_ = running ? running : Scene::create();
    outScene_->retain();
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    getEventDispatcher()->setEnabled(false);
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    if (finishAfterDuration_)
        runAction(Sequence::create(DelayTime::create(duration_), CallFunc::create([this] { finish(); })));
}

// Only the out scene is exited; the in scene was entered in onEnter() and goes on running.
void TransitionScene::onExit() {
    Scene::onExit();
    getEventDispatcher()->setEnabled(true);
    outScene_->onExit();
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    outScene_->cleanup();
}

void TransitionScene::hideOutShowIn() {
    inScene_->setVisible(true);
    outScene_->setVisible(false);
}

// Puts both scenes back to position zero, scale 1 and rotation 0, whatever a subclass animated.
void TransitionScene::finish() {
    inScene_->setVisible(true);
    inScene_->setPosition(Vec2::ZERO);
    inScene_->setScale(1);
    inScene_->setRotation(0);
    outScene_->setVisible(false);
    outScene_->setPosition(Vec2::ZERO);
    outScene_->setScale(1);
    outScene_->setRotation(0);
    Director::getInstance()->replaceScene(inScene_);
}

void TransitionScene::draw(DrawList& list, const AffineTransform& transform) {
    Node::draw(list, transform);
    Scene* first = isInSceneOnTop() ? outScene_ : inScene_;
    Scene* second = isInSceneOnTop() ? inScene_ : outScene_;
    first->visit(list, transform);
    second->visit(list, transform);
}

}  // namespace engine
