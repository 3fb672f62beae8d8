#include "LineLayout.h"

#include "scene/Node.h"

void appendAtLineEnd(engine::Node* line, engine::Node* entry, unsigned int gap) {
    engine::Size size = line->getContentSize();
    size.width += static_cast<float>(gap);
    entry->setAnchorPoint(engine::Vec2(0, 0));
    entry->setPosition(size.width, 0);
    line->addChild(entry);
    const engine::Size& entrySize = entry->getContentSize();
    if (entrySize.height > size.height) size.height = entrySize.height;  // NaN keeps the height
    size.width += entrySize.width;
    line->setContentSize(size);
    entry->setOpacity(line->getOpacity());
}
