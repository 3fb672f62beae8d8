#pragma once
// The arrow handler of screens with text fields: OK on a focused edit box opens the system text
// input for it, at the key's release (a press and a release on the same box, as a tap). Every
// other node is pressed as by FocusButton. The box of a pending press is retained until its
// release. Main thread only.
//
//   focus.push(phoneBox);
//   focus.push(addressBox);
//   focus.findButtonAndPush(form);

#include "FocusArrowsButton.h"

namespace engine {
class EditBox;
}

class KeyEditBox : public FocusArrowsButton {
public:
    KeyEditBox() = default;
    ~KeyEditBox() override;

    void onNodeEvent(engine::Node* node, KEY_TYPE type) override;

private:
    void setPressedEditBox(engine::EditBox* box);

    engine::EditBox* pressedEditBox = nullptr;  // retained while a press waits for its release
};
