#pragma once
// A key handler with a focus: an ordered list of focusable nodes (buttons, cards, edit boxes) of
// which at most one is focused. Arrow keys move the focus one step forward (down, right) or back
// (up, left) through the list, wrapping round and skipping nodes that are not fully visible; OK
// goes to the focused node through onNodeEvent. While the handler is disabled, or while the
// engine's input dispatch is off (scene transitions, modal overlays), the focus is hidden and
// then comes back to the same node. A short history of the most recently focused nodes is kept
// for screens that steer the focus by where it came from.
//
// Listed nodes and history entries are retained while they are listed or remembered; the node
// saved for restoring is not. Derived classes draw the focus in onGotFocus and onLostFocus and
// act on OK in onNodeEvent. Main thread only.
//
//   focus.push(playButton);
//   focus.push(passButton);
//   focus.setFocus(playButton);
//   focus.bindNode(this, 0);

#include <deque>
#include <string>
#include <vector>

#include "TelecontrolBoardEvent.h"

class UnidimensionalFocus : public TelecontrolBoardEvent {
public:
    UnidimensionalFocus();
    ~UnidimensionalFocus() override;

    // Appends a node that is not listed yet (false otherwise, and for null). Never moves the focus.
    virtual bool push(engine::Node* node);
    // Takes a node out of the list; removing the focused node focuses the first visible node.
    virtual void remove(engine::Node* node);
    // Empties the list and drops the focus; the saved focus and the history are kept.
    virtual void clear();
    // The next fully visible node after the focused one, wrapping round; the first visible node
    // when nothing is focused.
    virtual void moveNextFocus();
    // Hooks: a node gained or lost the focus. onGotFocus records the history.
    virtual void onGotFocus(engine::Node* node);
    virtual void onLostFocus(engine::Node* node);
    // Focuses a listed node (null drops the focus). While the handler is not live the node is
    // saved and focused once it is.
    virtual void setFocus(engine::Node* node);
    virtual engine::Node* getFocus() const;
    // OK on the fully visible focused node; nothing here.
    virtual void onNodeEvent(engine::Node* node, KEY_TYPE type);

    // As moveNextFocus, backwards (with no focus it also takes the first visible node).
    void moveLastFocus();
    // The node and every ancestor up to its root are visible.
    static bool isVisible(const engine::Node* node);
    bool isExist(const engine::Node* node) const;
    const std::vector<engine::Node*>& getFocusList() const { return focusList; }

    // How many recently focused nodes the history keeps (0 by default: none).
    void setRecordLength(unsigned length);
    // The i-th most recently focused node (0: the last one to get the focus), or null.
    engine::Node* getRecordFocusByIndex(unsigned index) const;

    void onUp(KEY_TYPE type) override;
    void onDown(KEY_TYPE type) override;
    void onLeft(KEY_TYPE type) override;
    void onRight(KEY_TYPE type) override;
    void onOk(KEY_TYPE type) override;
    void setEnable(bool enable) override;

protected:
    // Enabled and the engine's input dispatch is on.
    bool isLive() const;
    // Once a frame (the manager's): a focused node that became invisible passes the focus on,
    // and the focus hides while input is off and comes back when it is on.
    void updateFocusState(float dt) override;

private:
    // Focus moves to node (listed, different from the focused one).
    void changeFocus(engine::Node* node);
    // The fully visible node met first when scanning from the focused one in a direction.
    engine::Node* scan(int direction) const;
    void trimRecord();

    std::vector<engine::Node*> focusList;   // retained while listed
    engine::Node* focused = nullptr;        // one of focusList, or null
    engine::Node* savedFocus = nullptr;     // not retained; compared, never looked into unless listed
    std::deque<engine::Node*> focusRecord;  // retained, newest first
    unsigned recordLength = 0;
};
