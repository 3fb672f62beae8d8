#include "Placeholders.h"

#include <algorithm>
#include <string>
#include <vector>

namespace picgen {
namespace {

// Pictures smaller than this on a side stay flat: no room for a border or a word.
constexpr int kMinDrawnSide = 16;

const Rgba kRed{200, 30, 40, 255};
const Rgba kBlack{25, 25, 30, 255};
const Rgba kWhite{250, 250, 245, 255};

// Count indices 0 to 12 are three to king, then ace and two; 13 and 14 are the jokers.
const char* const kRanks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
// Colour indices: spades, hearts, clubs, diamonds.
const char* const kSuits[] = {"\u2660", "\u2665", "\u2663", "\u2666"};

std::vector<std::string> characters(const std::string& utf8) {
    std::vector<std::string> out;
    for (size_t i = 0; i < utf8.size();) {
        size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

void cardFace(Painter& p, int x, int y, int w, int h, int colour, int count) {
    p.fillRect(x, y, w, h, kWhite);
    p.frame(x, y, w, h, std::max(1, w / 60), Rgba{150, 150, 150, 255});
    const float corner = static_cast<float>(w) * 0.2f;
    if (count >= 13) {  // the jokers: their name down the corner too, seen in a fanned hand
        const Rgba ink = count == 14 ? kRed : kBlack;
        p.text(count == 14 ? "大" : "小", x + corner, y + h * 0.13f, h / 7, w * 2 / 5, ink);
        p.text("王", x + corner, y + h * 0.28f, h / 7, w * 2 / 5, ink);
        p.text(count == 14 ? "大王" : "小王", x + w * 0.58f, y + h * 0.55f, h / 5, w * 7 / 10, ink);
        p.text("JOKER", x + w * 0.58f, y + h * 0.78f, h / 10, w * 7 / 10, ink);
        return;
    }
    const Rgba ink = colour % 2 ? kRed : kBlack;
    p.text(kRanks[count], x + corner, y + h * 0.13f, h / 6, w * 2 / 5, ink);
    p.text(kSuits[colour], x + corner, y + h * 0.28f, h / 8, w * 2 / 5, ink);
    p.text(kSuits[colour], x + w * 0.58f, y + h * 0.6f, h * 2 / 5, w * 7 / 10, ink);
}

void cardBack(Painter& p, int x, int y, int w, int h, Rgba colour) {
    p.fillRect(x, y, w, h, kWhite);
    const int inset = std::max(2, w / 16);
    p.fillRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, colour);
    const Rgba line = darker(colour);
    const int step = std::max(4, w / 8);
    for (int j = y + inset; j < y + h - inset; ++j)
        for (int i = x + inset; i < x + w - inset; ++i)
            if ((i - x + j - y) % step == 0 || (i - x - (j - y) + 4 * h) % step == 0) p.fillRect(i, j, 1, 1, line);
    // A plain disc in the middle: an opponent's card count is written there, dark on white.
    p.fillCircle(x + w / 2.f, y + h / 2.f, w * 0.22f, kWhite);
}

// A caption's lines: the two characters backslash and n break a line, so that a message of a
// sentence or two fits a wide picture at a readable size.
std::vector<std::string> lines(const std::string& caption) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at = caption.find("\\n"); at != std::string::npos; at = caption.find("\\n", start)) {
        out.push_back(caption.substr(start, at - start));
        start = at + 2;
    }
    out.push_back(caption.substr(start));
    return out;
}

// Lines of text centred in the picture, all at one size: the largest up to maxSize at which every
// line fits maxWidth. With a halo each glyph gets a dark edge, so that the text stays readable over
// whatever lies under a see-through picture.
void writeLines(Painter& p, const std::vector<std::string>& text, int maxSize, int maxWidth, Rgba ink, bool halo) {
    const int n = static_cast<int>(text.size());
    int size = std::max(4, maxSize);
    for (; size > 4; size = size * 9 / 10) {
        bool fits = true;
        for (const std::string& line : text) fits = fits && Painter::textWidth(line, size) <= maxWidth;
        if (fits) break;
    }
    const float pitch = n > 1 ? size * 1.25f : 0.f;
    const float top = p.height() / 2.f - pitch * (n - 1) / 2.f;
    const Rgba edge{20, 20, 20, 230};
    const int d = std::max(1, size / 14);
    for (int k = 0; k < n; ++k) {
        const float cx = p.width() / 2.f, cy = top + pitch * k;
        if (halo)
            for (int dy = -d; dy <= d; dy += d)
                for (int dx = -d; dx <= d; dx += d)
                    if (dx || dy) p.text(text[k], cx + dx, cy + dy, size, maxWidth, edge);
        p.text(text[k], cx, cy, size, maxWidth, ink);
    }
}

std::string frameEntry(const std::string& name, int x, int y, int w, int h) {
    return "    <key>" + name + "</key>\n    <dict><key>x</key><integer>" + std::to_string(x) +
           "</integer><key>y</key><integer>" + std::to_string(y) + "</integer><key>width</key><integer>" +
           std::to_string(w) + "</integer><key>height</key><integer>" + std::to_string(h) + "</integer></dict>\n";
}

Painter cardSheet(int w, int h, Rgba colour, const std::string& prefix, const std::string& name, std::string* list) {
    Painter p(13 * w, 5 * h, Rgba{0, 0, 0, 0});
    std::string frames;
    auto place = [&](const std::string& frame, int col, int row) {
        frames += frameEntry(prefix + frame, col * w, row * h, w, h);
    };
    for (int c = 0; c < 4; ++c) {
        for (int n = 0; n < 13; ++n) {
            cardFace(p, n * w, c * h, w, h, c, n);
            place(std::to_string(c) + "_" + std::to_string(n) + ".png", n, c);
        }
    }
    for (int n = 13; n < 15; ++n) {
        cardFace(p, (n - 13) * w, 4 * h, w, h, 4, n);
        place("4_" + std::to_string(n) + ".png", n - 13, 4);
    }
    cardBack(p, 2 * w, 4 * h, w, h, colour);
    place("background.png", 2, 4);
    *list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "  <key>texture</key>\n  <string>" +
        name + "</string>\n  <key>frames</key>\n  <dict>\n" + frames + "  </dict>\n</dict>\n</plist>\n";
    return p;
}

}  // namespace

