#pragma once
// A progress bar: a picture shown over a share of its width, from the left or from the right.
// Without a size of its own it is the size of its picture. Main thread only.
//
//   bar->setPercent(42);   // the left 42 % of the picture shows

#include <string>

#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace engine {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& texture, float percentage = 0);
    static LoadingBar* create(const std::string& texture, TextureResType type, float percentage = 0);

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const WidgetPicture& getPicture() const { return picture_; }
    void setScale9Enabled(bool enabled) { picture_.setScale9Enabled(enabled); }
    void setCapInsets(const Rect& insets) { picture_.setCapInsets(insets); }

    // Clamped to 0..100; not-a-number is 0.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    // The part of the bar that shows, in the bar's own space.
    Rect getShownRect() const;

    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    LoadingBar() = default;
    const char* typeName() const override { return "LoadingBar"; }
    Size getNaturalSize() const override { return picture_.getSize(); }

private:
    WidgetPicture picture_;
    float percent_ = 0;
    Direction direction_ = Direction::LEFT;
};

}  // namespace engine
