/*
 * Sets the node's own opacity first, then each current child's.
 */
#include "ChildOpacitySynchronization.h"

void ChildOpacitySynchronization::setOpacity(uint8_t opacity) {
    engine::Node::setOpacity(opacity);
    for (engine::Node* child : getChildren()) child->setOpacity(opacity);
}
