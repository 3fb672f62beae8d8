/*
 * Builds sprites from files, textures and named frames and turns each into one picture part when
 * drawn. The factories all start from the plain create(), so a failed lookup still gives back an
 * autoreleased, empty sprite. Later changes go through assignTexture and assignFrame, which keep
 * the reference counts, and through the three-argument setTextureRect, which sets rectangle,
 * rotation and content size together. draw() works out the placement from that state.
 */
#include "scene/Sprite.h"

#include <cstdio>

#include "base/Log.h"
#include "renderer/SpriteFrame.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/DrawList.h"

namespace engine {
namespace {

// Hands the creator's reference to the autorelease pool, so a caller that keeps the sprite must
// retain it or add it to a parent.
Sprite* finish(Sprite* sprite) {
    sprite->autorelease();
    return sprite;
}

Rect wholeTexture(const Texture2D* texture) { return Rect(Vec2::ZERO, texture->getContentSize()); }

}  // namespace

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (frame_) frame_->release();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->init();
    return finish(sprite);
}

Sprite* Sprite::create(const std::string& filename) {
    Sprite* sprite = create();
    // Set before loading, so that describe() of a sprite whose picture failed still tells which
    // file was asked for.
    sprite->resourceName_ = filename;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        ENGINE_LOGE("Sprite: no picture [%s]; the sprite stays empty", filename.c_str());
        return sprite;
    }
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    Sprite* sprite = create(filename);
    // Without a texture the rectangle stays unset; setting it would give an empty sprite a content
    // size.
    if (sprite->texture_) sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    if (!texture) {
        ENGINE_LOGE("Sprite::createWithTexture: the texture is null");
        return sprite;
    }
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = createWithTexture(texture);
    if (texture) sprite->setTextureRect(rect, rotated, rect.size);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    if (!frame) {
        ENGINE_LOGE("Sprite::createWithSpriteFrame: the frame is null");
        return sprite;
    }
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    Sprite* sprite = create();
    sprite->resourceName_ = frameName;
    if (!frame) {
        ENGINE_LOGE("Sprite: no sprite frame [%s]; the sprite stays empty", frameName.c_str());
        return sprite;
    }
    sprite->setSpriteFrame(frame);
    sprite->resourceName_ = frameName;
    return sprite;
}

// The new texture is retained before the old one is released, in case the old one holds the last
// other reference to it.
void Sprite::assignTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::assignFrame(SpriteFrame* frame) {
    if (frame == frame_) return;
    if (frame) frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
}

void Sprite::setTexture(Texture2D* texture) {
    // Taken before the texture changes. A sprite showing a 20x20 part keeps that part when it gets
    // a 200x200 texture, while an empty one gets the full 200x200.
    bool wasEmpty = !texture_ || rect_.size.width <= 0 || rect_.size.height <= 0;
    // Comes before the frame is dropped, because the caller may pass a texture that only the
    // current frame keeps alive.
    assignTexture(texture);
    assignFrame(nullptr);
    if (!texture) {
        setTextureRect(Rect::ZERO);
        return;
    }
    if (wasEmpty) setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        ENGINE_LOGE("Sprite: no picture [%s]; the sprite keeps its texture", filename.c_str());
        return;
    }
    resourceName_ = filename;
    setTexture(texture);
    // The call above keeps the old rectangle of a sprite that already showed something, so the
    // whole picture is set here, which also clears the rotation.
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// untrimmedSize becomes the content size, and draw() gets the margin around the picture from its
// difference to the rectangle. Callers with nothing trimmed pass rect.size, which makes the margin
// 0.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        ENGINE_LOGE("Sprite::setSpriteFrame: the frame is null");
        return;
    }
    assignTexture(frame->getTexture());
    assignFrame(frame);
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        ENGINE_LOGE("Sprite: no sprite frame [%s]", frameName.c_str());
        return;
    }
    setSpriteFrame(frame);
    // The pointer overload leaves the name alone, so it is set here, and only once the frame was
    // found.
    resourceName_ = frameName;
}

// A trimmed frame sits inside its untrimmed size, off the centre by the frame's offset.
void Sprite::draw(DrawList& list, const AffineTransform& transform) {
    if (!texture_) return;
    const Size& content = getContentSize();
    Vec2 offset = frame_ ? frame_->getOffset() : Vec2::ZERO;
    // With content 100x80, a rectangle of 60x40 and an offset of (5, -3), the picture lands at x =
    // 20 + 5 = 25 and y = 20 - 3 = 17.
    Rect dest((content.width - rect_.size.width) / 2 + offset.x, (content.height - rect_.size.height) / 2 + offset.y,
              rect_.size.width, rect_.size.height);
    if (DrawCommand* quad = list.addPicturePart(*this, transform, texture_, rect_, rectRotated_,
                                                Rect(Vec2::ZERO, rect_.size), dest, DrawList::tint(*this))) {
        quad->flipX = flippedX_;
        quad->flipY = flippedY_;
    }
}

// Adds only what applies, for example: picture="a.png" empty flipX.
std::string Sprite::describe() const {
    std::string line = Node::describe();
    if (!resourceName_.empty()) line += " picture=\"" + resourceName_ + "\"";
    if (!texture_) line += " empty";
    if (flippedX_) line += " flipX";
    if (flippedY_) line += " flipY";
    return line;
}

}  // namespace engine
