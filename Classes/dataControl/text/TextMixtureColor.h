#pragma once
// One line of text runs and other nodes laid out left to right, each after a gap of its own:
// the way the screens show a sentence made of several fonts, sizes and colours with small
// pictures between them. A text run is a system-font label anchored at its lower-left corner
// (vertical alignment top). The content size is the line: width = the gaps plus the widths of
// all entries, height = the tallest entry. Every entry stands at y = 0.
//
// Ownership: the line keeps its text runs and its other nodes in two retaining lists as well as
// as children; clear() or the line's destruction releases them. Setting the line's opacity sets
// the opacity of every listed entry. Main thread only.
//
//   auto* line = TextMixtureColor::create();
//   line->addText(ChineseWord("liansheng"), "Arial", 20, engine::Color3B(233, 147, 0), 0);
//   line->addSprite(engine::Sprite::create("other/coin.png"), 3);

#include <string>

#include "base/Types.h"
#include "base/Vector.h"
#include "scene/Label.h"
#include "scene/Node.h"

class TextMixtureColor : public engine::Node {
public:
    ENGINE_CREATE_FUNC(TextMixtureColor)

    // Appends a run of text after gap points; an empty text adds a run of width 0.
    void addText(const std::string& text, const std::string& fontName, int fontSize, const engine::Color3B& color,
                 unsigned int gap);
    // Appends any node after gap points, taking it from its old parent (with cleanup) if it has
    // one. A null node, a node already in the line, or the line itself or one of its ancestors is
    // refused with an error line.
    void addSprite(engine::Node* node, unsigned int gap);
    // Removes every entry that is still a child of the line (cleanup) and empties both lists; the
    // size becomes 0 x 0.
    void clear();
    // The texts of the text runs joined in order; other nodes add nothing.
    virtual std::string getString() const;

    void setOpacity(uint8_t opacity) override;

    const engine::Vector<engine::Label*>& getTextRuns() const { return texts_; }
    const engine::Vector<engine::Node*>& getOtherNodes() const { return others_; }

protected:
    TextMixtureColor() = default;
    const char* typeName() const override { return "TextMixtureColor"; }

private:
    engine::Vector<engine::Label*> texts_;
    engine::Vector<engine::Node*> others_;
};
