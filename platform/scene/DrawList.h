#pragma once
// What one frame would draw: the visible nodes in drawing order, each with its world transform.
// Filled by Node::visit (Director::drawScene); a renderer draws the entries by node kind, tests read
// the order. Entries point into the scene graph and are valid until the graph changes. Main thread.

#include <vector>

#include "base/AffineTransform.h"

namespace engine {

class Node;

class DrawList {
public:
    struct Entry {
        Node* node;
        AffineTransform transform;
    };

    void add(Node* node, const AffineTransform& transform) { entries_.push_back({node, transform}); }
    // Stable sort by the nodes' global Z order, the last step of building a frame.
    void sortByGlobalZOrder();
    const std::vector<Entry>& entries() const { return entries_; }
    // Position of the node in the list, or -1 when it is not drawn.
    long indexOf(const Node* node) const;
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
