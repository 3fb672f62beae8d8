#pragma once
// A text drawn as cells of one picture strip (fixed-width glyphs side by side, one row): each
// byte c of the text shows cell c - start character, the cell's rectangle being x = index x item
// width, y = 0, item width x item height. Nothing is grouped or translated: in the money strip
// "other/+-number.png" (34 x 41 cells from "0") the characters ":" and ";" are the eleventh and
// twelfth cells, the plus and minus signs.
//
// A byte whose cell lies outside the strip (before the start character or past its last cell),
// and every byte while the strip is missing (logged), shows an empty cell of the same size, so
// the line keeps its width and nothing outside the picture is drawn. The strip's texture is the
// texture cache's; each cell is a sprite of the line. Main thread only.
//
//   auto* money = NumberLabel::create(";1205", "other/+-number.png", 34, 41, "0");   // minus 1205

#include <string>

#include "TextMixtureColor.h"

namespace engine {
class Texture2D;
}

class NumberLabel : public TextMixtureColor {
public:
    // nullptr only when the node cannot be made; a missing strip still gives a label.
    static NumberLabel* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               const std::string& startChar);

    // Loads the strip, keeps the cell size and the first byte of startChar as the start
    // character, then shows text. Cell sizes below 1 are refused with an error line (the cells
    // are then empty and 0 wide).
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startChar);
    // Rebuilds the cells for a NUL-terminated text; null is taken as "".
    void setString(const char* text);
    std::string getString() const override { return text_; }

    engine::Texture2D* getTexture() const { return texture_; }

protected:
    NumberLabel() = default;
    ~NumberLabel() override;
    const char* typeName() const override { return "NumberLabel"; }

private:
    std::string text_;
    engine::Texture2D* texture_ = nullptr;  // retained
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    signed char startChar_ = '0';
};
