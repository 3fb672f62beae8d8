/*
 * Paints shapes and text in software into an RGBA buffer that each Painter owns, one byte a
 * channel with alpha not multiplied in. Rectangles, frames, circles and glyphs all end in blend,
 * which drops pixels outside the picture, so callers may draw past its edges. Each call composes
 * over what is already there, so the order of calls decides what stays visible. Fonts are cached
 * by pixel size and shared by all painters.
 */
#include "Painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace picgen {
namespace {

// The fonts opened so far, one a pixel size, closed when the tool exits.
class Fonts {
public:
    // Fonts must be closed before TTF_Quit; sizes that failed to open are held as null and
    // skipped.
    ~Fonts() {
        for (auto& [size, font] : fonts_)
            if (font) TTF_CloseFont(font);
        if (TTF_WasInit() != 0) TTF_Quit();
    }
    // A failed open is cached as null and not tried again for that size, while a failed TTF_Init
    // is retried on the next call.
    TTF_Font* at(int size) {
        auto it = fonts_.find(size);
        if (it != fonts_.end()) return it->second;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
        TTF_Font* font = TTF_OpenFont(LL_FONT_FILE, size);
        fonts_[size] = font;
        return font;
    }

private:
    std::map<int, TTF_Font*> fonts_;
};

TTF_Font* fontAt(int size) {
    static Fonts fonts;
    return fonts.at(size);
}

}  // namespace

// The weights add up to 1000, so luma stays 0 to 255: {200, 30, 40} gives 81 and gets the light
// ink.
Rgba contrasting(Rgba c) {
    const int luma = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
    return luma > 140 ? Rgba{20, 20, 20, 255} : Rgba{250, 250, 250, 255};
}

// Alpha is raised to at least 200, so a border in this colour still shows on a faint ground.
Rgba darker(Rgba c) {
    return Rgba{static_cast<unsigned char>(c.r * 3 / 5), static_cast<unsigned char>(c.g * 3 / 5),
                static_cast<unsigned char>(c.b * 3 / 5), static_cast<unsigned char>(std::max<int>(c.a, 200))};
}

Painter::Painter(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

// Source-over with coverage (0 to 255) times the colour's alpha.
void Painter::blend(int x, int y, Rgba c, unsigned coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    unsigned char* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    const unsigned a = c.a * coverage / 255;
    const unsigned outA = a + p[3] * (255 - a) / 255;
    // Avoids dividing by zero in mix when both the source and the pixel are fully transparent.
    if (outA == 0) return;
    auto mix = [&](unsigned char src, unsigned char dst) {
        return static_cast<unsigned char>((src * a + dst * p[3] * (255 - a) / 255) / outA);
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    // Alpha goes last because mix still reads the old p[3] for the three colours.
    p[3] = static_cast<unsigned char>(outA);
}

void Painter::fillRect(int x, int y, int w, int h, Rgba colour) {
    for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) blend(i, j, colour, 255);
}

// The side bars start below the top bar and end above the bottom one, so a translucent colour is
// not blended twice at the corners.
void Painter::frame(int x, int y, int w, int h, int t, Rgba colour) {
    fillRect(x, y, w, t, colour);
    fillRect(x, y + h - t, w, t, colour);
    fillRect(x, y + t, t, h - 2 * t, colour);
    fillRect(x + w - t, y + t, t, h - 2 * t, colour);
}

void Painter::fillCircle(float cx, float cy, float radius, Rgba colour) {
    for (int j = static_cast<int>(cy - radius - 1); j <= static_cast<int>(cy + radius + 1); ++j) {
        for (int i = static_cast<int>(cx - radius - 1); i <= static_cast<int>(cx + radius + 1); ++i) {
            // Measured from the pixel's centre: at radius 10, a distance of 9.5 is fully covered,
            // 10 half and 10.5 not at all.
            const float d = std::hypot(static_cast<float>(i) + 0.5f - cx, static_cast<float>(j) + 0.5f - cy);
            const float cover = std::clamp(radius - d + 0.5f, 0.f, 1.f);  // a one-pixel soft edge
            if (cover > 0) blend(i, j, colour, static_cast<unsigned>(cover * 255));
        }
    }
}

bool Painter::text(const std::string& utf8, float cx, float cy, int maxSize, int maxWidth, Rgba colour, bool corner) {
    if (utf8.empty()) return true;
    for (int size = std::max(4, maxSize); size >= 4; size = size * 9 / 10) {
        TTF_Font* font = fontAt(size);
        if (!font) return false;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return false;
        // At size 4 the text is drawn even when it is too wide.
        if (w > maxWidth && size > 4) continue;
        // Only the glyphs' alpha is used, as coverage; blend supplies the colour.
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) return false;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) return false;
        const int left = static_cast<int>(std::lround(corner ? cx : cx - rgba->w / 2.f));
        const int top = static_cast<int>(std::lround(corner ? cy - rgba->h : cy - rgba->h / 2.f));
        for (int j = 0; j < rgba->h; ++j) {
            const auto* row = static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(j) * rgba->pitch;
            for (int i = 0; i < rgba->w; ++i) blend(left + i, top + j, colour, row[i * 4 + 3]);
        }
        SDL_FreeSurface(rgba);
        return true;
    }
    return true;
}

int Painter::textWidth(const std::string& utf8, int size) {
    TTF_Font* font = fontAt(size);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return -1;
    return w;
}

}  // namespace picgen
