#include "TelecontrolBoardEventManage.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "AssertLog.h"
#include "TelecontrolBoardEvent.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerKeyboard.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

using engine::Node;

namespace {

const char* const kSource = "Classes/dataControl/KeyMonitor";
const char* const kUpkeepKey = "TelecontrolBoardEventManage::frameUpkeep";

// The keyboard listener of the manager sits at this fixed priority.
constexpr int kListenerPriority = 1;

bool isChildOf(const Node* child, const Node* parent) {
    const auto& children = parent->getChildren();
    return std::find(children.begin(), children.end(), child) != children.end();
}

// Whether the recorded path still runs down the live scene graph from the running scene. Only
// pointers are compared until a node is known to be a child of a live node, so a node that has
// left the tree (and may be gone) is never looked into.
bool routeIsLive(const std::deque<Node*>& route, const Node* runningScene) {
    if (route.empty() || !runningScene || route.front() != runningScene) return false;
    for (size_t i = 1; i < route.size(); ++i)
        if (!isChildOf(route[i], route[i - 1])) return false;
    return true;
}

// Index of a child in its parent's list of children.
size_t indexInParent(const Node* child) {
    const auto& children = child->getParent()->getChildren();
    return static_cast<size_t>(std::find(children.begin(), children.end(), child) - children.begin());
}

const Node* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

template <class List>
bool listed(const List& list, const TelecontrolBoardEvent* handler) {
    return std::find(list.begin(), list.end(), handler) != list.end();
}

template <class List>
void unlist(List& list, const TelecontrolBoardEvent* handler) {
    list.erase(std::remove(list.begin(), list.end(), handler), list.end());
}

}  // namespace

bool TelecontrolBoardEvent_sort::operator()(const TelecontrolBoardEvent* a, const TelecontrolBoardEvent* b) const {
    if (a->getBindNode() == b->getBindNode()) return a->getPriority() < b->getPriority();
    const std::deque<Node*>& ra = a->getNodeRoute();
    const std::deque<Node*>& rb = b->getNodeRoute();
    FOCUS_CHECK(!ra.empty() && !rb.empty() && ra.front() == rb.front(), kSource);
    size_t i = 0;
    while (i < ra.size() && i < rb.size() && ra[i] == rb[i]) ++i;
    if (i == ra.size()) return i != rb.size();  // a's node is an ancestor of b's: a is below
    if (i == rb.size()) return false;
    const Node* x = ra[i];
    const Node* y = rb[i];
    if (i == 0) return x < y;  // different roots: any fixed order (the check above has logged it)
    const long zx = static_cast<long>(std::trunc(x->getGlobalZOrder()));
    const long zy = static_cast<long>(std::trunc(y->getGlobalZOrder()));
    if (zx != zy) return zx < zy;
    if (x->getLocalZOrder() != y->getLocalZOrder()) return x->getLocalZOrder() < y->getLocalZOrder();
    return indexInParent(x) < indexInParent(y);
}

TelecontrolBoardEventManage* TelecontrolBoardEventManage::getInstance() {
    static TelecontrolBoardEventManage* instance = new TelecontrolBoardEventManage();
    return instance;
}

void TelecontrolBoardEventManage::attachToEngine() {
    engine::Director* director = engine::Director::getInstance();
    if (!keyListener) {
        keyListener = engine::EventListenerKeyboard::create();
        keyListener->retain();
        keyListener->onKeyPressed = [this](engine::KeyCode code, engine::Event*) { onKey(code, true); };
        keyListener->onKeyReleased = [this](engine::KeyCode code, engine::Event*) { onKey(code, false); };
    }
    if (!keyListener->isRegistered())
        director->getEventDispatcher()->addEventListenerWithFixedPriority(keyListener, kListenerPriority);
    engine::Scheduler* scheduler = director->getScheduler();
    if (!upkeep.active())
        upkeep =
            scheduler->scheduleScoped([this](float dt) { frameUpkeep(dt); }, 0, engine::kRepeatForever, 0, kUpkeepKey);
}

