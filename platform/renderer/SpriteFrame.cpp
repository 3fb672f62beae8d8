/*
 * Builds frames that tie a rectangle to a texture: the short forms of create funnel into the
 * five-argument one, which alone takes the texture reference that the destructor gives back.
 */
#include "renderer/SpriteFrame.h"

#include "renderer/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return create(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    texture->retain();
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    // Checked here as well because the next line reads the texture's size before create can test
    // it.
    if (!texture) return nullptr;
    return create(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

}  // namespace engine
