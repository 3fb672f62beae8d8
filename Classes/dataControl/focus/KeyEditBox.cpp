/*
 * Sends edit boxes down a path of their own, where a press is remembered and the release on the
 * same box opens the keyboard, and leaves other nodes to FocusButton.
 */
#include "KeyEditBox.h"

#include "ui/EditBox.h"

KeyEditBox::~KeyEditBox() { setPressedEditBox(nullptr); }

void KeyEditBox::setPressedEditBox(engine::EditBox* box) {
    if (box) box->retain();
    if (pressedEditBox) pressedEditBox->release();
    pressedEditBox = box;
}

void KeyEditBox::onNodeEvent(engine::Node* node, KEY_TYPE type) {
    auto* box = dynamic_cast<engine::EditBox*>(node);
    if (!box) {
        // An event on another node drops the pending press, so a later release on the box opens
        // nothing.
        setPressedEditBox(nullptr);
        FocusButton::onNodeEvent(node, type);
        return;
    }
    if (type == KEY_PRESS) {
        setPressedEditBox(box);
        return;
    }
    const bool tapped = box == pressedEditBox;
    setPressedEditBox(nullptr);
    if (tapped) box->openKeyboard();
}
