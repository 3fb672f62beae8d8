/*
 * Keeps an edit box's text within its maximum, draws it over a background, and ties the box to the
 * system text input and to a delegate. setText() is the one place that cuts; setMaxLength() and
 * replaceTextFromInput() both go through it, and of these only the latter reports a change. Box
 * and delegate point at each other, so setDelegate() and the two destructors must keep both sides
 * in step. TextInput holds the box being edited, which is why onExit() closes it.
 */
#include "ui/EditBox.h"

#include "scene/DrawList.h"
#include "scene/Label.h"
#include "scene/TextMetric.h"

#include <algorithm>

#include "base/Utf8.h"
#include "ui/TextInput.h"

namespace engine {

EditBoxDelegate::~EditBoxDelegate() {
    // Clears the pointers directly: setDelegate(nullptr) would erase from boxes_ while this loop
    // walks it.
    for (EditBox* box : boxes_) box->delegate_ = nullptr;
}

EditBox* EditBox::create(const Size& size, const std::string& normalBackground, TextureResType type) {
    return create(size, normalBackground, "", "", type);
}

EditBox* EditBox::create(const Size& size, const std::string& normalBackground, const std::string& pressedBackground,
                         const std::string& disabledBackground, TextureResType type) {
    auto* box = new EditBox();
    if (!box->initWithSize(size, normalBackground, pressedBackground, disabledBackground, type)) {
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool EditBox::initWithSize(const Size& size, const std::string& normal, const std::string& pressed,
                           const std::string& disabled, TextureResType type) {
    if (!Widget::init()) return false;
    for (WidgetPicture* p : {&normal_, &pressed_, &disabled_}) p->setScale9Enabled(true);
    normal_.load(normal, type);
    pressed_.load(pressed, type);
    disabled_.load(disabled, type);
    setContentSize(size);
    setTouchEnabled(true);
    return true;
}

EditBox::~EditBox() { setDelegate(nullptr); }

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    // Setting the same delegate again must not add a second entry, so a box is listed at most
    // once.
    if (delegate_ == delegate) return;
    if (delegate_) {
        auto& boxes = delegate_->boxes_;
        boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
    }
    delegate_ = delegate;
    if (delegate_) delegate_->boxes_.push_back(this);
}

void EditBox::setText(const std::string& text) {
    text_ = maxLength_ > 0 ? utf8Prefix(text, static_cast<size_t>(maxLength_)) : text;
}

size_t EditBox::getTextLength() const { return utf8Length(text_); }

std::string EditBox::getDisplayedText() const {
    if (text_.empty()) return placeHolder_;
    // Tested after the empty case, so a password box's placeholder stays readable. "añb" gives
    // three stars although it takes four bytes.
    if (inputFlag_ == InputFlag::PASSWORD) return std::string(getTextLength(), '*');
    return text_;
}

void EditBox::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    // Runs the present text through the cut again; raising the maximum later does not bring cut
    // characters back.
    setText(text_);
}

void EditBox::replaceTextFromInput(const std::string& text) {
    const std::string before = text_;
    setText(text);
    // Compared after the cut: with a maximum of 3 and "abc" in the box, typed "abcd" comes back to
    // "abc" and nothing is reported.
    if (text_ != before && delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::openKeyboard() { TextInput::getInstance()->open(this); }

bool EditBox::isEditing() const { return TextInput::getInstance()->getEditBox() == this; }

const WidgetPicture& EditBox::getBackground() const {
    // Not bright wins over highlighted, but without a disabled picture a highlighted box still
    // shows the pressed one.
    if (!isBright() && !disabled_.empty()) return disabled_;
    if (isHighlighted() && !pressed_.empty()) return pressed_;
    return normal_;
}

void EditBox::onExit() {
    if (isEditing()) TextInput::getInstance()->dismiss();
    Widget::onExit();
}

void EditBox::updateDisplayedOpacity(uint8_t parentOpacity) {
    textOpacity_ = parentOpacity;
    Widget::updateDisplayedOpacity(parentOpacity);
}

// The text sits on the left, centred in height, cut to the box.
void EditBox::draw(DrawList& list, const AffineTransform& transform) {
    const Rect box(Vec2::ZERO, getContentSize());
    getBackground().draw(list, *this, transform, box, DrawList::tint(*this));
    const bool placeholder = isShowingPlaceholder();
    const std::string shown = getDisplayedText();
    const float size = static_cast<float>(placeholder ? placeholderFontSize_ : fontSize_);
    // Leaves before pushClip(), so pushes and pops stay balanced.
    if (shown.empty() || size <= 0) return;
    constexpr float kPadding = 8;
    TextLayout layout = textmetric::layout(shown, size);
    AffineTransform inset;
    inset.tx = kPadding;
    const Color4B& base = placeholder ? placeholderFontColor_ : fontColor_;
    Color4B color = DrawList::tint(*this, base);
    // Replaces the alpha that tint() gave with the font colour's alpha times the parents' opacity,
    // rounded: 128 and 128 give 16511 / 255 = 64.
    color.a = static_cast<uint8_t>((base.a * textOpacity_ + 127) / 255);
    list.pushClip(*this, transform, box);
    drawTextLines(list, *this, transform.concat(inset), layout, size,
                  Size(box.size.width - 2 * kPadding, box.size.height), TextHAlignment::LEFT, TextVAlignment::CENTER,
                  color);
    list.popClip();
}

std::string EditBox::describe() const {
    std::string line = Widget::describe() + " characters=" + std::to_string(getTextLength());
    if (text_.empty() && !placeHolder_.empty()) line += " placeholder=\"" + placeHolder_ + "\"";
    if (isEditing()) line += " editing";
    return line;
}

}  // namespace engine
