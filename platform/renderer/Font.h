#pragma once
// The one font the layer measures and draws all text with, whatever font name a label asks for
// (the build's LL_FONT_FILE, a CJK font with Latin letters). Widths come from the font's own
// advances taken at a large size and scaled, so a measure does not depend on the size a renderer
// happens to draw at; rendering a line at a pixel size gives a picture whose width matches the
// measure up to rounding. When the font cannot be opened the layer logs it once and measures
// with a plain metric (0.6 of the size per character below 0x80, 1.0 per other character, lines
// 1.2 high), so nothing fails; nothing is drawn for text then. Any thread: calls are serialised.

#include <string>

struct SDL_Surface;

namespace engine {
namespace font {

// The font file in use.
const std::string& path();
// Whether the font could be opened (the first call opens it).
bool isLoaded();
// The advance of one character (a Unicode code point) at a font size, in points.
float advance(char32_t codePoint, float fontSize);
// The height of one line (ascent plus descent) at a font size.
float lineHeight(float fontSize);
// One line of text at a pixel size, white with the glyphs' coverage in its alpha; nullptr for
// empty text or without the font. The caller frees it (SDL_FreeSurface).
SDL_Surface* renderLine(const std::string& text, int pixelSize);

}  // namespace font
}  // namespace engine
