#pragma once
// The base of keyboard and touch listeners. A listener is registered with the event dispatcher
// either at a fixed priority or at the scene-graph priority of a node (then it is called only
// while that node runs, in the node's drawing order, topmost first). The dispatcher retains it
// while registered. Each listener has its own enabled flag; a disabled listener is skipped.
// Main thread only.

#include "base/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { KEYBOARD, TOUCH_ONE_BY_ONE };

    Type getType() const { return type_; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    // The node for a scene-graph listener, or nullptr.
    Node* getAssociatedNode() const { return node_; }
    // 0 for a scene-graph listener.
    int getFixedPriority() const { return fixedPriority_; }
    // Paused with its node (see Node::pause).
    bool isPaused() const { return paused_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long order_ = 0;
};

}  // namespace engine
