#include "ui/TextInput.h"

#include "base/Ref.h"
#include "base/Utf8.h"
#include "ui/EditBox.h"

namespace engine {

TextInput* TextInput::getInstance() {
    static TextInput* instance = new TextInput();  // lives to the end of the process
    return instance;
}

void TextInput::open(EditBox* box) {
    if (!box || box == box_) return;
    if (box_) close(false);
    box->retain();
    box_ = box;
    ++openCount_;
    if (EditBoxDelegate* d = box->getDelegate()) d->editBoxEditingDidBegin(box);
}

// The delegate may close the input from inside a report; the guard keeps the box alive until the
// box's own call returns.
void TextInput::type(const std::string& text) {
    if (!box_) return;
    RefGuard alive(box_);
    box_->replaceTextFromInput(box_->getText() + text);
}

void TextInput::backspace() {
    if (!box_) return;
    const std::string& text = box_->getText();
    const size_t length = utf8Length(text);
    if (length == 0) return;
    RefGuard alive(box_);
    box_->replaceTextFromInput(utf8Prefix(text, length - 1));
}

void TextInput::setText(const std::string& text) {
    if (!box_) return;
    RefGuard alive(box_);
    box_->replaceTextFromInput(text);
}

void TextInput::confirm() { close(true); }

void TextInput::dismiss() { close(false); }

void TextInput::close(bool returnKey) {
    EditBox* box = box_;
    if (!box) return;
    box_ = nullptr;  // closed before the reports, so a delegate may open the input again
    if (EditBoxDelegate* d = box->getDelegate()) d->editBoxEditingDidEnd(box);
    if (returnKey) {
        if (EditBoxDelegate* d = box->getDelegate()) d->editBoxReturn(box);
    }
    box->release();
}

void TextInput::reset() {
    if (box_) box_->release();
    box_ = nullptr;
    openCount_ = 0;
}

}  // namespace engine
