#pragma once
// Hands keyboard and touch events to the registered listeners. Order of a dispatch: fixed
// priorities below zero (lowest first), then the scene-graph listeners (highest global Z order
// first, then the node drawn last first), then fixed priorities above zero (lowest first);
// equal priorities go in order of registration. A listener is skipped while it is disabled,
// paused, or its node is not running.
//
// The global switch is counted: every setEnabled(false) needs its own setEnabled(true) before
// events flow again, so two overlays that each switch input off cannot turn it on early. While
// it is off nothing is dispatched (touches in progress get no further calls).
//
// Listeners may add and remove listeners (themselves included) and nodes during a dispatch: a
// listener added then is called from the next dispatch on, one removed is not called again. The
// listener and its node stay alive until the callback returns. Main thread only.

#include <cstddef>
#include <map>
#include <vector>

#include "base/Types.h"
#include "input/Event.h"
#include "input/EventListener.h"

namespace engine {

class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Refused (logged) for a null listener or node, or a listener registered already.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 belongs to the scene graph and is refused (logged).
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void setPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(const Node* node);
    void resumeEventListenersForTarget(const Node* node);
    size_t getListenerCount() const;

    // The counted global switch.
    void setEnabled(bool enabled);
    bool isEnabled() const { return offCount_ == 0; }
    int getDisabledCount() const { return offCount_; }
    // Back to on with no count (tests).
    void resetEnabled() { offCount_ = 0; }

    void dispatchEvent(Event* event);
    void dispatchKeyboardEvent(KeyCode keyCode, bool pressed);
    // One phase of touch `id` at a design point; returns whether a listener holds the touch after
    // this call (for BEGAN: whether one claimed it).
    bool dispatchTouch(EventTouch::EventCode code, int id, const Vec2& point);
    // A tap: began and, if someone claimed it, ended at the same point. Returns whether claimed.
    bool dispatchTouchAt(const Vec2& point, int id = 0);

private:
    void add(EventListener* listener);
    void unregister(EventListener* listener);
    std::vector<EventListener*> ordered(EventListener::Type type) const;
    bool available(const EventListener* listener) const;
    void dispatchKeyboard(EventKeyboard* event);
    void dispatchTouchEvent(EventTouch* event);
    void endDispatch();

    std::vector<EventListener*> listeners_;  // retained, in order of registration
    std::vector<EventListener*> graveyard_;  // removed during a dispatch, released after it
    std::map<int, Touch*> touches_;          // retained, the touches in progress by id
    unsigned long long nextOrder_ = 0;
    int offCount_ = 0;
    int dispatching_ = 0;
};

}  // namespace engine