Painter paintPlaceholder(int width, int height, Rgba colour, const std::string& caption, const std::string& name,
                         std::string* frameList) {
    const std::string kind = caption.substr(0, caption.find(' '));
    const std::string rest = kind.size() < caption.size() ? caption.substr(kind.size() + 1) : "";
    if (kind == "@cards") return cardSheet(width, height, colour, rest, name, frameList);
    if (width < kMinDrawnSide || height < kMinDrawnSide) return Painter(width, height, colour);
    if (kind == "@back") {
        Painter p(width, height, Rgba{0, 0, 0, 0});
        cardBack(p, 0, 0, width, height, colour);
        return p;
    }
    if (kind == "@cells") {
        Painter p(width, height, Rgba{0, 0, 0, 0});
        const std::vector<std::string> chars = characters(rest);
        const int cell = chars.empty() ? width : width / static_cast<int>(chars.size());
        for (size_t i = 0; i < chars.size(); ++i)
            p.text(chars[i], cell * (static_cast<float>(i) + 0.5f), height / 2.f, height * 4 / 5, cell, colour);
        return p;
    }
    if (kind == "@clock") {
        Painter p(width, height, Rgba{0, 0, 0, 0});
        const float r = std::min(width, height) / 2.f - 1;
        p.fillCircle(width / 2.f, height / 2.f, r, kWhite);
        p.fillCircle(width / 2.f, height / 2.f, r * 0.86f, colour);
        p.text(rest, width / 2.f, height / 2.f, static_cast<int>(r), static_cast<int>(r * 1.5f), contrasting(colour));
        return p;
    }
    if (kind == "@outline") {
        // An effect drawn over the table: the ground as the manifest gives it (usually faint), an
        // opaque outline and the text with a dark edge, so cards and counts under it still show.
        Painter p(width, height, colour);
        Rgba line = colour;
        line.a = 255;
        p.frame(0, 0, width, height, std::max(2, std::min(width, height) / 20), line);
        const std::vector<std::string> text = lines(rest);
        const int n = static_cast<int>(text.size());
        if (!rest.empty()) writeLines(p, text, std::min(height / 2, height * 3 / 4 / n), width * 4 / 5, line, true);
        return p;
    }
    Painter p(width, height, colour);
    p.frame(0, 0, width, height, std::max(1, std::min(width, height) / 24), darker(colour));
    // A ground that other pictures and texts lie on: nothing written where they lie, so no word
    // shows through around what is drawn over it.
    if (kind == "@panel") {
        // A title, when given, keeps to a strip along the top edge, above what the panel holds.
        const int strip = std::min(height / 8, 40);
        if (!rest.empty()) p.text(rest, width / 2.f, strip / 2.f, strip * 3 / 5, width * 9 / 10, contrasting(colour));
        return p;
    }
    Rgba ink = contrasting(colour);
    if (!caption.empty()) {
        const std::vector<std::string> text = lines(caption);
        const int n = static_cast<int>(text.size());
        writeLines(p, text, n > 1 ? std::min(height / 2, height * 3 / 4 / n) : height / 2, width * 9 / 10, ink, false);
        return p;
    }
    // The file's name, small and faint in the lower-left corner, out of the way of what the game
    // draws over the picture (a button's title, a table's cards).
    ink.a = 120;
    const int inset = std::max(2, std::min(width, height) / 24 + 2);
    p.text(name, static_cast<float>(inset), static_cast<float>(height - inset), std::min(16, height / 3),
           width - 2 * inset, ink, true);
    return p;
}

}  // namespace picgen
