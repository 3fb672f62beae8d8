/*
 * Draws its children inside a box taken from a stencil node that is kept outside the child list.
 * Since Node's own traversal does not reach the stencil, the lifecycle overrides pass each call on
 * to it, and setStencil makes up for the calls missed when the stencil changes on a running node.
 */
#include "scene/ClippingNode.h"

#include "scene/DrawList.h"
#include "scene/DrawNode.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The new stencil is retained before the old one is released, in case only the old one keeps
    // it alive.
    if (stencil) stencil->retain();
    Node* old = stencil_;
    stencil_ = stencil;
    if (old) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->release();
    }
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        if (isTransitionFinished()) stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // Skips a stencil that is running already, so that it does not enter twice.
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(DrawList& list, const AffineTransform& parentTransform) {
    if (!stencil_ || inverted_) {
        Node::visit(list, parentTransform);
        return;
    }
    auto* shape = dynamic_cast<const DrawNode*>(stencil_);
    Rect local = shape ? shape->getShapeBounds() : Rect(Vec2::ZERO, stencil_->getContentSize());
    // The box is moved from the stencil's space into this node's: a 100x50 box at the origin of a
    // stencil whose transform only shifts by (10, 20) clips to 100x50 at (10, 20).
    visitClipped(list, parentTransform, stencil_->getNodeToParentTransform().apply(local));
}

std::string ClippingNode::describe() const {
    std::string line = Node::describe();
    if (stencil_) line += " stencil=" + stencil_->describe();
    if (inverted_) line += " inverted";
    return line;
}

}  // namespace engine
