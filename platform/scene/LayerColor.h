#pragma once
// A layer filled with one colour. The colour's alpha is the node's opacity, so fades act on it.
// Main thread only.
//
//   addChild(LayerColor::create(Color4B(0, 0, 0, 160)), -1);   // dim the screen behind a pop-up

#include "scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Transparent black over the whole window.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    Color4B getColor4B() const;
    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    LayerColor() = default;
    const char* typeName() const override { return "LayerColor"; }
};

}  // namespace engine
