/*
 * Text and nodes both go through append, which records the entry in entries_ and its kind in
 * textRun_, then has appendAtLineEnd place it at the right end of the line. The two lists grow and
 * empty together, so an index means the same entry in both. getTextRun relies on that, and
 * getString and endsWithLineBreak read the entries through it.
 */
#include "LabelSingleLineMixture.h"

#include "LineLayout.h"

#include "base/Log.h"
#include "scene/Label.h"

void LabelSingleLineMixture::addText(const std::string& text, const std::string& fontName, int fontSize,
                                     const engine::Color3B& color, unsigned int gap) {
    engine::Label* label =
        engine::Label::createWithSystemFont(text, fontName, static_cast<float>(fontSize), engine::Size::ZERO,
                                            engine::TextHAlignment::LEFT, engine::TextVAlignment::BOTTOM);
    label->setColor(color);
    append(label, true, gap);
}

void LabelSingleLineMixture::addNode(engine::Node* node, unsigned int gap) {
    if (!node) {
        ENGINE_LOGE("LabelSingleLineMixture::addNode: no node given");
        return;
    }
    // Refused before anything changes: a node that holds the line would otherwise become its own
    // descendant, and a repeated one would be listed twice.
    if (node == this || isDescendantOf(node) || entries_.contains(node)) {
        ENGINE_LOGE("LabelSingleLineMixture::addNode: the node is the line, holds the line or is in it already");
        return;
    }
    append(node, false, gap);
}

void LabelSingleLineMixture::append(engine::Node* entry, bool textRun, unsigned int gap) {
    entries_.pushBack(entry);  // retained before it leaves its old parent
    textRun_.push_back(textRun);
    if (entry->getParent()) entry->removeFromParentAndCleanup(true);
    appendAtLineEnd(this, entry, gap);
}

void LabelSingleLineMixture::clear() {
    // An entry that has moved to another parent since is only dropped from the lists, not taken
    // out of its new place.
    for (engine::Node* entry : entries_)
        if (entry->getParent() == this) removeChild(entry, true);
    entries_.clear();
    textRun_.clear();
    setContentSize(engine::Size::ZERO);
}

engine::Label* LabelSingleLineMixture::getTextRun(size_t i) const {
    if (i >= entries_.size() || !textRun_[i]) return nullptr;
    // The flag decides the cast, not the node's real type: a Label handed in through addNode has
    // false here, so it counts as another node and its text stays out of getString().
    return static_cast<engine::Label*>(entries_.at(i));
}

std::string LabelSingleLineMixture::getString() const {
    std::string text;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (const engine::Label* run = getTextRun(i)) text += run->getString();
    return text;
}

bool LabelSingleLineMixture::endsWithLineBreak() const {
    if (entries_.empty()) return false;
    const engine::Label* last = getTextRun(entries_.size() - 1);
    return last && last->getString() == "\n";
}
