#include "input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "base/Log.h"
#include "input/EventListenerKeyboard.h"
#include "input/EventListenerTouchOneByOne.h"
#include "input/Touch.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace engine {
namespace {

// Drawing order of every node of the tree (visible or not): children below zero, the node, then
// the rest.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    const auto& children = node->getChildren().raw();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order);
    order[node] = order.size();
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order);
}

}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::add(EventListener* listener) {
    listener->retain();
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        ENGINE_LOGE("EventDispatcher: a scene-graph listener needs a listener and a node");
        return;
    }
    if (listener->registered_) {
        ENGINE_LOGE("EventDispatcher: the listener is registered already");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->paused_ = !node->isRunning();
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) {
        ENGINE_LOGE("EventDispatcher: the listener is null");
        return;
    }
    if (fixedPriority == 0) {
        ENGINE_LOGE("EventDispatcher: fixed priority 0 is the scene graph's");
        return;
    }
    if (listener->registered_) {
        ENGINE_LOGE("EventDispatcher: the listener is registered already");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->paused_ = false;
    add(listener);
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    if (!listener || !listener->registered_ || listener->node_ || fixedPriority == 0) return;
    listener->fixedPriority_ = fixedPriority;
}

void EventDispatcher::unregister(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    if (dispatching_) {
        graveyard_.push_back(listener);
    } else {
        listener->release();
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener && listener->registered_) unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    if (!node) return;
    std::vector<EventListener*> matching;
    for (EventListener* l : listeners_)
        if (l->node_ == node) matching.push_back(l);
    for (EventListener* l : matching) unregister(l);
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> matching;
    for (EventListener* l : listeners_)
        if (l->getType() == type) matching.push_back(l);
    for (EventListener* l : matching) unregister(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all = listeners_;
    for (EventListener* l : all) unregister(l);
    for (auto& entry : touches_) entry.second->release();
    touches_.clear();
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node) {
    for (EventListener* l : listeners_)
        if (l->node_ == node) l->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node) {
    for (EventListener* l : listeners_)
        if (l->node_ == node) l->paused_ = false;
}

size_t EventDispatcher::getListenerCount() const { return listeners_.size(); }

void EventDispatcher::setEnabled(bool enabled) {
    if (!enabled) {
        ++offCount_;
    } else if (offCount_ > 0) {
        --offCount_;
    } else {
        ENGINE_LOGD("EventDispatcher: input switched on while it was on");
    }
}

bool EventDispatcher::available(const EventListener* listener) const {
    if (!listener->registered_ || !listener->enabled_ || listener->paused_) return false;
    return !listener->node_ || listener->node_->isRunning();
}

std::vector<EventListener*> EventDispatcher::ordered(EventListener::Type type) const {
    std::vector<EventListener*> below, graph, above;
    for (EventListener* l : listeners_) {
        if (l->getType() != type) continue;
        if (l->node_) {
            graph.push_back(l);
        } else {
            (l->fixedPriority_ < 0 ? below : above).push_back(l);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);
    if (!graph.empty()) {
        std::unordered_map<const Node*, size_t> drawOrder;
        if (Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawOrder(scene, drawOrder);
        graph.erase(std::remove_if(graph.begin(), graph.end(),
                                   [&](const EventListener* l) { return !drawOrder.count(l->node_); }),
                    graph.end());
        std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
            float za = a->node_->getGlobalZOrder(), zb = b->node_->getGlobalZOrder();
            if (za != zb) return za > zb;
            size_t oa = drawOrder[a->node_], ob = drawOrder[b->node_];
            if (oa != ob) return oa > ob;
            return a->order_ < b->order_;
        });
    }
    below.insert(below.end(), graph.begin(), graph.end());
    below.insert(below.end(), above.begin(), above.end());
    return below;
}

void EventDispatcher::endDispatch() {
    if (--dispatching_ > 0) return;
    std::vector<EventListener*> dead;
    dead.swap(graveyard_);
    for (EventListener* l : dead) l->release();
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !isEnabled()) return;
    ++dispatching_;
    if (event->getType() == Event::Type::KEYBOARD) {
        dispatchKeyboard(static_cast<EventKeyboard*>(event));
    } else {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
    }
    endDispatch();
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    std::vector<EventListener*> list = ordered(EventListener::Type::KEYBOARD);
    for (EventListener* l : list) {
        if (event->isStopped()) break;
        if (!available(l)) continue;
        auto* keyboard = static_cast<EventListenerKeyboard*>(l);
        RefGuard keepListener(l);
        RefGuard keepNode(l->node_);
        event->setCurrentTarget(l->node_);
        auto& callback = event->isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (callback) {
            auto call = callback;  // the listener may replace its own callback
            call(event->getKeyCode(), event);
        }
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    Touch* touch = event->getTouch();
    if (!touch) return;
    int id = touch->getId();
    std::vector<EventListener*> list = ordered(EventListener::Type::TOUCH_ONE_BY_ONE);
    for (EventListener* l : list) {
        if (event->isStopped()) break;
        if (!available(l)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        RefGuard keepListener(l);
        RefGuard keepNode(l->node_);
        event->setCurrentTarget(l->node_);
        switch (event->getEventCode()) {
            case EventTouch::EventCode::BEGAN: {
                if (!listener->onTouchBegan) break;
                auto began = listener->onTouchBegan;
                if (began(touch, event) && listener->registered_) {
                    if (!listener->hasClaimed(id)) listener->claimed_.push_back(id);
                    if (listener->swallow_) event->stopPropagation();
                }
                break;
            }
            case EventTouch::EventCode::MOVED:
                if (listener->hasClaimed(id) && listener->onTouchMoved) {
                    auto moved = listener->onTouchMoved;
                    moved(touch, event);
                }
                break;
            case EventTouch::EventCode::ENDED:
            case EventTouch::EventCode::CANCELLED: {
                if (!listener->hasClaimed(id)) break;
                auto& claimed = listener->claimed_;
                claimed.erase(std::remove(claimed.begin(), claimed.end(), id), claimed.end());
                auto callback = event->getEventCode() == EventTouch::EventCode::ENDED ? listener->onTouchEnded
                                                                                      : listener->onTouchCancelled;
                if (callback) callback(touch, event);
                break;
            }
        }
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchKeyboardEvent(KeyCode keyCode, bool pressed) {
    EventKeyboard event(keyCode, pressed);
    dispatchEvent(&event);
}

bool EventDispatcher::dispatchTouch(EventTouch::EventCode code, int id, const Vec2& point) {
    if (!isEnabled()) return false;
    Touch* touch = nullptr;
    auto it = touches_.find(id);
    if (code == EventTouch::EventCode::BEGAN) {
        if (it != touches_.end()) {
            // A begin for a touch that never ended: the old one is cancelled first.
            dispatchTouch(EventTouch::EventCode::CANCELLED, id, it->second->getLocation());
        }
        touch = Touch::create(id, point);
        touch->retain();
        touches_[id] = touch;
    } else {
        if (it == touches_.end()) return false;
        touch = it->second;
        touch->moveTo(point);
    }
    RefGuard keepTouch(touch);
    EventTouch event(code, touch);
    dispatchEvent(&event);

    bool held = false;
    for (EventListener* l : listeners_)
        if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE &&
            static_cast<EventListenerTouchOneByOne*>(l)->hasClaimed(id))
            held = true;
    bool over = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED || !held;
    if (over) {
        auto current = touches_.find(id);
        if (current != touches_.end() && current->second == touch) {
            touches_.erase(current);
            touch->release();
        }
    }
    return held;
}

bool EventDispatcher::dispatchTouchAt(const Vec2& point, int id) {
    if (!dispatchTouch(EventTouch::EventCode::BEGAN, id, point)) return false;
    dispatchTouch(EventTouch::EventCode::ENDED, id, point);
    return true;
}

}  // namespace engine
