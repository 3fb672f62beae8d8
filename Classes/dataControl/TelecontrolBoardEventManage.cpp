#include "TelecontrolBoardEventManage.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "AssertLog.h"
#include "TelecontrolBoardEvent.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

using engine::Node;

namespace {

const char* const kSource = "Classes/dataControl/KeyMonitor";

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

void TelecontrolBoardEventManage::addTelecontrolBoardEvent(TelecontrolBoardEvent* handler) {
    const Node* running = engine::Director::getInstance()->getRunningScene();
    const std::deque<Node*>& route = handler->getNodeRoute();
    FOCUS_CHECK(!route.empty() && route.front() == running, kSource);
    removeAllNoRunning();
    if (!routeIsLive(route, running)) return;  // logged above; it could not be ordered safely
    handlers.insert(handler);
    updateActive();
}

void TelecontrolBoardEventManage::removeTelecontrolBoardEvent(TelecontrolBoardEvent* handler) {
    // Found by address, not by order: the nodes of a leaving handler's path may be half gone.
    auto it = std::find(handlers.begin(), handlers.end(), handler);
    if (it == handlers.end()) return;
    handlers.erase(it);
    if (activeHandler == handler) {
        activeHandler = nullptr;
        handler->setEnable(false);
        updateActive();
    }
}

void TelecontrolBoardEventManage::removeAllNoRunning() {
    const Node* running = engine::Director::getInstance()->getRunningScene();
    std::vector<TelecontrolBoardEvent*> stale;
    for (TelecontrolBoardEvent* handler : handlers)
        if (!routeIsLive(handler->getNodeRoute(), running)) stale.push_back(handler);
    for (TelecontrolBoardEvent* handler : stale) removeTelecontrolBoardEvent(handler);
}

void TelecontrolBoardEventManage::updateActive() {
    TelecontrolBoardEvent* winner = nullptr;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if ((*it)->isCanActivity()) {
            winner = *it;
            break;
        }
    }
    if (!winner || winner == activeHandler) return;
    if (activeHandler) activeHandler->setEnable(false);
    activeHandler = winner;
    winner->setEnable(true);
}

bool TelecontrolBoardEventManage::contains(const TelecontrolBoardEvent* handler) const {
    return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
}

void TelecontrolBoardEventManage::forgetActive(TelecontrolBoardEvent* handler) {
    if (activeHandler == handler) activeHandler = nullptr;
}
