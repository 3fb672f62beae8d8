#pragma once
// FeaturePopup: the base of the hall's feature pop-ups that show a layout tree their parent keeps
// between uses (the recharge shop, the ranking list). The pop-up retains the tree while it lives,
// animates the tree's first child open and closed, hides the tree and removes itself from its
// parent once closed; closing twice closes once. Its key handler is bound to the pop-up, so the
// parent's handler takes the keys back, with its focus, when the pop-up is gone. Main thread only.
//
//   class RankingListLayer : public FeaturePopup { ... };
//   FeaturePopup::open<RankingListLayer>(hall, {"ranking_list_1/ranking_list_1.json", "ranking_list_1", 5, 10, 13});

#include <functional>
#include <new>
#include <string>

#include "FeatureScreen.h"
#include "FocusArrowsButton.h"
#include "scene/Layer.h"

namespace engine {
class Widget;
}

class FeaturePopup : public engine::Layer {
public:
    // Where a pop-up and its kept tree go on the parent.
    struct Placement {
        const char* layoutFile;
        const char* layoutName;  // the kept tree's name among the parent's children
        int layoutZOrder;
        int zOrder;
        int tag;  // at most one pop-up with this tag on the parent
    };

    // Makes Screen (by Screen::createScene(tree, parent)) for the parent on the tree it keeps,
    // loaded on first use, unless the parent has a child with the placement's tag; the caller
    // adds it (with the placement's Z order and tag). Null when none was made.
    template <class Screen>
    static Screen* make(engine::Node* parent, const Placement& at) {
        if (!parent || parent->getChildByTag(at.tag)) return nullptr;
        engine::Widget* tree = featureScreen::keptLayout(parent, at.layoutFile, at.layoutName, at.layoutZOrder);
        return tree ? Screen::createScene(tree, parent) : nullptr;
    }
    // make, and the pop-up added to the parent.
    template <class Screen>
    static Screen* open(engine::Node* parent, const Placement& at) {
        Screen* screen = make<Screen>(parent, at);
        if (screen) parent->addChild(screen, at.zOrder, at.tag);
        return screen;
    }

    // Whether the tree can carry a pop-up (it has a first child to animate).
    static bool canCarry(engine::Widget* widget);

    engine::Widget* getLayout() const { return widget_; }
    FocusArrowsButton& focus() { return focus_; }
    bool isClosing() const { return closing_ || closed_; }

protected:
    // REQUIRES: widget has a first child (the animated panel).
    FeaturePopup(engine::Widget* widget, engine::Node* parent);
    ~FeaturePopup() override;

    // Shows the tree and starts the opening animation; opened (if any) runs when it has ended.
    void showLayout(std::function<void()> opened = nullptr);
    // Starts the closing animation (false when it already runs): the keys are off at once; when it
    // ends the tree is hidden and the pop-up removed from its parent.
    bool closeLayout();
    // Called once the closed pop-up has left its parent (it still lives during the call).
    virtual void onClosed() {}

    engine::Node* parent_ = nullptr;  // not owned: the pop-up is its child
    engine::Widget* widget_ = nullptr;
    FocusArrowsButton focus_;

private:
    engine::Node* panel() const;
    bool closing_ = false;
    bool closed_ = false;
};

// Makes a pop-up of type T on the tree for the parent and runs its init; autoreleased, or null
// when init fails. For T's createScene.
template <class T>
T* makeFeaturePopup(engine::Widget* widget, engine::Node* parent) {
    if (!FeaturePopup::canCarry(widget)) return nullptr;
    T* popup = new (std::nothrow) T(widget, parent);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}
