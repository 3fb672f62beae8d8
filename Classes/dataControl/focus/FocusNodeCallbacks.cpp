/*
 * Runs a node's own callback after the arrow handler has dealt with its focus change. The two maps
 * are looked up by node address, and a node without an entry just gets the inherited behaviour.
 */
#include "FocusNodeCallbacks.h"

using engine::Node;

namespace {

// A copy runs: the callback may replace or remove itself.
void runCallback(const std::map<Node*, std::function<void()>>& callbacks, Node* node) {
    auto it = callbacks.find(node);
    // An empty std::function can be stored by the add methods; calling it would throw, so it
    // counts as no callback.
    if (it == callbacks.end() || !it->second) return;
    std::function<void()> callback = it->second;
    callback();
}

}  // namespace

void FocusSpecialDispose::onGotFocus(Node* node) {
    FocusArrowsButton::onGotFocus(node);
    runCallback(gotFocusCallbacks, node);
}

void FocusSpecialDispose::onLostFocus(Node* node) {
    FocusArrowsButton::onLostFocus(node);
    runCallback(lostFocusCallbacks, node);
}

void FocusSpecialDispose::addGotFocus(Node* node, const std::function<void()>& callback) {
    gotFocusCallbacks[node] = callback;
}

void FocusSpecialDispose::removeGotFocus(Node* node) { gotFocusCallbacks.erase(node); }

void FocusSpecialDispose::addLostFocus(Node* node, const std::function<void()>& callback) {
    lostFocusCallbacks[node] = callback;
}

void FocusSpecialDispose::removeLostFocus(Node* node) { lostFocusCallbacks.erase(node); }
