/*
 * Runs a scene change as two overlapping halves. Control goes from onEnter(), which starts the out
 * half and a timer, through timerInScene(), which starts the in half, to endNotification(), which
 * finishes once both halves have reported. The same flags decide what draw() shows and tell
 * onExit() whether the change was cut short.
 */
#include "qxTransitionScene.h"

#include "SceneDiamondsIn.h"
#include "SceneFadeOut.h"
#include "base/Log.h"
#include "qpkConfiguration.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

qxTransitionScene* qxTransitionScene::create(SceneOutChange* out, SceneInChange* in, engine::Scene* scene) {
    return create(out, in, 1.0f, scene);
}

qxTransitionScene* qxTransitionScene::create(SceneOutChange* out, SceneInChange* in, float factor,
                                             engine::Scene* scene) {
    if (!out || !in) {
        ENGINE_LOGE("qxTransitionScene: a half is missing");
        return nullptr;
    }
    auto* t = new qxTransitionScene();
    // The end comes from the two halves' reports, so the base is given a duration of 0.
    if (!t->initWithDuration(0, scene)) {
        // Neither half is stored yet, so the destructor finds two null pointers and releases
        // nothing.
        t->release();
        return nullptr;
    }
    out->retain();
    in->retain();
    t->outChange = out;
    t->inChange = in;
    out->setScene(t->outScene_);
    in->setScene(t->inScene_);
    // The callbacks capture a plain pointer. A retained one would form a cycle, since the
    // transition already holds both halves; the destructor clears them instead.
    out->endCallback = [t](engine::Scene* s) { t->endNotification(s, 0); };
    in->endCallback = [t](engine::Scene* s) { t->endNotification(s, 1); };
    t->inDelay = sceneChangeSeconds(out->getDuration() * factor);
    t->autorelease();
    return t;
}

qxTransitionScene* qxTransitionScene::createStandard(engine::Scene* scene) {
    const qpkConfiguration* c = qpkConfiguration::getInstance();
    return create(SceneFadeOut::create(c->outTime), SceneDiamondsIn::create(c->inTime, c->gridWidth, c->gridHeight),
                  scene);
}

qxTransitionScene* qxTransitionScene::createTowardsHall(engine::Scene* scene) {
    const qpkConfiguration* c = qpkConfiguration::getInstance();
    return create(SceneFadeOut::create(c->outTime),
                  SceneDiamondsReverseIn::create(c->inTime, c->gridWidth, c->gridHeight), scene);
}

qxTransitionScene::~qxTransitionScene() {
    // The halves may outlive the transition in someone else's hands: they must not call it.
    for (SceneChange* half : {static_cast<SceneChange*>(outChange), static_cast<SceneChange*>(inChange)}) {
        if (!half) continue;
        half->endCallback = nullptr;
        half->release();
    }
}

void qxTransitionScene::onEnter() {
    engine::TransitionScene::onEnter();
    scheduleOnce([this](float) { timerInScene(); }, inDelay, inTimerKey);
    outChange->StartChange();
}

void qxTransitionScene::takeOutScene(engine::Scene* running) {
    // Once the transition is running its out half is already at work on the old scene, so a swap
    // is refused, as is a scene that already has a role here.
    if (!running || running == outScene_ || running == inScene_ || isRunning()) return;
    // The new scene is retained before the old one is released, so outScene_ holds exactly one
    // reference throughout.
    running->retain();
    outScene_->release();
    outScene_ = running;
    outChange->setScene(running);
}

void qxTransitionScene::stopHalves() {
    // The timer goes first: left pending, it could start the in half after both had been stopped.
    unschedule(inTimerKey);
    if (outChange->isRunning()) outChange->cancelChange();
    if (inChange->isRunning()) inChange->cancelChange();
}

void qxTransitionScene::onExitTransitionDidStart() {
    engine::TransitionScene::onExitTransitionDidStart();
    stopHalves();
}

void qxTransitionScene::onExit() {
    stopHalves();
    const bool cutShort = !(outEnded && inEnded);
    engine::TransitionScene::onExit();
    engine::Director* director = engine::Director::getInstance();
    // The in scene is exited by hand only if it is still running and the director neither shows it
    // nor is about to; otherwise a scene still in use would be torn down.
    if (cutShort && inScene_->isRunning() && inScene_ != director->getRunningScene() &&
        inScene_ != director->getNextScene()) {
        inScene_->onExit();
        inScene_->cleanup();
    }
}

void qxTransitionScene::timerInScene() {
    inChange->StartChange();
    inStarted = true;
}

void qxTransitionScene::draw(engine::DrawList& list, const engine::AffineTransform& transform) {
    engine::Node::draw(list, transform);
    if (inStarted) inScene_->visit(list, transform);
    if (!outEnded) outScene_->visit(list, transform);
}

void qxTransitionScene::endNotification(engine::Scene*, int index) {
    if (index == 0) outEnded = true;
    if (index == 1) inEnded = true;
    // Either half may end last, for example when a short in half overlaps a long out half, so each
    // report checks both flags.
    if (outEnded && inEnded) finish();
}
