#pragma once
// How text is measured and broken into lines, with the layer's one font (renderer/Font.h), so
// that what is measured is what a renderer draws. For a font size s:
//   - each character (UTF-8 code point) advances by the font's own advance at size s; a byte
//     that does not start a well-formed sequence counts as one character;
//   - a line is the font's height at s; '\n' starts a new line (a final '\n' ends the last line
//     without starting another); empty text measures 0 x 0;
//   - with a maximum width w > 0, a line breaks before the character that would make it wider
//     than w: at the last space of the line when there is one (the space is dropped), else right
//     before that character; a line always keeps at least one character, so a character wider
//     than w stands alone.
// The font name plays no part. Any thread.

#include <string>
#include <vector>

#include "base/Types.h"

namespace engine {

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> lineWidths;
    Size size;  // widest line x (lines x line height)
};

namespace textmetric {

float advance(char32_t codePoint, float fontSize);
// A byte of UTF-8 is not a character: measure the character's text with width() instead.
float advance(unsigned char, float) = delete;
float lineHeight(float fontSize);
// Width of a single line (newlines are measured like any other character).
float width(const std::string& text, float fontSize);
// Number of code points.
size_t length(const std::string& text);
TextLayout layout(const std::string& text, float fontSize, float maxWidth = 0);

}  // namespace textmetric
}  // namespace engine
