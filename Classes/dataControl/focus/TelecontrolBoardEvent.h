#pragma once
// The base of every remote-control key handler. A handler is bound to one node of the scene graph
// (normally the screen layer that owns it) and, once that node runs in a non-transition scene,
// joins TelecontrolBoardEventManage, which makes one handler, the top of its modal stack or else
// the topmost allowed one, the active handler. Only the active handler is enabled, and the manager
// hands each key event to it alone, which turns it into a call of its key operations (onUp, onOk,
// onNumber, ...). Every key event it is handed first ends its running key repeat; losing the keys
// ends it too. The enable flag is the one record of whether a handler takes keys.
//
// The handler is mixed into screen classes by multiple inheritance (or is a member of one) and is
// not a node itself. It does not own the bound node: while the node waits to run, the handler
// watches it without a reference, except that a node bound before it has a parent is kept alive
// until it gets one (its screen may add it a frame later), unless the handler is part of that
// node or of one of its descendants: such a node is never kept by its own handler, so nothing
// holds itself alive. A node removed and freed before it ever ran simply ends the wait. The
// handler removes itself from the manager when destroyed. Copying is deleted: a handler is known
// to the manager by its address, and only while it lives. Main thread only.
//
//   class HallScene : public engine::Layer, public FocusSpecialDispose {
//       bool init() override { ...; bindNode(this, 0); return true; }
//   };
//   screen->setCanActivity(false);  // a screen under a pop-up gives up the keys, or:
//   popup->setModal(true);          // the pop-up takes them whatever is drawn above it

#include <deque>
#include <functional>

#include "base/Ref.h"
#include "base/Subscription.h"
#include "input/KeyCode.h"

namespace engine {
class Node;
}  // namespace engine

class TelecontrolBoardEvent {
public:
    // The phase of a key passed to every key operation.
    enum KEY_TYPE { KEY_PRESS = 0, KEY_RELEASE = 1 };

    TelecontrolBoardEvent();
    virtual ~TelecontrolBoardEvent();
    TelecontrolBoardEvent(const TelecontrolBoardEvent&) = delete;
    TelecontrolBoardEvent& operator=(const TelecontrolBoardEvent&) = delete;

    // Key operations; all do nothing here. onNumber gets the digit 0 to 9.
    virtual void onNumber(unsigned digit, KEY_TYPE type);
    virtual void onUp(KEY_TYPE type);
    virtual void onDown(KEY_TYPE type);
    virtual void onLeft(KEY_TYPE type);
    virtual void onRight(KEY_TYPE type);
    virtual void onOk(KEY_TYPE type);
    virtual void onReturn(KEY_TYPE type);
    // Whether the handler takes keys. Only the manager's election (and a handler's own logic)
    // changes it.
    virtual void setEnable(bool enable);
    virtual bool isEnable() const;

    // Binds the handler to a node (null unbinds it) with a priority that orders handlers bound to
    // the same node (larger is higher). The handler joins the manager as soon as the node runs in
    // a non-transition scene, polling once a frame until then. A node with no parent yet is kept
    // until it gets one, the handler joins, is bound again or destroyed, except a node that owns
    // the handler (see above).
    void bindNode(engine::Node* node, int priority);
    engine::Node* getBindNode() const;
    // Binds again to the same node and priority, which records the node's path afresh.
    void updateNodeRoute();
    int getPriority() const { return priority; }
    // The path from the scene (front) down to the bound node (back), as recorded at registration.
    const std::deque<engine::Node*>& getNodeRoute() const { return nodeRoute; }
    // Whether this handler is waiting for its bound node to run.
    bool isWaitingForNode() const;
    // Whether it keeps its waiting node alive (the node has no parent yet).
    bool isKeepingNode() const { return keepsNode; }

    // Allows or forbids this handler to become the active one; forbidding the active handler
    // passes the keys to the next allowed handler below it.
    void setCanActivity(bool can);
    bool isCanActivity() const { return canActivity; }
    // Pushes this handler onto the manager's modal stack (true) or takes it off (false).
    void setModal(bool modal);

    // After delay seconds, calls callback every interval seconds until the next key event of any
    // kind (or stopRepeatKey). The owner starts it while handling a key press.
    void startRepeatKey(float delay, float interval, const std::function<void()>& callback);
    void stopRepeatKey();
    bool isRepeating() const { return repeating; }

protected:
    // Once a frame while registered, after the frame's actions: derived handlers keep what they
    // show of the focus in step with the screen. Nothing here.
    virtual void updateFocusState(float dt);

    bool enable = false;

private:
    friend class TelecontrolBoardEventManage;

    void dispatchKey(engine::KeyCode code, KEY_TYPE type);
    // The manager took the keys away: disabled, and a running repeat ends with them.
    void loseKeys();
    // 1 when the registration attempt is finished (registered, or the node was dropped), 0 to try
    // again next frame.
    int addTelecontrolBoardEventManage();
    void timerCheckRun(float dt);
    void timerRepeatKey(float dt);
    void endWait();
    void letNodeGo();
    bool isPartOf(const engine::Node* node) const;

    bool canActivity = true;
    std::deque<engine::Node*> nodeRoute;
    int priority = 0;
    std::function<void()> repeatCallback;
    bool repeating = false;
    engine::WeakRef<engine::Node> waitingNode;  // the bound node while the handler waits for it
    bool keepsNode = false;                     // a reference on it, until it has a parent
    engine::Subscription checkRunTimer;         // while waiting for the bound node to run
    engine::Subscription repeatTimer;
};
