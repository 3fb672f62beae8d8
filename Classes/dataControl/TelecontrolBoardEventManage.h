#pragma once
// The process-wide manager of the remote-control key handlers. It keeps the registered handlers
// in the scene graph's drawing order (the last is the topmost) and makes exactly one of them, the
// topmost one that is allowed (TelecontrolBoardEvent::setCanActivity), the active handler: the
// only one enabled, so the only one that receives keys. Handlers of a scene that no longer runs
// are dropped whenever a new handler joins.
//
// Handlers are not owned: each removes itself when it is destroyed. Made on first use, never
// destroyed. Copying is deleted. Main thread only.

#include <cstddef>
#include <set>

class TelecontrolBoardEvent;

// Orders handlers by the drawing order of their bound nodes: true when a is drawn below b.
// Handlers bound to the same node go by priority; a handler bound to an ancestor of another's
// node is below it; siblings go by global Z order (whole numbers), local Z order, then order in
// the parent's children.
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
    // The election: the topmost allowed handler becomes the active one.
    void updateActive();
    TelecontrolBoardEvent* getActivity() const { return activeHandler; }

    bool contains(const TelecontrolBoardEvent* handler) const;
    size_t size() const { return handlers.size(); }

private:
    friend class TelecontrolBoardEvent;
    TelecontrolBoardEventManage() = default;
    // What setCanActivity(false) does to the active handler: it stops being active.
    void forgetActive(TelecontrolBoardEvent* handler);

    std::multiset<TelecontrolBoardEvent*, TelecontrolBoardEvent_sort> handlers;
    TelecontrolBoardEvent* activeHandler = nullptr;
};
