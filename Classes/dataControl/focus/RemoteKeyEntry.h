#pragma once
// The road of a remote key from the host to the engine. The host calls onKey on one of its own
// threads for every key down and up of the remote control; onKey maps the Android key code to
// the engine's key code and posts the key to the main thread, where sendKeyEvent dispatches it
// to the keyboard listeners (the key handlers among them) in the next frame, after that frame's
// timers. Keys are handled in the order they arrived.
//
//   BACK 4 -> KEY_BACK, digits 7..16 -> KEY_0..KEY_9, D-pad 19..22 -> up, down, left, right,
//   centre 23 and ENTER 66 -> KEY_ENTER; every other code is ignored.

#include "JniExport.h"
#include "host/Jni.h"
#include "input/KeyCode.h"

// The host activity's native key entry: keyCode is an Android key code, pressed non-zero for a
// key down. Returns 1 in every case, mapped key or not. Safe on any thread: it only posts.
int onKey(int keyCode, int pressed);

// The same entry under the name the host activity's native method binds to.
extern "C" engine::jint JNI_FUNCTION(AppActivity, onKey)(engine::JNIEnv* env, engine::jobject activity,
                                                         engine::jint keyCode, engine::jint pressed);

// The engine key code of an Android key code, or KEY_NONE for a key the game does not take.
engine::KeyCode mapAndroidKeyCode(int keyCode);

// Dispatches a key event through the director's event dispatcher at once. Main thread only.
void sendKeyEvent(engine::KeyCode code, bool pressed);
