#pragma once
// Draws placeholder pictures that say what they stand for: a flat colour with a border and a
// caption, a character map with one character per cell, a card face with its rank and suit, a
// card back, a clock face. Text is set in the build's font (LL_FONT_FILE) through SDL_ttf.
// One thread.

#include <string>
#include <vector>

namespace picgen {

struct Rgba {
    unsigned char r = 0, g = 0, b = 0, a = 255;
};

class Painter {
public:
    Painter(int width, int height, Rgba fill);

    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA, rows from the top.
    const std::vector<unsigned char>& pixels() const { return pixels_; }

    void fillRect(int x, int y, int w, int h, Rgba colour);
    // An outline `thickness` pixels wide just inside the rectangle.
    void frame(int x, int y, int w, int h, int thickness, Rgba colour);
    void fillCircle(float cx, float cy, float radius, Rgba colour);
    // One line of text centred on (cx, cy) (or, for corner, with its lower-left corner there), at
    // the largest size up to maxSize whose width fits maxWidth. False when the font cannot be used.
    bool text(const std::string& utf8, float cx, float cy, int maxSize, int maxWidth, Rgba colour, bool corner = false);
    // The width of one line of text at a pixel size, or -1 when the font cannot be used.
    static int textWidth(const std::string& utf8, int size);

private:
    void blend(int x, int y, Rgba colour, unsigned coverage);

    int width_;
    int height_;
    std::vector<unsigned char> pixels_;
};

// Black or white, whichever reads better on the colour.
Rgba contrasting(Rgba background);
Rgba darker(Rgba colour);

}  // namespace picgen
