#pragma once
// The animated focus look of the hall's buttons: while such a button has the focus it shows a
// looping skeletal animation ("vexo_action/NAME/NAME.ExportJson") in place of its pictures, which
// become a fully transparent texture of the button's size (one shared texture per size, kept in
// the texture cache under "lucency_W_H"). The animation is added when the button gains the focus,
// through the got-focus callback of a FocusSpecialDispose; the screen takes it away again in its
// own lost-focus callback.
//
// A plain object owned by the screen that uses it; the focus handler it registers with is not
// owned. The callbacks it registers do not refer back to it, so it may go before the handler.
// Main thread only.
//
//   ButtonAnimation animation(&hallFocus);
//   animation.addButtonAnimation(roomButton, "hall/room_1.png", "room1");

#include <string>

class FocusSpecialDispose;

namespace engine {
class Button;
}

class ButtonAnimation {
public:
    explicit ButtonAnimation(FocusSpecialDispose* focusHandler) : focusHandler(focusHandler) {}
    ButtonAnimation(const ButtonAnimation&) = delete;
    ButtonAnimation& operator=(const ButtonAnimation&) = delete;

    // imagePath is the button's picture (it gives the size); animationName names the animation
    // file and the armature in it. A picture of no size is logged and leaves the button as it is.
    void addButtonAnimation(engine::Button* button, const char* imagePath, const char* animationName);

    // What the got-focus callback does: the transparent pictures and the animation child
    // "_animation", playing its first movement.
    static void btn_got_focus(engine::Button* button, const std::string& animationName);

private:
    FocusSpecialDispose* focusHandler;
};
