/*
 * Lets the base layer's exit step run first, then silences music and effects.
 */
#include "SoundManage.h"

#include "audio/SimpleAudioEngine.h"

void SoundManage::onExitTransitionDidStart() {
    RegistLayer::onExitTransitionDidStart();
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    audio->stopBackgroundMusic(false);
    audio->stopAllEffects();
}
