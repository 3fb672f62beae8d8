/*
 * Carries a remote key from the host's thread to the engine's keyboard dispatch. onKey translates
 * the code on the calling thread and queues a small function, and sendKeyEvent runs later on the
 * main thread, where the dispatcher may be used.
 */
#include "RemoteKeyEntry.h"

#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

using engine::KeyCode;

engine::KeyCode mapAndroidKeyCode(int keyCode) {
    // Digits 0 to 9 are Android 7 to 16 and follow each other in both numberings.
    if (keyCode >= 7 && keyCode <= 16) return engine::digitKey(keyCode - 7);
    // These codes have no common offset to the engine's, so they are matched one by one; unlisted
    // ones become KEY_NONE.
    switch (keyCode) {
        case 4: return KeyCode::KEY_BACK;
        case 19: return KeyCode::KEY_UP_ARROW;
        case 20: return KeyCode::KEY_DOWN_ARROW;
        case 21: return KeyCode::KEY_LEFT_ARROW;
        case 22: return KeyCode::KEY_RIGHT_ARROW;
        case 23:  // D-pad centre
        case 66:  // ENTER
            return KeyCode::KEY_ENTER;
        default: return KeyCode::KEY_NONE;
    }
}

int onKey(int keyCode, int pressed) {
    const KeyCode code = mapAndroidKeyCode(keyCode);
    // Unmapped keys stop here and never reach the main thread.
    if (code == KeyCode::KEY_NONE) return 1;
    const bool down = pressed != 0;
    // The code and the direction are captured by value, because the function runs after this call
    // has returned.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [code, down] { sendKeyEvent(code, down); });
    return 1;
}

extern "C" engine::jint JNI_FUNCTION(AppActivity, onKey)(engine::JNIEnv*, engine::jobject, engine::jint keyCode,
                                                         engine::jint pressed) {
    return onKey(keyCode, pressed);
}

void sendKeyEvent(engine::KeyCode code, bool pressed) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchKeyboardEvent(code, pressed);
}
