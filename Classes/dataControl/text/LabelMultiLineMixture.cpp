/*
 * Lays out text runs and nodes over several single-line labels, wrapping at an optional maximum
 * width. addText() lets fetch() cut the text into pieces that fit and opens a line for each
 * further piece, while addNode() wraps a node as a whole. Both end in updateChildosition(), which
 * stacks the lines and sets the size. setMaxWidth() feeds the existing entries through the same
 * two calls again.
 */
#include "LabelMultiLineMixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "LabelSingleLineMixture.h"
#include "Utf8FetchChar.h"
#include "base/Log.h"
#include "scene/Label.h"
#include "scene/TextMetric.h"

namespace {

// Whole points of a width, as the wrapping counts them: truncated, 0 for a width that is not a
// number, clamped to the int range so that no conversion or sum overflows.
int wholePoints(double width) {
    if (std::isnan(width)) return 0;
    // Half the int range leaves room to add two clamped widths.
    constexpr double kMax = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::trunc(std::max(-kMax, std::min(kMax, width))));
}

}  // namespace

LabelSingleLineMixture* LabelMultiLineMixture::newLine() {
    LabelSingleLineMixture* line = LabelSingleLineMixture::create();
    // A line must be both in the list and a child: the list drives layout and text, the child link
    // drives drawing.
    lines_.pushBack(line);
    addChild(line);
    return line;
}

void LabelMultiLineMixture::addText(const std::string& text, const std::string& fontName, int fontSize,
                                    const engine::Color3B& color, unsigned int gap) {
    if (text.empty()) return;
    const MeasureFont font{fontName, static_cast<float>(fontSize)};

    LabelSingleLineMixture* line = nullptr;
    int usedWidth = 0;
    if (lines_.empty() || lines_.back()->endsWithLineBreak()) {
        line = newLine();
        gap = 0;
    } else {
        line = lines_.back();
        usedWidth = wholePoints(line->getContentSize().width);
    }

    int offset = wholePoints(static_cast<double>(gap) + usedWidth);
    size_t pos = 0;
    for (;;) {
        // The piece may be empty with pos unchanged, when nothing more fits on a partly used line.
        // The next round starts at offset 0, where at least one character is taken, so the loop
        // ends.
        std::string piece = fetch(text, pos, offset, font);
        if (!piece.empty() && piece.back() == '\n') {
            piece.pop_back();
            if (!piece.empty()) line->addText(piece, fontName, fontSize, color, gap);
            line->addText("\n", fontName, fontSize, color, gap);
        } else {
            line->addText(piece, fontName, fontSize, color, gap);
        }
        // Text ending in a line break stops here without an empty line; the next addition opens
        // that line.
        if (pos >= text.size()) break;
        line = newLine();
        gap = 0;
        offset = 0;
    }
    updateChildosition();
}

std::string LabelMultiLineMixture::fetch(const std::string& text, size_t& pos, int usedWidth,
                                         const MeasureFont& font) const {
    const size_t start = pos;
    // Without a limit only line breaks split the text: "ab\ncd" gives "ab\n" and then "cd".
    if (maxWidth_ < 0) {
        const size_t newline = text.find('\n', start);
        pos = newline == std::string::npos ? text.size() : newline + 1;
        return text.substr(start, pos - start);
    }
    if (usedWidth > maxWidth_) return std::string();
    // The piece's width grows by each character's width: measuring the whole piece again for every
    // character made a long line cost the square of its length.
    float width = 0;
    while (pos < text.size()) {
        // Stepping by whole characters keeps a multi-byte one from being split between two lines.
        const size_t length = Utf8FetchChar::charLengthAt(text, pos);
        if (text[pos] == '\n') {
            ++pos;
            break;
        }
        // With a limit of 100, 60 already used and characters 15 wide, the sums are 75, 90 and
        // 105, so two characters stay and the third starts the next line.
        const float grown = width + engine::textmetric::width(text.substr(pos, length), font.size);
        // A character that does not fit even on an empty line is kept alone, or the text
        // would never be placed.
        if (grown + static_cast<float>(usedWidth) > static_cast<float>(maxWidth_) && !(usedWidth <= 0 && pos == start))
            break;
        width = grown;
        pos += length;
    }
    return text.substr(start, pos - start);
}

void LabelMultiLineMixture::addNode(engine::Node* node, unsigned int gap) {
    if (!node) {
        ENGINE_LOGE("LabelMultiLineMixture::addNode: no node given");
        return;
    }
    if (lines_.empty()) {
        // On an empty label a node keeps its gap, whereas addText() drops it there.
        newLine()->addNode(node, gap);
    } else if (lines_.back()->endsWithLineBreak()) {
        newLine()->addNode(node, 0);
    } else {
        LabelSingleLineMixture* last = lines_.back();
        const double used = std::trunc(static_cast<double>(gap) + last->getContentSize().width);
        // A width that is not a number keeps the node on the line: the comparison is false.
        if (maxWidth_ >= 0 && used + node->getContentSize().width > maxWidth_)
            newLine()->addNode(node, 0);
        else
            last->addNode(node, gap);
    }
    updateChildosition();
}

void LabelMultiLineMixture::updateChildosition() {
    float y = 0;
    float widest = 0;
    for (size_t i = lines_.size(); i-- > 0;) {
        LabelSingleLineMixture* line = lines_.at(i);
        line->setAnchorPoint(engine::Vec2(0, 0));
        line->setPosition(0, y);
        y += line->getContentSize().height;
        widest = std::max(widest, line->getContentSize().width);
    }
    // With a limit set, the width reported is the limit itself, even when the lines are narrower.
    setContentSize(engine::Size(maxWidth_ >= 0 ? static_cast<float>(maxWidth_) : widest, y));
}

void LabelMultiLineMixture::clear() {
    // A line that has meanwhile been given another parent is left there and only dropped from the
    // list.
    for (LabelSingleLineMixture* line : lines_)
        if (line->getParent() == this) removeChild(line, true);
    lines_.clear();
    setContentSize(engine::Size::ZERO);
}

std::string LabelMultiLineMixture::getString() const {
    std::string text;
    // Lines are joined without a separator, so a wrap made for width leaves no mark in the text.
    for (const LabelSingleLineMixture* line : lines_) text += line->getString();
    return text;
}

void LabelMultiLineMixture::setMaxWidth(int width) {
    // All negative widths become one value, so switching between them does not trigger a new
    // layout.
    if (width < 0) width = kNoMaxWidth;
    if (width == maxWidth_) return;
    maxWidth_ = width;
    const engine::Vector<LabelSingleLineMixture*> old = lines_;  // keeps the old lines alive
    clear();
    for (LabelSingleLineMixture* line : old) {
        // This copy holds the entries while they move from the old line to the new ones.
        const engine::Vector<engine::Node*> entries = line->getEntries();
        for (size_t i = 0; i < entries.size(); ++i) {
            // Text is wrapped afresh from its string, while other nodes move over as they are.
            // Both go in with a gap of 0, so earlier spacing is not carried over.
            if (engine::Label* run = line->getTextRun(i))
                addText(run->getString(), run->getSystemFontName(), wholePoints(run->getSystemFontSize()),
                        run->getColor(), 0);
            else
                addNode(entries.at(i), 0);
        }
    }
    // With no entries neither call above ran, and clear() left the size at zero; this applies the
    // new width.
    updateChildosition();
}
