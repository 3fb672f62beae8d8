#pragma once
// The screens a test looks for: the first child of a node (most often the running scene) that is
// of a given class.
//
//   HallScene* hall = engine::testing::childOfType<HallScene>(runningScene());

#include "scene/Node.h"

namespace engine {
namespace testing {

// The first child of the node that is a T; null when there is none or no node.
template <class T>
T* childOfType(const Node* parent) {
    if (!parent) return nullptr;
    for (Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

}  // namespace testing
}  // namespace engine
