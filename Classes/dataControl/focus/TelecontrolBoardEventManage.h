#pragma once
// The process-wide manager of the remote-control key handlers. It keeps the registered handlers
// and makes exactly one of them the active handler, the only one enabled: the top of the modal
// stack when a pop-up has pushed itself there, otherwise the topmost allowed handler in the scene
// graph's drawing order (TelecontrolBoardEvent::setCanActivity forbids a handler). The election
// runs when something it depends on changes (a handler joins or leaves, is allowed or forbidden,
// pushed or popped) and again before every key, reading the drawing order from the scene as it
// is then, so a reordered layer is never judged by where it used to be.
//
// Keys reach the handlers through one keyboard listener of the manager, which hands each key
// event to the active handler only: a handler that closes a pop-up on OK never passes the same OK
// on to the screen that becomes active beneath it. Handlers of a scene that no longer runs take no
// part in elections and are dropped when a new handler joins.
//
// Handlers are not owned: each removes itself when it is destroyed. Made on first use, never
// destroyed. Copying is deleted. Main thread only.

#include <cstddef>
#include <vector>

#include "base/Subscription.h"
#include "input/KeyCode.h"

namespace engine {
class Event;
class EventListenerKeyboard;
}  // namespace engine

class TelecontrolBoardEvent;

// Orders handlers by the drawing order of their bound nodes as the scene stands now: true when a
// is drawn below b. Handlers bound to the same node go by priority; a handler bound to an ancestor
// of another's node is below it; siblings go by global Z order (whole numbers), local Z order,
// then order in the parent's children. REQUIRES: both handlers' recorded paths are live.
struct TelecontrolBoardEvent_sort {
    bool operator()(const TelecontrolBoardEvent* a, const TelecontrolBoardEvent* b) const;
};

class TelecontrolBoardEventManage {
public:
    static TelecontrolBoardEventManage* getInstance();
    TelecontrolBoardEventManage(const TelecontrolBoardEventManage&) = delete;
    TelecontrolBoardEventManage& operator=(const TelecontrolBoardEventManage&) = delete;

    // Both re-elect. Adding first drops the handlers whose scene no longer runs.
    void addTelecontrolBoardEvent(TelecontrolBoardEvent* handler);
    void removeTelecontrolBoardEvent(TelecontrolBoardEvent* handler);
    // Drops every handler whose recorded path no longer leads down from the running scene: its
    // scene was replaced, or a node of its path has left its parent since it registered.
    void removeAllNoRunning();
    // The election.
    void updateActive();
    TelecontrolBoardEvent* getActivity() const { return activeHandler; }

    // The modal stack: a pop-up pushes its handler when it opens and pops it when it closes (a
    // destroyed handler leaves the stack by itself; one bound again keeps its place). While the
    // stack holds an allowed, registered handler, the one pushed last takes the keys, whatever is
    // drawn above it.
    void pushModal(TelecontrolBoardEvent* handler);
    void popModal(TelecontrolBoardEvent* handler);
    bool isModal(const TelecontrolBoardEvent* handler) const;

    bool contains(const TelecontrolBoardEvent* handler) const;
    size_t size() const { return handlers.size(); }

private:
    friend class TelecontrolBoardEvent;
    TelecontrolBoardEventManage() = default;
    // What setCanActivity(false) does to the active handler: it stops being active.
    void forgetActive(TelecontrolBoardEvent* handler);
    // The listener and the frame callback belong to the director's dispatcher and scheduler,
    // which a reset empties: they are put back whenever a handler joins.
    void attachToEngine();
    void onKey(engine::KeyCode code, bool pressed);
    void frameUpkeep(float dt);
    TelecontrolBoardEvent* elect() const;

    std::vector<TelecontrolBoardEvent*> handlers;    // in order of registration
    std::vector<TelecontrolBoardEvent*> modalStack;  // the last is the top
    TelecontrolBoardEvent* activeHandler = nullptr;
    engine::EventListenerKeyboard* keyListener = nullptr;  // retained, never released
    engine::Subscription upkeep;                           // the frame callback
};
