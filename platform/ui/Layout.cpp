/*
 * Draws a panel's background, a colour fill and then a picture over it, and cuts the panel's
 * content to its box when clipping is on. visit() picks the clipped or the plain walk, while
 * draw() paints the background alone.
 */
#include "ui/Layout.h"

#include "scene/DrawList.h"

namespace engine {

Layout* Layout::create() {
    auto* layout = new Layout();
    if (!layout->init()) {
        layout->release();
        return nullptr;
    }
    layout->autorelease();
    return layout;
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) { background_.load(name, type); }

void Layout::visit(DrawList& list, const AffineTransform& parentTransform) {
    if (clipping_)
        visitClipped(list, parentTransform, Rect(Vec2::ZERO, getContentSize()));
    else
        Widget::visit(list, parentTransform);
}

// The gradient runs from the start colour at the top to the end colour at the bottom.
void Layout::draw(DrawList& list, const AffineTransform& transform) {
    const Rect box(Vec2::ZERO, getContentSize());
    if (colorType_ != BackGroundColorType::NONE) {
        // The fill's opacity becomes the colour's alpha before the widget's tint is applied, so
        // both count; the picture below gets the tint alone.
        const Color4B top = DrawList::tint(*this, Color4B(startColor_, colorOpacity_));
        const Color4B bottom = colorType_ == BackGroundColorType::GRADIENT
                                   ? DrawList::tint(*this, Color4B(endColor_, colorOpacity_))
                                   : top;
        DrawCommand* fill = list.addFillRect(*this, transform, box, top);
        // A solid fill has bottom equal to top and keeps its single colour. When addFillRect()
        // gives null there is no command to recolour.
        if (fill && bottom != top) fill->colors = {bottom, bottom, top, top};  // corners from the lower left
    }
    background_.draw(list, *this, transform, box, DrawList::tint(*this));
}

std::string Layout::describe() const {
    std::string line = Widget::describe();
    if (colorType_ != BackGroundColorType::NONE) line += " background-colour";
    if (!background_.getName().empty()) line += " picture=\"" + background_.getName() + "\"";
    if (clipping_) line += " clipping";
    return line;
}

}  // namespace engine
