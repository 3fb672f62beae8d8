#pragma once
// A node whose children show only where its stencil node draws (or only where it does not, when
// inverted). The stencil is not a child: the clipping node retains it, and it enters, exits and
// is cleaned up together with the clipping node; it is drawn in the clipping node's space. The
// alpha threshold says which stencil pixels count (1: any drawn pixel).
//
// Drawing cuts the children to the axis-aligned box around the stencil's shape (a DrawNode's
// primitives, any other node's content) in world space; an inverted stencil cuts nothing.
// Main thread only.
//
//   auto* clip = ClippingNode::create(DrawNode::create());   // then draw the window shape

#include "scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    std::string describe() const override;
    void visit(DrawList& list, const AffineTransform& parentTransform) override;

protected:
    ClippingNode() = default;
    ~ClippingNode() override;
    const char* typeName() const override { return "ClippingNode"; }

private:
    Node* stencil_ = nullptr;  // retained
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
