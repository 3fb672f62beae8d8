/*
 * Dims the screen, plays the busy animation and switches the engine's event dispatcher off while
 * shown. The three ways off the screen all end in releaseInput, and holdingInput makes sure only
 * the first of them switches input back on.
 */
#include "BusyOverlay.h"

#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"

BusyOverlay::~BusyOverlay() { releaseInput(); }

bool BusyOverlay::init() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(engine::Color4B(0, 0, 0, darkness), window.width, window.height)) return false;

    auto* data = engine::ArmatureDataManager::getInstance();
    data->addArmatureFileInfo(animationFile);
    if (engine::Armature* busy = engine::Armature::create(animationName)) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        busy->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
        busy->getAnimation()->playWithIndex(0);
        addChild(busy);
    } else {
        ENGINE_LOGE("BusyOverlay: no animation %s", animationName);
    }
    // Runs whether or not the armature was made, to pair with the registration above.
    data->removeArmatureFileInfo(animationFile);
    return true;
}

void BusyOverlay::onEnter() {
    engine::LayerColor::onEnter();
    // Entering again without a release in between must not take a second count, since only one is
    // given back.
    if (!holdingInput) {
        holdingInput = true;
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
    }
}

void BusyOverlay::onExitTransitionDidStart() {
    engine::LayerColor::onExitTransitionDidStart();
    releaseInput();
}

void BusyOverlay::onExit() {
    engine::LayerColor::onExit();
    releaseInput();
}

void BusyOverlay::releaseInput() {
    if (!holdingInput) return;
    // Cleared first, so the onExit that follows onExitTransitionDidStart finds nothing left to
    // release.
    holdingInput = false;
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}
