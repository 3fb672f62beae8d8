#pragma once
// A push button: three pictures (normal, pressed while highlighted, disabled while not bright),
// each by file or texture-cache key or by sprite-frame name, and an optional title drawn in its
// middle. A missing pressed or disabled picture falls back to the normal one. Takes touches from
// the start. Without a size of its own it is the size of its normal picture. Main thread only.
//
//   auto* buy = Button::create("shop/buy.png", "shop/buy_2.png");
//   buy->addTouchEventListener([](Ref*, Widget::TouchEventType t) { if (t == Widget::TouchEventType::ENDED) pay(); });

#include <string>

#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace engine {

class Button : public Widget {
public:
    enum class Look { NORMAL, PRESSED, DISABLED };

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);

    // An empty name clears that picture.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const WidgetPicture& getNormalPicture() const { return normal_; }
    const WidgetPicture& getPressedPicture() const { return pressed_; }
    const WidgetPicture& getDisabledPicture() const { return disabled_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return normal_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);

    // Which look the state calls for, and the picture drawn for it.
    Look getLook() const;
    const WidgetPicture& getShownPicture() const;

    void setTitleText(const std::string& text) { titleText_ = text; }
    const std::string& getTitleText() const { return titleText_; }
    void setTitleFontName(const std::string& name) { titleFontName_ = name; }
    const std::string& getTitleFontName() const { return titleFontName_; }
    void setTitleFontSize(float size) { titleFontSize_ = size; }
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Color3B& color) { titleColor_ = color; }
    const Color3B& getTitleColor() const { return titleColor_; }

    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    Button() = default;
    bool init() override;
    const char* typeName() const override { return "Button"; }
    Size getNaturalSize() const override { return normal_.getSize(); }

private:
    WidgetPicture normal_;
    WidgetPicture pressed_;
    WidgetPicture disabled_;
    std::string titleText_;
    std::string titleFontName_ = "Arial";
    float titleFontSize_ = 20;
    Color3B titleColor_ = Color3B::WHITE;
};

}  // namespace engine
