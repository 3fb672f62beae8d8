/*
 * Finds a picture in the sprite-frame cache or the texture cache and submits it to a draw list,
 * stretched whole or cut into nine slices. load() empties the picture before it fills the texture,
 * rectangle and turn flag, so drawing needs to test the texture alone. The texture changes hands
 * in setTexture(), which keeps the retain count balanced for load(), clear() and the destructor.
 * Both ways of drawing end in drawPart().
 */
#include "ui/WidgetPicture.h"

#include <algorithm>

#include "base/Log.h"
#include "renderer/SpriteFrame.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/DrawList.h"

namespace engine {

WidgetPicture::~WidgetPicture() { setTexture(nullptr); }

// Retains the new texture before releasing the old one: when both are the same object, the other
// order could drop its last reference and destroy it.
void WidgetPicture::setTexture(Texture2D* texture) {
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void WidgetPicture::clear() {
    setTexture(nullptr);
    rect_ = Rect::ZERO;
    rotated_ = false;
    name_.clear();
}

bool WidgetPicture::load(const std::string& name, TextureResType type) {
    clear();
    type_ = type;
    if (name.empty()) return true;
    // Stored before the lookup, so a failed load still leaves the name behind.
    name_ = name;
    if (type == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame) {
            ENGINE_LOGE("Widget: sprite frame [%s] is not loaded", name.c_str());
            return false;
        }
        setTexture(frame->getTexture());
        rect_ = frame->getRect();
        rotated_ = frame->isRotated();
        return true;
    }
    TextureCache* cache = TextureCache::getInstance();
    // The cache is asked first, so a key that is no file name is found too.
    Texture2D* texture = cache->getTextureForKey(name);
    if (!texture) texture = cache->addImage(name);  // logs a missing or broken file
    if (!texture) return false;
    setTexture(texture);
    rect_ = Rect(Vec2::ZERO, texture->getContentSize());
    return true;
}

void WidgetPicture::drawPart(DrawList& list, const Node& holder, const AffineTransform& transform, const Rect& part,
                             const Rect& dest, const Color4B& color) const {
    if (texture_) list.addPicturePart(holder, transform, texture_, rect_, rotated_, part, dest, color);
}

void WidgetPicture::draw(DrawList& list, const Node& holder, const AffineTransform& transform, const Rect& dest,
                         const Color4B& color) const {
    if (!texture_) return;
    const float w = rect_.size.width, h = rect_.size.height;
    if (!scale9_ || rotated_) {
        drawPart(list, holder, transform, Rect(0, 0, w, h), dest, color);
        return;
    }
    const bool thirds = capInsets_.size.width <= 0 && capInsets_.size.height <= 0;
    float left = thirds ? w / 3 : capInsets_.origin.x;
    float right = thirds ? w / 3 : w - capInsets_.getMaxX();
    float top = thirds ? h / 3 : capInsets_.origin.y;
    float bottom = thirds ? h / 3 : h - capInsets_.getMaxY();
    left = std::clamp(left, 0.f, w);
    // Right gets at most what left leaves over: with w 30, left 20 and right 25, right becomes 10
    // and the middle column is empty instead of negative.
    right = std::clamp(right, 0.f, w - left);
    top = std::clamp(top, 0.f, h);
    bottom = std::clamp(bottom, 0.f, h - top);
    // The corners keep their size unless dest cannot hold two of them.
    const float sx = left + right > dest.size.width && left + right > 0 ? dest.size.width / (left + right) : 1;
    // With top and bottom 20 each and dest 30 high, sy is 0.75 and both corners are drawn 15 high.
    const float sy = top + bottom > dest.size.height && top + bottom > 0 ? dest.size.height / (top + bottom) : 1;
    const float srcX[4] = {0, left, w - right, w};
    const float srcY[4] = {0, top, h - bottom, h};  // from the picture's top down
    const float dstX[4] = {dest.getMinX(), dest.getMinX() + left * sx, dest.getMaxX() - right * sx, dest.getMaxX()};
    // The source rows run downwards while y in dest grows upwards, so this array descends and row
    // + 1 is the lower edge of a row.
    const float dstY[4] = {dest.getMaxY(), dest.getMaxY() - top * sy, dest.getMinY() + bottom * sy, dest.getMinY()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect part(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]);
            Rect to(dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]);
            drawPart(list, holder, transform, part, to, color);
        }
    }
}

}  // namespace engine
