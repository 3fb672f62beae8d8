#pragma once
// A picture as a widget, by file or texture-cache key or by sprite-frame name. Without a size of
// its own it is the size of its picture; with one the picture is stretched to it (or drawn as
// nine slices when scale-9 is on). Takes no touches unless enabled. Main thread only.
//
//   auto* head = static_cast<ImageView*>(Helper::seekWidgetByName(panel, "Image_head"));
//   head->loadTexture("head/head_3.png");

#include <string>

#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& image, TextureResType type = TextureResType::LOCAL);

    // An empty name clears the picture; a missing one is logged and leaves it empty.
    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const WidgetPicture& getPicture() const { return picture_; }

    void setScale9Enabled(bool enabled) { picture_.setScale9Enabled(enabled); }
    bool isScale9Enabled() const { return picture_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets) { picture_.setCapInsets(insets); }

    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    ImageView() = default;
    const char* typeName() const override { return "ImageView"; }
    Size getNaturalSize() const override { return picture_.getSize(); }

private:
    WidgetPicture picture_;
};

}  // namespace engine