void TelecontrolBoardEventManage::onKey(engine::KeyCode code, bool pressed) {
    updateActive();
    // The handler may destroy itself in its key operation; nothing of it is touched afterwards.
    if (TelecontrolBoardEvent* handler = activeHandler)
        handler->dispatchKey(code, pressed ? TelecontrolBoardEvent::KEY_PRESS : TelecontrolBoardEvent::KEY_RELEASE);
}

void TelecontrolBoardEventManage::frameUpkeep(float dt) {
    // A copy: an upkeep may bind, unbind or destroy handlers.
    const std::vector<TelecontrolBoardEvent*> live(handlers);
    for (TelecontrolBoardEvent* handler : live)
        if (contains(handler)) handler->updateFocusState(dt);
}

void TelecontrolBoardEventManage::addTelecontrolBoardEvent(TelecontrolBoardEvent* handler) {
    const Node* running = runningScene();
    const std::deque<Node*>& route = handler->getNodeRoute();
    FOCUS_CHECK(!route.empty() && route.front() == running, kSource);
    removeAllNoRunning();
    if (!routeIsLive(route, running)) return;  // logged above; it could not be ordered safely
    if (!contains(handler)) handlers.push_back(handler);
    attachToEngine();
    updateActive();
}

void TelecontrolBoardEventManage::removeTelecontrolBoardEvent(TelecontrolBoardEvent* handler) {
    // Found by address, not by order: the nodes of a leaving handler's path may be half gone.
    // A handler bound again keeps its place on the modal stack; a destroyed one pops itself.
    if (!contains(handler)) return;
    unlist(handlers, handler);
    if (activeHandler == handler) {
        activeHandler = nullptr;
        handler->loseKeys();
        updateActive();
    }
}

void TelecontrolBoardEventManage::removeAllNoRunning() {
    const Node* running = runningScene();
    std::vector<TelecontrolBoardEvent*> stale;
    for (TelecontrolBoardEvent* handler : handlers)
        if (!routeIsLive(handler->getNodeRoute(), running)) stale.push_back(handler);
    for (TelecontrolBoardEvent* handler : stale) removeTelecontrolBoardEvent(handler);
}

TelecontrolBoardEvent* TelecontrolBoardEventManage::elect() const {
    const Node* running = runningScene();
    auto eligible = [&](const TelecontrolBoardEvent* h) {
        return h->isCanActivity() && routeIsLive(h->getNodeRoute(), running);
    };
    for (auto it = modalStack.rbegin(); it != modalStack.rend(); ++it)
        if (contains(*it) && eligible(*it)) return *it;
    // The topmost; of equals (the comparator says neither is below) the later registered.
    TelecontrolBoardEvent* top = nullptr;
    const TelecontrolBoardEvent_sort below;
    for (TelecontrolBoardEvent* handler : handlers)
        if (eligible(handler) && (!top || !below(handler, top))) top = handler;
    return top;
}

void TelecontrolBoardEventManage::updateActive() {
    TelecontrolBoardEvent* winner = elect();
    if (!winner || winner == activeHandler) return;
    if (TelecontrolBoardEvent* old = activeHandler) {
        activeHandler = nullptr;
        old->loseKeys();
    }
    activeHandler = winner;
    winner->setEnable(true);
}

void TelecontrolBoardEventManage::pushModal(TelecontrolBoardEvent* handler) {
    if (!handler) return;
    unlist(modalStack, handler);
    modalStack.push_back(handler);
    updateActive();
}

void TelecontrolBoardEventManage::popModal(TelecontrolBoardEvent* handler) {
    if (!listed(modalStack, handler)) return;
    unlist(modalStack, handler);
    updateActive();
}

bool TelecontrolBoardEventManage::isModal(const TelecontrolBoardEvent* handler) const {
    return listed(modalStack, handler);
}

bool TelecontrolBoardEventManage::contains(const TelecontrolBoardEvent* handler) const {
    return listed(handlers, handler);
}

void TelecontrolBoardEventManage::forgetActive(TelecontrolBoardEvent* handler) {
    if (activeHandler == handler) activeHandler = nullptr;
}
