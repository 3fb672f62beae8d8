/*
 * Labels made by addText are listed in texts_ and nodes handed to addSprite in others_, while
 * appendAtLineEnd places both kinds along the same line. The lists do not record how the two kinds
 * alternate; only the positions show that. getString reads texts_ alone, whereas clear and
 * setOpacity walk both lists.
 */
#include "TextMixtureColor.h"

#include "LineLayout.h"

#include "base/Log.h"
#include "scene/Label.h"

void TextMixtureColor::addText(const std::string& text, const std::string& fontName, int fontSize,
                               const engine::Color3B& color, unsigned int gap) {
    engine::Label* label =
        engine::Label::createWithSystemFont(text, fontName, static_cast<float>(fontSize), engine::Size::ZERO,
                                            engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    label->setColor(color);
    texts_.pushBack(label);
    appendAtLineEnd(this, label, gap);
}

void TextMixtureColor::addSprite(engine::Node* node, unsigned int gap) {
    if (!node) {
        ENGINE_LOGE("TextMixtureColor::addSprite: no node given");
        return;
    }
    if (node == this || isDescendantOf(node) || others_.contains(node)) {
        ENGINE_LOGE("TextMixtureColor::addSprite: the node is the line, holds the line or is in it already");
        return;
    }
    others_.pushBack(node);  // retained before it leaves its old parent
    if (node->getParent()) node->removeFromParentAndCleanup(true);
    appendAtLineEnd(this, node, gap);
}

void TextMixtureColor::clear() {
    // An entry that a caller has moved elsewhere since stays where it is now.
    for (engine::Label* label : texts_)
        if (label->getParent() == this) removeChild(label, true);
    for (engine::Node* node : others_)
        if (node->getParent() == this) removeChild(node, true);
    // Emptied only after both loops: the references held by the lists keep each entry alive while
    // it is being removed.
    texts_.clear();
    others_.clear();
    // appendAtLineEnd takes the next position from this size, so the first entry after a clear
    // stands at x = its own gap.
    setContentSize(engine::Size::ZERO);
}

std::string TextMixtureColor::getString() const {
    std::string text;
    for (const engine::Label* label : texts_) text += label->getString();
    return text;
}

void TextMixtureColor::setOpacity(uint8_t opacity) {
    // Sets the line's own value, which appendAtLineEnd copies to entries added later; the loops
    // below reach those already listed.
    engine::Node::setOpacity(opacity);
    for (engine::Label* label : texts_) label->setOpacity(opacity);
    for (engine::Node* node : others_) node->setOpacity(opacity);
}
