#include "scene/TextMetric.h"

#include <algorithm>

namespace engine {
namespace textmetric {
namespace {

// Widths are sums of multiples of 0.6 s; a comparison within this is taken as equal.
constexpr float kWidthTolerance = 1e-3f;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct Glyph {
    size_t begin;
    size_t end;
    float width;
    bool space;
};

std::vector<Glyph> glyphs(const std::string& line, float fontSize) {
    std::vector<Glyph> out;
    for (size_t i = 0; i < line.size();) {
        size_t j = i + 1;
        while (j < line.size() && isContinuation(static_cast<unsigned char>(line[j]))) ++j;
        auto lead = static_cast<unsigned char>(line[i]);
        out.push_back({i, j, advance(lead, fontSize), lead == ' '});
        i = j;
    }
    return out;
}

void wrap(const std::string& line, float fontSize, float maxWidth, TextLayout& result) {
    std::vector<Glyph> g = glyphs(line, fontSize);
    size_t start = 0;  // first glyph of the current line
    while (true) {
        float used = 0;
        size_t i = start;
        size_t lastSpace = SIZE_MAX;
        for (; i < g.size(); ++i) {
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
        size_t end = i;       // glyphs [start, end) stay on this line
        size_t next = i;      // first glyph of the next line
        if (g[i].space) {
            next = i + 1;     // the breaking space is dropped
        } else if (lastSpace != SIZE_MAX && lastSpace > start) {
            end = lastSpace;
            next = lastSpace + 1;
        }
        float lineWidth = 0;
        for (size_t k = start; k < end; ++k) lineWidth += g[k].width;
        result.lines.push_back(line.substr(g[start].begin, g[end - 1].end - g[start].begin));
        result.lineWidths.push_back(lineWidth);
        start = next;
        if (start >= g.size()) return;
    }
}

}  // namespace

float advance(unsigned char leadByte, float fontSize) { return leadByte < 0x80 ? 0.6f * fontSize : fontSize; }

float lineHeight(float fontSize) { return 1.2f * fontSize; }

float width(const std::string& text, float fontSize) {
    float w = 0;
    for (unsigned char c : text)
        if (!isContinuation(c)) w += advance(c, fontSize);
    return w;
}

size_t length(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuation(static_cast<unsigned char>(c)); }));
}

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
