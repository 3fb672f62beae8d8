#pragma once
// One line of a wrapped mixed text (LabelMultiLineMixture): text runs and other nodes laid out
// left to right after their gaps, like TextMixtureColor, with the differences a wrapped text
// needs: one retaining list of all entries in order of addition, text runs aligned to the
// bottom, and opacity reaching every child. The content size is the gaps plus the entries'
// widths by the tallest entry. Main thread only.

#include <string>
#include <vector>

#include "ChildOpacitySynchronization.h"
#include "base/Types.h"
#include "base/Vector.h"
#include "scene/Label.h"

class LabelSingleLineMixture : public ChildOpacitySynchronization {
public:
    ENGINE_CREATE_FUNC(LabelSingleLineMixture)

    void addText(const std::string& text, const std::string& fontName, int fontSize, const engine::Color3B& color,
                 unsigned int gap);
    // Any node, taken from its old parent (with cleanup). A null node, a node already in the
    // line, or the line itself or an ancestor of it is refused with an error line.
    void addNode(engine::Node* node, unsigned int gap);
    // Removes every entry that is still its child (cleanup); the size becomes 0 x 0.
    void clear();
    // The texts of the entries that are text runs, in order.
    virtual std::string getString() const;

    const engine::Vector<engine::Node*>& getEntries() const { return entries_; }
    // The text run at entry i, or nullptr when that entry is another node.
    engine::Label* getTextRun(size_t i) const;
    // Whether the last entry is the line-break marker: a text run holding exactly "\n".
    bool endsWithLineBreak() const;

protected:
    LabelSingleLineMixture() = default;
    const char* typeName() const override { return "LabelSingleLineMixture"; }

private:
    void append(engine::Node* entry, bool textRun, unsigned int gap);

    engine::Vector<engine::Node*> entries_;
    std::vector<bool> textRun_;  // parallel to entries_
};
