/*
 * Draws one of three pictures, chosen by the button's state, with a centred title over it.
 * getLook() turns the widget's flags into a look and getShownPicture() turns the look into a
 * picture. draw() and describe() both ask the latter, so a scene dump names the picture that is
 * drawn.
 */
#include "ui/Button.h"

#include "scene/DrawList.h"
#include "scene/Label.h"

namespace engine {

Button* Button::create() {
    auto* button = new Button();
    if (!button->init()) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    normal_.load(name, type);
    // Only the normal picture triggers this; the pressed and disabled ones are drawn into the same
    // content box, so a change of look does not resize the button.
    adaptContentSize();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) { pressed_.load(name, type); }

void Button::loadTextureDisabled(const std::string& name, TextureResType type) { disabled_.load(name, type); }

// Applied to all three pictures, so that they stretch the same way in each look.
void Button::setScale9Enabled(bool enabled) {
    normal_.setScale9Enabled(enabled);
    pressed_.setScale9Enabled(enabled);
    disabled_.setScale9Enabled(enabled);
}

void Button::setCapInsets(const Rect& insets) {
    normal_.setCapInsets(insets);
    pressed_.setCapInsets(insets);
    disabled_.setCapInsets(insets);
}

// Not being bright wins over the highlight: a button that is both dimmed and highlighted looks
// disabled.
Button::Look Button::getLook() const {
    if (!isBright()) return Look::DISABLED;
    if (isHighlighted()) return Look::PRESSED;
    return Look::NORMAL;
}

// An empty pressed or disabled picture falls back to the normal one, which may be empty itself.
// The reference points into this button and must not outlive it.
const WidgetPicture& Button::getShownPicture() const {
    switch (getLook()) {
        case Look::DISABLED: return disabled_.empty() ? normal_ : disabled_;
        case Look::PRESSED: return pressed_.empty() ? normal_ : pressed_;
        case Look::NORMAL: break;
    }
    return normal_;
}

void Button::draw(DrawList& list, const AffineTransform& transform) {
    const Rect box(Vec2::ZERO, getContentSize());
    getShownPicture().draw(list, *this, transform, box, DrawList::tint(*this));
    if (titleText_.empty()) return;
    // No maximum width is passed, so the title breaks only at '\n' and a long one is not wrapped
    // to the box.
    drawTextLines(list, *this, transform, textmetric::layout(titleText_, titleFontSize_), titleFontSize_, box.size,
                  TextHAlignment::CENTER, TextVAlignment::CENTER, DrawList::tint(*this, Color4B(titleColor_, 255)));
}

std::string Button::describe() const {
    std::string line = Widget::describe();
    const WidgetPicture& shown = getShownPicture();
    if (!shown.getName().empty()) line += " picture=\"" + shown.getName() + "\"";
    if (!titleText_.empty()) line += " title=\"" + titleText_ + "\"";
    return line;
}

}  // namespace engine
