#pragma once
// One picture of a widget (a button's normal face, an image view's image, a panel's background):
// the texture it is cut from and the rectangle shown, found by file name or texture-cache key, or
// by sprite-frame name. The picture retains its texture; the texture cache keeps owning it. A
// name that cannot be found is logged and leaves the picture empty, which draws nothing and
// never fails. Part of the widget that holds it; main thread only.

#include <string>

#include "base/Types.h"
#include "ui/TextureResType.h"

namespace engine {

class DrawList;
class Node;
class Texture2D;
struct AffineTransform;

class WidgetPicture {
public:
    WidgetPicture() = default;
    ~WidgetPicture();
    WidgetPicture(const WidgetPicture&) = delete;
    WidgetPicture& operator=(const WidgetPicture&) = delete;

    // LOCAL: a texture-cache key, else a picture file; PLIST: a sprite-frame name. An empty name
    // clears the picture. False (logged) when the name is not found; the picture is then empty
    // but keeps the name, so a scene dump shows what was asked for.
    bool load(const std::string& name, TextureResType type);
    void clear();

    bool empty() const { return texture_ == nullptr; }
    Texture2D* getTexture() const { return texture_; }
    // In pixels of the texture, origin at its top-left corner; the whole texture for a file.
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    // The size the picture is shown at without stretching (zero when empty).
    Size getSize() const { return rect_.size; }
    const std::string& getName() const { return name_; }
    TextureResType getType() const { return type_; }

    // Nine-slice drawing: the corners keep their size, the rest stretches. Insets of zero size
    // take the middle third of each side.
    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    // Draws the picture over dest (the holder's space): stretched, or in nine slices whose
    // corners keep their size (shrunk alike when dest is smaller than two corners). A turned
    // sheet frame is always stretched.
    void draw(DrawList& list, const Node& holder, const AffineTransform& transform, const Rect& dest,
              const Color4B& color) const;
    // A part of the picture (pixels of the picture as shown, origin at its top-left) over dest.
    void drawPart(DrawList& list, const Node& holder, const AffineTransform& transform, const Rect& part,
                  const Rect& dest, const Color4B& color) const;

private:
    void setTexture(Texture2D* texture);

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    std::string name_;
    TextureResType type_ = TextureResType::LOCAL;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace engine
