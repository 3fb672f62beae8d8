#include "ui/Text.h"

#include "scene/DrawList.h"

#include <cmath>
#include <cstdio>

namespace engine {

Text* Text::create() {
    auto* text = new Text();
    if (!text->init()) {
        text->release();
        return nullptr;
    }
    text->autorelease();
    return text;
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* label = create();
    if (label) {
        label->setFontName(fontName);
        label->setFontSize(fontSize);
        label->setString(text);
    }
    return label;
}

void Text::setString(const std::string& text) {
    text_ = text;
    relayout();
}

size_t Text::getStringLength() const { return textmetric::length(text_); }

void Text::setFontSize(float size) {
    fontSize_ = std::isfinite(size) && size > 0 ? size : 0;
    relayout();
}

void Text::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    relayout();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    relayout();
}

void Text::relayout() {
    layout_ = textmetric::layout(text_, fontSize_, hasCustomSize() ? getContentSize().width : 0);
    adaptContentSize();
}

void Text::draw(DrawList& list, const AffineTransform& transform) {
    drawTextLines(list, *this, transform, layout_, fontSize_, getContentSize(), hAlignment_, vAlignment_,
                  DrawList::tint(*this, textColor_));
}

std::string Text::describe() const {
    char font[32];
    std::snprintf(font, sizeof font, " font=%g", fontSize_);
    return Widget::describe() + " text=\"" + text_ + "\"" + font;
}

}  // namespace engine
