/*
 * Measures text and breaks it into lines by adding up character advances. layout() cuts the text
 * at '\n' and, given a maximum width, hands each non-empty piece to wrap(). Both wrap() and
 * width() work on the list from glyphs(), which ties the bytes of a character to its advance, so
 * wrapping cuts between characters and not inside one. No state is kept between calls.
 */
#include "scene/TextMetric.h"

#include <algorithm>

#include "base/Utf8.h"
#include "renderer/Font.h"

namespace engine {
namespace textmetric {
namespace {

// Widths are sums of float advances; a comparison within this is taken as equal.
constexpr float kWidthTolerance = 1e-3f;

// The code point of the well-formed character of `length` bytes at text[pos] (Utf8.h cut it).
char32_t decode(const std::string& text, size_t pos, size_t length) {
    // Goes through unsigned char because a signed char would turn the byte 0xE4 into 0xFFFFFFE4.
    auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[pos + i])); };
    switch (length) {
        case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
        // For E2 82 AC this gives 0x2000 | 0x80 | 0x2C = 0x20AC, the euro sign.
        case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        case 4: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
        default: return byte(0) < 0x80 ? byte(0) : U'\uFFFD';  // a broken byte shows as the replacement mark
    }
}

// One character: its bytes [begin, end) in the line, its advance, and whether it is U+0020, the
// one character that wrap() drops at a break.
struct Glyph {
    size_t begin;
    size_t end;
    float width;
    bool space;
};

std::vector<Glyph> glyphs(const std::string& line, float fontSize) {
    std::vector<Glyph> out;
    for (size_t i = 0; i < line.size();) {
        size_t n = utf8CharLength(line, i);
        char32_t c = decode(line, i, n);
        out.push_back({i, i + n, advance(c, fontSize), c == ' '});
        i += n;
    }
    return out;
}

// Appends the lines of one newline-free piece to result. With advances of 1 and a maximum of 5,
// "ab cdef" overflows at 'e', goes back to the space and gives "ab" and "cdef".
void wrap(const std::string& line, float fontSize, float maxWidth, TextLayout& result) {
    std::vector<Glyph> g = glyphs(line, fontSize);
    size_t start = 0;  // first glyph of the current line
    while (true) {
        float used = 0;
        size_t i = start;
        size_t lastSpace = SIZE_MAX;
        for (; i < g.size(); ++i) {
            // The i > start test lets the first glyph through whatever its width, so each round
            // consumes something and the loop ends.
            if (i > start && used + g[i].width > maxWidth + kWidthTolerance) break;
            if (g[i].space) lastSpace = i;
            used += g[i].width;
        }
        if (i >= g.size()) {
            std::string text = line.substr(g.empty() || start >= g.size() ? line.size() : g[start].begin);
            result.lines.push_back(text);
            result.lineWidths.push_back(used);
            return;
        }
        size_t end = i;   // glyphs [start, end) stay on this line
        size_t next = i;  // first glyph of the next line
        if (g[i].space) {
            next = i + 1;  // the breaking space is dropped
        } else if (lastSpace != SIZE_MAX && lastSpace > start) {
            end = lastSpace;
            next = lastSpace + 1;
        }
        // Added up again, since used also holds the glyphs after the last space, which move to the
        // next line.
        float lineWidth = 0;
        for (size_t k = start; k < end; ++k) lineWidth += g[k].width;
        result.lines.push_back(line.substr(g[start].begin, g[end - 1].end - g[start].begin));
        result.lineWidths.push_back(lineWidth);
        start = next;
        // Reached when the dropped space was the last glyph: "abcde " at a maximum of 5 gives one
        // line, with no empty one after it.
        if (start >= g.size()) return;
    }
}

}  // namespace

float advance(char32_t codePoint, float fontSize) { return font::advance(codePoint, fontSize); }

float lineHeight(float fontSize) { return font::lineHeight(fontSize); }

float width(const std::string& text, float fontSize) {
    float w = 0;
    for (const Glyph& g : glyphs(text, fontSize)) w += g.width;
    return w;
}

size_t length(const std::string& text) { return utf8Length(text); }

// A maxWidth of 0 or less turns wrapping off. Empty lines count towards the height: "a\n\nb" gives
// three lines, and "\n" alone gives one.
TextLayout layout(const std::string& text, float fontSize, float maxWidth) {
    TextLayout result;
    if (text.empty()) return result;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t newline = text.find('\n', pos);
        std::string line = text.substr(pos, newline == std::string::npos ? std::string::npos : newline - pos);
        if (maxWidth > 0 && !line.empty()) {
            wrap(line, fontSize, maxWidth, result);
        } else {
            result.lines.push_back(line);
            result.lineWidths.push_back(width(line, fontSize));
        }
        if (newline == std::string::npos || newline + 1 == text.size()) break;
        pos = newline + 1;
    }
    float widest = 0;
    for (float w : result.lineWidths) widest = std::max(widest, w);
    result.size = Size(widest, lineHeight(fontSize) * static_cast<float>(result.lines.size()));
    return result;
}

}  // namespace textmetric
}  // namespace engine
