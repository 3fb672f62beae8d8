#pragma once
// Text drawn from a character map: a picture of equal cells, left to right and then top to
// bottom, the first cell showing the start character and each next cell the next character code.
// Each byte of the text is one cell; the widget is (bytes x cell width) by cell height. A
// character before the start character or past the last cell of the picture keeps its place but
// draws nothing. Main thread only.
//
//   auto* money = TextAtlas::create("1:000", "other/GameRecharge.png", 22, 28, "0");
//   // ":" is the cell after "9": the map's digit-group separator

#include <string>
#include <vector>

#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace engine {

class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    // startCharMap: its first character is the start character ("" is character code 0).
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap);

    // Cell sizes below 1 are taken as 1.
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const { return text_.size(); }

    const WidgetPicture& getCharMap() const { return charMap_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    char getStartChar() const { return startChar_; }

    struct Cell {
        bool shown;  // false: the character has no cell in the map (or the map is missing)
        Rect rect;   // in pixels of the map, origin at its top-left corner
    };
    // The cell of each character of the text, in order; character i stands at x = i x width.
    std::vector<Cell> getCells() const;

    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    TextAtlas() = default;
    const char* typeName() const override { return "TextAtlas"; }
    Size getNaturalSize() const override;

private:
    std::string text_;
    WidgetPicture charMap_;
    int itemWidth_ = 1;
    int itemHeight_ = 1;
    char startChar_ = '0';
};

}  // namespace engine
