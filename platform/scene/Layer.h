#pragma once
// A full-window group node, the usual base of a screen or a pop-up: its content size is the
// window size when it is created and its position is its lower-left corner. Main thread only.

#include "scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
    const char* typeName() const override { return "Layer"; }
};

}  // namespace engine
