#pragma once
// Text runs and nodes that wrap into lines at a maximum width and at newline characters: the
// activity screen's text and the update notes. Each line is a LabelSingleLineMixture; the first
// line is at the top, the last at the bottom, all left-aligned at x = 0. The content size is
// (maximum width, total height) with a maximum width set, else (widest line, total height).
//
// Wrapping measures the growing piece of text with the engine's text metric one character at a
// time; a piece fits while its width plus the width already used on the line is at most the
// maximum. A character wider than the whole line stands alone on a line of its own. A newline
// ends its line and stays in it as a marker run holding "\n", so getString() gives the added
// text back, and whatever is added next starts on a new line.
//
// Ownership: the lines are children and are kept in a retaining list. Main thread only.
//
//   auto* notes = LabelMultiLineMixture::create();
//   notes->setMaxWidth(600);   // set it first: a later change re-flows everything once
//   notes->addText(text, "Arial", 22, engine::Color3B::WHITE, 0);

#include <string>

#include "ChildOpacitySynchronization.h"
#include "LabelSingleLineMixture.h"
#include "base/Types.h"
#include "base/Vector.h"

class LabelMultiLineMixture : public ChildOpacitySynchronization {
public:
    static constexpr int kNoMaxWidth = -1;

    ENGINE_CREATE_FUNC(LabelMultiLineMixture)

    // An empty text adds nothing. The first run of an empty label starts at x = 0 whatever its
    // gap; a run that continues a line keeps its gap.
    void addText(const std::string& text, const std::string& fontName, int fontSize, const engine::Color3B& color,
                 unsigned int gap);
    // Appends a node to the last line, or starts a new line (gap dropped) after a line break or
    // when the node would pass the maximum width. A null node is refused with an error line.
    void addNode(engine::Node* node, unsigned int gap);
    void clear();
    // Every line's text joined, first line first, newlines included.
    virtual std::string getString() const;

    // A width below 0 means no limit. A new width rebuilds the content in order (gaps are not
    // kept); the current width changes nothing.
    void setMaxWidth(int width);
    int getMaxWidth() const { return maxWidth_; }

    const engine::Vector<LabelSingleLineMixture*>& getLines() const { return lines_; }

protected:
    LabelMultiLineMixture() = default;
    const char* typeName() const override { return "LabelMultiLineMixture"; }

private:
    struct MeasureFont {
        std::string name;
        float size;
    };

    LabelSingleLineMixture* newLine();
    // Takes the next piece of text from pos that fits after usedWidth (a newline ends the piece
    // and is part of it) and moves pos past it. Time linear in the piece.
    std::string fetch(const std::string& text, size_t& pos, int usedWidth, const MeasureFont& font) const;
    void updateChildosition();

    engine::Vector<LabelSingleLineMixture*> lines_;
    int maxWidth_ = kNoMaxWidth;
};
