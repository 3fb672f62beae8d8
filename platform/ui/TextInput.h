#pragma once
// The system text input: on the device, the host's on-screen keyboard; here a process-wide fake
// that tests and the desktop host type into. It edits one box at a time (opening it for another
// box closes it for the first) and holds a reference on that box while open.
//
// Reports, in order: editingDidBegin when it opens; textChanged after each change that alters
// the text (typing stops at the box's maximum length in characters); on confirm() (the return
// key) editingDidEnd then editBoxReturn; on dismiss() editingDidEnd alone. A delegate may close
// the input or open it for another box from inside a report. The typed text is never logged.
// Main thread only.
//
//   phone->openKeyboard();
//   auto* input = TextInput::getInstance();
//   input->type("13800138000");
//   input->confirm();

#include <string>

namespace engine {

class EditBox;

class TextInput {
public:
    static TextInput* getInstance();

    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    bool isOpen() const { return box_ != nullptr; }
    // The box being edited, or null.
    EditBox* getEditBox() const { return box_; }

    // Called by EditBox::openKeyboard. Opening for the box already open does nothing.
    void open(EditBox* box);

    // Adds text at the end of the box's text. Ignored while closed.
    void type(const std::string& text);
    // Removes the last character.
    void backspace();
    // Replaces the whole text, as a keyboard with its own text field hands it back.
    void setText(const std::string& text);
    // The return key: closes with editingDidEnd and editBoxReturn.
    void confirm();
    // Closes without the return key: editingDidEnd only.
    void dismiss();
    // Closes without any report (a fresh start for tests).
    void reset();

    // How many times the input was opened since the last reset; lets tests see that a press
    // opened it even after it was closed again.
    int getOpenCount() const { return openCount_; }

private:
    TextInput() = default;
    void close(bool returnKey);

    EditBox* box_ = nullptr;  // retained while open
    int openCount_ = 0;
};

}  // namespace engine
