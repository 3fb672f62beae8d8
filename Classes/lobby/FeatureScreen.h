#pragma once
// What the hall's feature pop-ups share: widget look-ups by name, touch handlers that act on the
// end of a touch only, the grouped amount text of the image fonts, and the layout tree the hall
// keeps for a pop-up between uses or the process keeps for every screen of a kind. Main thread
// only.
//
//   featureScreen::onTouchEnd(child(root, "Btn_back_0"), [this](engine::Widget*) { previousPage(); });

#include <functional>
#include <string>

#include "ui/Helper.h"

namespace engine {
class ImageView;
class Node;
class Widget;
}  // namespace engine

namespace featureScreen {

// The widget of that name anywhere under root (null when root is null or has none).
engine::Widget* child(engine::Node* root, const std::string& name);
// The same as a widget of type T (null when it is of another type).
template <class T>
T* childAs(engine::Node* root, const std::string& name) {
    return engine::Helper::seekWidgetByNameAs<T>(root, name);
}

// Sets the widget's one touch handler: the action runs on the end of a touch (or a remote OK),
// with the widget. A null widget is ignored.
void onTouchEnd(engine::Widget* widget, std::function<void(engine::Widget*)> action);

// An amount in groups of three digits from the right, joined by ':' (the separator cell of the
// image fonts): 0 -> "0", 1234567 -> "1:234:567", 1000005 -> "1:000:005". The fonts have no minus
// sign: a negative amount shows as "0".
std::string groupedAmount(long long amount);

// The layout tree the parent keeps for a pop-up between uses: its child named like the root of
// the file, or the file loaded and added to the parent hidden at zOrder when it has none yet.
// Null when the file cannot be built.
engine::Widget* keptLayout(engine::Node* parent, const std::string& file, const std::string& rootName, int zOrder);

// The layout tree of the file kept for the process: loaded and retained on first use and shared
// by every later screen of its kind. Null (tried again next time) when the file cannot be built.
engine::Widget* processLayout(const std::string& file);
// Moves a process-wide tree onto the screen (off the screen that showed it last), shows it and
// starts the opening animation on its first child. False, with nothing moved, when the tree is
// null, has no first child or is on a screen that still runs (one screen of a kind at a time).
bool showKeptTree(engine::Node* screen, engine::Widget* tree);

// Shows the picture in the image, or the placeholder picture (one log line) when the file cannot
// be found. A null image is ignored.
void showPicture(engine::ImageView* image, const std::string& file);

}  // namespace featureScreen
