#pragma once
// A text drawn as cells of one picture (a character map): every cell is itemWidth x itemHeight
// pixels, cells run left to right and then top to bottom, and the first cell shows the start
// character; character c shows cell c - start. The label is one cell per byte of its text:
// (length x itemWidth) by itemHeight. A missing picture is logged; the label keeps its size and
// draws nothing. Anchored at (0, 0). Main thread only.
//
//   auto* money = LabelAtlas::create("1205", "other/number.png", 34, 41, '0');

#include <string>

#include "scene/Node.h"

namespace engine {

class Texture2D;

class LabelAtlas : public Node {
public:
    static LabelAtlas* create();
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startCharMap);

    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                        int startCharMap);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    Texture2D* getTexture() const { return texture_; }
    const std::string& getCharMapFile() const { return charMapFile_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartCharMap() const { return startChar_; }

    // The picture rectangle of the character at position i (top-left origin), and whether that
    // cell lies inside the picture (characters before the start or past the last cell do not).
    Rect getGlyphRect(size_t i) const;
    bool isGlyphInPicture(size_t i) const;

    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    LabelAtlas() = default;
    ~LabelAtlas() override;
    const char* typeName() const override { return "LabelAtlas"; }

private:
    void relayout();

    std::string text_;
    std::string charMapFile_;
    Texture2D* texture_ = nullptr;  // retained
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int startChar_ = 0;
};

}  // namespace engine
