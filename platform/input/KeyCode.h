#pragma once
// The keyboard key codes that reach keyboard listeners. The numbers are fixed: the host maps the
// remote control's Android key codes onto them (BACK 4 -> KEY_BACK, digits 7..16 -> KEY_0..KEY_9,
// D-pad 19..22 -> the arrows, centre 23 and ENTER 66 -> KEY_ENTER), and the D-pad and keypad codes
// below arrive through the engine's own input path. Any other number may travel as a KeyCode;
// listeners ignore what they do not know.

namespace engine {

enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,  // also Escape on a keyboard
    KEY_ESCAPE = 6,
    KEY_LEFT_ARROW = 23,
    KEY_RIGHT_ARROW = 24,
    KEY_UP_ARROW = 25,
    KEY_DOWN_ARROW = 26,
    KEY_KP_ENTER = 32,
    KEY_0 = 73,
    KEY_1 = 74,
    KEY_2 = 75,
    KEY_3 = 76,
    KEY_4 = 77,
    KEY_5 = 78,
    KEY_6 = 79,
    KEY_7 = 80,
    KEY_8 = 81,
    KEY_9 = 82,
    KEY_DPAD_LEFT = 156,
    KEY_DPAD_RIGHT = 157,
    KEY_DPAD_UP = 158,
    KEY_DPAD_DOWN = 159,
    KEY_DPAD_CENTER = 160,
    KEY_ENTER = 161,  // OK on the remote
};

inline int toInt(KeyCode code) { return static_cast<int>(code); }

// KEY_0 + digit for 0..9, KEY_NONE otherwise.
inline KeyCode digitKey(int digit) {
    return digit >= 0 && digit <= 9 ? static_cast<KeyCode>(toInt(KeyCode::KEY_0) + digit) : KeyCode::KEY_NONE;
}

}  // namespace engine
