/*
 * Finds the first widget in a node tree that passes a test; the searches by name and by tag differ
 * just in the test they hand to seek().
 */
#include "ui/Helper.h"

#include "ui/Widget.h"

namespace engine {

namespace {

template <class Match>
Widget* seek(Node* root, const Match& match) {
    if (!root) return nullptr;
    if (auto* widget = dynamic_cast<Widget*>(root); widget && match(widget)) return widget;
    Widget* found = nullptr;
    root->enumerateDescendants([&](Node* node) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && match(widget)) found = widget;
        // True ends the walk, so a later match cannot replace the first.
        return found != nullptr;
    });
    return found;
}

}  // namespace

Widget* Helper::seekWidgetByName(Node* root, const std::string& name) {
    return seek(root, [&](const Widget* w) { return w->getName() == name; });
}

Widget* Helper::seekWidgetByTag(Node* root, int tag) {
    return seek(root, [&](const Widget* w) { return w->getTag() == tag; });
}

}  // namespace engine
