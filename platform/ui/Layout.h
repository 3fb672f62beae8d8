#pragma once
// A panel: a widget that groups children, with an optional background (a solid or two-colour
// gradient fill with its own opacity, and/or a picture) and optional clipping, which cuts the
// children to the panel for drawing and for touches. Anchored at its lower-left corner; takes no
// touches unless enabled. Main thread only.
//
//   auto* shade = Layout::create();
//   shade->setContentSize(Size(1280, 720));
//   shade->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
//   shade->setBackGroundColor(Color3B::BLACK);
//   shade->setBackGroundColorOpacity(150);

#include <string>

#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace engine {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout* create();

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color) { startColor_ = endColor_ = color; }
    void setBackGroundColor(const Color3B& start, const Color3B& end) {
        startColor_ = start;
        endColor_ = end;
    }
    const Color3B& getBackGroundColor() const { return startColor_; }
    const Color3B& getBackGroundEndColor() const { return endColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { colorOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return colorOpacity_; }

    // Drawn stretched over the panel (or as nine slices); the panel's size does not follow it.
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage() { background_.clear(); }
    const WidgetPicture& getBackGroundImage() const { return background_; }
    void setBackGroundImageScale9Enabled(bool enabled) { background_.setScale9Enabled(enabled); }
    void setBackGroundImageCapInsets(const Rect& insets) { background_.setCapInsets(insets); }

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;
    void visit(DrawList& list, const AffineTransform& parentTransform) override;

protected:
    Layout() = default;
    bool init() override;
    const char* typeName() const override { return "Layout"; }

private:
    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B startColor_ = Color3B::WHITE;
    Color3B endColor_ = Color3B::WHITE;
    uint8_t colorOpacity_ = 255;
    WidgetPicture background_;
    bool clipping_ = false;
};

}  // namespace engine
