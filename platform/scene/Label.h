#pragma once
// A text label in a system font: text, font name, font size, alignment and colour. Its size
// comes from the text metric (TextMetric.h, the real font): the content size is the measured
// text, or the fixed dimensions where they are set (a dimension of 0 follows the text). Text
// wraps at the dimensions' width, or else at the maximum line width, when either is above 0.
// Anchored at its centre like a sprite; draws one text run per line. Main thread only.
//
//   auto* name = Label::createWithSystemFont("Player 1", "Arial", 24);
//   name->setTextColor(Color4B(255, 220, 0, 255));

#include <string>
#include <vector>

#include "scene/Node.h"
#include "scene/TextMetric.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Where line i of a layout starts in a box (the lower-left corner of its line box), aligned.
Vec2 textLineOrigin(const TextLayout& layout, size_t line, float fontSize, const Size& box, TextHAlignment h,
                    TextVAlignment v);
// One text command per line of the layout, aligned in the box of the node's space.
void drawTextLines(DrawList& list, const Node& node, const AffineTransform& transform, const TextLayout& layout,
                   float fontSize, const Size& box, TextHAlignment h, TextVAlignment v, const Color4B& color);

class Label : public Node {
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Characters (UTF-8 code points), not bytes.
    size_t getStringLength() const;
    size_t getStringNumLines() const { return layout_.lines.size(); }
    // The text as laid out, one entry per line, with each line's width.
    const TextLayout& getLayout() const { return layout_; }

    void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return fontName_; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return fontSize_; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }

    void setHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setAlignment(TextHAlignment h) { hAlignment_ = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) {
        hAlignment_ = h;
        vAlignment_ = v;
    }

    // The text's own colour; the node colour (setColor) tints it further.
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    // Where line i starts in the label's space (lower-left of the line box) for the alignment.
    Vec2 getLineOrigin(size_t line) const;

    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    Label() = default;
    const char* typeName() const override { return "Label"; }
    void relayout();

private:
    std::string text_;
    std::string fontName_ = "Arial";
    float fontSize_ = 12;
    Size dimensions_;
    float maxLineWidth_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B textColor_ = Color4B::WHITE;
    TextLayout layout_;
};

}  // namespace engine
