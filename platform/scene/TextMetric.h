#pragma once
// The fixed text metric that stands in for font rendering, so that text sizes are the same on
// every machine. For a font size s:
//   - a character below 0x80 (one UTF-8 byte) advances 0.6 s;
//   - any other character (one UTF-8 code point, whatever its byte count) advances 1.0 s;
//   - a line is 1.2 s high; '\n' starts a new line (a final '\n' ends the last line without
//     starting another); empty text measures 0 x 0;
//   - with a maximum width w > 0, a line breaks before the character that would make it wider
//     than w: at the last space of the line when there is one (the space is dropped), else right
//     before that character; a line always keeps at least one character, so a character wider
//     than w stands alone.
// The font name plays no part. Pure functions, any thread.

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

float advance(unsigned char leadByte, float fontSize);
float lineHeight(float fontSize);
// Width of a single line (newlines are measured like any other character).
float width(const std::string& text, float fontSize);
// Number of code points.
size_t length(const std::string& text);
TextLayout layout(const std::string& text, float fontSize, float maxWidth = 0);

}  // namespace textmetric
}  // namespace engine
