#pragma once
// Finding widgets in a tree loaded from a layout file. The searches start at the root itself and
// go depth first in child order through every node below it (widgets under plain nodes are found
// too); the first widget that matches is returned, or null. For a direct child only, use the
// node's getChildByName / getChildByTag. Main thread only.
//
//   auto* ok = Helper::seekWidgetByNameAs<Button>(root, "Btn_sure");

#include <string>

namespace engine {

class Node;
class Widget;

class Helper {
public:
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    static Widget* seekWidgetByTag(Node* root, int tag);
    // The widget of that name as a T: null when there is none or it is another kind.
    template <class T>
    static T* seekWidgetByNameAs(Node* root, const std::string& name) {
        return dynamic_cast<T*>(seekWidgetByName(root, name));
    }

    Helper() = delete;
};

}  // namespace engine
