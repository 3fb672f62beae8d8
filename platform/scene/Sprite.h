#pragma once
// A picture on the screen: a texture and the rectangle of it that shows (in texture pixels,
// origin at the picture's top-left), possibly taken from a named sprite frame, possibly flipped.
// The sprite retains its texture and its frame and owns neither. Its content size is the
// rectangle's size (a frame's untrimmed size). A picture that cannot be found or read is logged
// and leaves an empty sprite of size 0, never a null one. Anchored at its centre. Main thread only.
//
//   auto* bg = Sprite::create("GameUI/qpk_GameResources/gamescene_bg.png");
//   auto* card = Sprite::createWithSpriteFrameName("big_1_1.png");
//   card->setFlippedX(true);

#include <string>

#include "scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    // Shows another texture; the rectangle stays unless the sprite showed nothing (then the whole
    // texture). nullptr empties the sprite.
    virtual void setTexture(Texture2D* texture);
    // Loads the file and shows the whole picture; a missing file is logged and changes nothing.
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return texture_; }

    virtual void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    // An unknown name is logged and changes nothing.
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == frame_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    // The file or frame name it was made from, for scene dumps and tests ("" for a texture).
    const std::string& getResourceName() const { return resourceName_; }

    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    Sprite() = default;
    ~Sprite() override;
    bool init() override;
    const char* typeName() const override { return "Sprite"; }

private:
    void assignTexture(Texture2D* texture);
    void assignFrame(SpriteFrame* frame);

    Texture2D* texture_ = nullptr;  // retained
    SpriteFrame* frame_ = nullptr;  // retained
    Rect rect_;
    bool rectRotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    std::string resourceName_;
};

}  // namespace engine
