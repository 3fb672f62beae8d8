/*
 * Measures text into lines and turns those lines into draw list commands. Text, font size and wrap
 * width go through textmetric::layout; the result stays in layout_ and sets the content size, so a
 * setter that changes one of these inputs must end in relayout. Alignment and colour are read when
 * drawing and need no new layout. The two free functions take a layout and a box, so they work
 * without a label.
 */
#include "scene/Label.h"

#include <cmath>
#include <cstdio>

#include "base/Log.h"
#include "scene/DrawList.h"

namespace engine {

Label* Label::create() { return createWithSystemFont("", "Arial", 12); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    label->init();
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label->text_ = text;
    label->fontName_ = fontName;
    // A NaN, infinite or negative size becomes 0 here, whereas setSystemFontSize refuses it and
    // keeps the old size.
    label->fontSize_ = std::isfinite(fontSize) && fontSize > 0 ? fontSize : 0;
    label->dimensions_ = Size(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->relayout();
    label->autorelease();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

size_t Label::getStringLength() const { return textmetric::length(text_); }

// No relayout is needed: the measurement does not take the font name.
void Label::setSystemFontName(const std::string& fontName) { fontName_ = fontName; }

void Label::setSystemFontSize(float fontSize) {
    // The negated comparison also catches NaN, which a plain fontSize < 0 would let through.
    if (!(fontSize >= 0) || !std::isfinite(fontSize)) {
        ENGINE_LOGE("Label: font size %g refused", fontSize);
        return;
    }
    fontSize_ = fontSize;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(std::max(0.f, width), std::max(0.f, height));
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.f, width);
    relayout();
}

void Label::relayout() {
    // A fixed width takes precedence over the maximum line width.
    float wrapWidth = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    layout_ = textmetric::layout(text_, fontSize_, wrapWidth);
    Size size = layout_.size;
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;
    setContentSize(size);
}

Vec2 textLineOrigin(const TextLayout& layout, size_t line, float fontSize, const Size& box, TextHAlignment h,
                    TextVAlignment v) {
    if (line >= layout.lines.size()) return Vec2::ZERO;
    float lineHeight = textmetric::lineHeight(fontSize);
    float textHeight = lineHeight * static_cast<float>(layout.lines.size());
    float top;  // the top of the text block, from the bottom of the box
    // With a box 100 high and two lines of 20, CENTER gives (100 + 40) / 2 = 70, so the lines
    // start at y = 50 and y = 30. TOP gives 80 and 60, BOTTOM 20 and 0.
    switch (v) {
        case TextVAlignment::TOP: top = box.height; break;
        case TextVAlignment::CENTER: top = (box.height + textHeight) / 2; break;
        default: top = textHeight; break;
    }
    // Negative when the line is wider than the box: CENTER then overhangs both sides equally,
    // RIGHT overhangs on the left.
    float free = box.width - layout.lineWidths[line];
    float x = h == TextHAlignment::LEFT ? 0 : h == TextHAlignment::CENTER ? free / 2 : free;
    return Vec2(x, top - lineHeight * static_cast<float>(line + 1));
}

void drawTextLines(DrawList& list, const Node& node, const AffineTransform& transform, const TextLayout& layout,
                   float fontSize, const Size& box, TextHAlignment h, TextVAlignment v, const Color4B& color) {
    const float lineHeight = textmetric::lineHeight(fontSize);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        Vec2 origin = textLineOrigin(layout, i, fontSize, box, h, v);
        list.addText(node, transform, layout.lines[i], fontSize, Rect(origin, Size(layout.lineWidths[i], lineHeight)),
                     color);
    }
}

Vec2 Label::getLineOrigin(size_t line) const {
    return textLineOrigin(layout_, line, fontSize_, getContentSize(), hAlignment_, vAlignment_);
}

void Label::draw(DrawList& list, const AffineTransform& transform) {
    drawTextLines(list, *this, transform, layout_, fontSize_, getContentSize(), hAlignment_, vAlignment_,
                  DrawList::tint(*this, textColor_));
}

std::string Label::describe() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, " font=%g", fontSize_);
    return Node::describe() + " text=\"" + text_ + "\"" + buf;
}

}  // namespace engine
