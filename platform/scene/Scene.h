#pragma once
// The root of a screen's tree, run by the director. A scene covers the window: its content size
// is the director's window size when it is created, and its position is its lower-left corner.
// Main thread only.

#include "scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();

    // Whether this scene is a transition between two others (see TransitionScene).
    virtual bool isTransition() const { return false; }

    bool init() override;

protected:
    Scene() = default;
    const char* typeName() const override { return "Scene"; }
};

}  // namespace engine
