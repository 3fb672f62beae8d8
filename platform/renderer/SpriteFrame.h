#pragma once
// A named piece of a texture: the rectangle it occupies (in pixels, origin at the picture's
// top-left corner), whether it is stored turned by 90 degrees, and the size of the picture it was
// cut from before the sheet trimmed it. A frame retains its texture; frames themselves are owned
// by the SpriteFrameCache and by the sprites that show them. Main thread only.

#include "base/Ref.h"
#include "base/Types.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // A new frame with one reference owned by the caller; nullptr for a null texture.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // The whole texture as one frame.
    static SpriteFrame* createWithTexture(Texture2D* texture);

    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    // The frame's size as shown (width and height before any turn in the sheet).
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame() = default;
    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
