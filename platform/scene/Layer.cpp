/*
 * Sets up nodes that cover the window by default, and the variant that fills its area with one
 * colour. Both take the window size from the director at creation and do not follow later changes.
 * LayerColor keeps no colour of its own: it splits the value into node colour and opacity, and
 * joins them again in getColor4B.
 */
#include "scene/Layer.h"

#include <cstdio>

#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/LayerColor.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    if (!Node::init()) return false;
    // Position means the lower-left corner, while the centred anchor still serves as the pivot for
    // scale and rotation.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a virtual init() would reach LayerColor::init, which calls back
    // into this method without end.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Replaces the window size that Layer::init has just set, so this must come after it.
    setContentSize(Size(width, height));
    return true;
}

Color4B LayerColor::getColor4B() const {
    const Color3B& c = getColor();
    return Color4B(c.r, c.g, c.b, getOpacity());
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }

void LayerColor::changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::draw(DrawList& list, const AffineTransform& transform) {
    list.addFillRect(*this, transform, Rect(Vec2::ZERO, getContentSize()), DrawList::tint(*this));
}

std::string LayerColor::describe() const {
    char buf[64];
    Color4B c = getColor4B();
    std::snprintf(buf, sizeof buf, " color=(%d,%d,%d,%d)", c.r, c.g, c.b, c.a);
    return Layer::describe() + buf;
}

}  // namespace engine
