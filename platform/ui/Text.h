#pragma once
// A text label as a widget: UTF-8 text in a system font, with font size, text colour and
// alignment. Its size comes from the engine's text metric (the real font); with a size of its own
// (a text area) the text wraps at that width and is aligned inside the area. Draws one text run
// per line. Main thread only.
//
//   auto* name = static_cast<Text*>(Helper::seekWidgetByName(seat, "Label_name"));
//   name->setString(player.name);

#include <string>

#include "scene/Label.h"
#include "scene/TextMetric.h"
#include "ui/Widget.h"

namespace engine {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Characters (UTF-8 code points), not bytes.
    size_t getStringLength() const;

    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    // Negative or not-a-number sizes are taken as 0.
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setTextHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }

    // The same as setContentSize: a fixed area the text wraps in.
    void setTextAreaSize(const Size& size) { setContentSize(size); }
    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore) override;
    // The text as the metric lays it out: lines, their widths, the text's own size.
    const TextLayout& getLayout() const { return layout_; }

    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    Text() = default;
    const char* typeName() const override { return "Text"; }
    Size getNaturalSize() const override { return layout_.size; }

private:
    void relayout();

    std::string text_;
    std::string fontName_ = "Arial";
    float fontSize_ = 20;
    Color4B textColor_ = Color4B::WHITE;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    TextLayout layout_;
};

}  // namespace engine
