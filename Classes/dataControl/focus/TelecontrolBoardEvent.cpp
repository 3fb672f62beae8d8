/*
 * Translates engine key codes into one call per kind of key and ties the handler to a scene node.
 * bindNode tries to register at once; if the node is not yet running, a timer repeats the attempt.
 * A successful attempt records the route from the topmost ancestor down to the node, registers
 * with the manager and ends the wait. During the wait the node is watched through a weak
 * reference, with a real one added when nothing else may be holding it.
 */
#include "TelecontrolBoardEvent.h"

#include "TelecontrolBoardEventManage.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

using engine::Director;
using engine::KeyCode;
using engine::Node;

namespace {

const char* const kCheckRunKey = "TelecontrolBoardEvent::timerCheckRun";
const char* const kRepeatKey = "TelecontrolBoardEvent::timerRepeatKey";

engine::Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

}  // namespace

TelecontrolBoardEvent::TelecontrolBoardEvent() = default;

TelecontrolBoardEvent::~TelecontrolBoardEvent() {
    TelecontrolBoardEventManage* manage = TelecontrolBoardEventManage::getInstance();
    // The manager is told first, so it keeps no pointer to a handler that is being taken apart.
    manage->removeTelecontrolBoardEvent(this);
    manage->popModal(this);
    checkRunTimer.cancel();
    stopRepeatKey();
    letNodeGo();
}

void TelecontrolBoardEvent::onNumber(unsigned, KEY_TYPE) {}
void TelecontrolBoardEvent::onUp(KEY_TYPE) {}
void TelecontrolBoardEvent::onDown(KEY_TYPE) {}
void TelecontrolBoardEvent::onLeft(KEY_TYPE) {}
void TelecontrolBoardEvent::onRight(KEY_TYPE) {}
void TelecontrolBoardEvent::onOk(KEY_TYPE) {}
void TelecontrolBoardEvent::onReturn(KEY_TYPE) {}
void TelecontrolBoardEvent::setEnable(bool enable) { this->enable = enable; }
bool TelecontrolBoardEvent::isEnable() const { return enable; }

void TelecontrolBoardEvent::updateFocusState(float) {}

void TelecontrolBoardEvent::dispatchKey(KeyCode code, KEY_TYPE type) {
    // Any key event, press or release, ends a running repeat, even on a disabled handler. It comes
    // before the key's own call, which may start a new repeat.
    stopRepeatKey();
    if (!enable) return;
    const int value = engine::toInt(code);
    // The digit codes are taken as one unbroken run, so the distance from KEY_0 is the digit:
    // KEY_7 calls onNumber with 7.
    if (value >= engine::toInt(KeyCode::KEY_0) && value <= engine::toInt(KeyCode::KEY_9)) {
        onNumber(static_cast<unsigned>(value - engine::toInt(KeyCode::KEY_0)), type);
        return;
    }
    switch (code) {
        case KeyCode::KEY_BACK: onReturn(type); break;
        case KeyCode::KEY_UP_ARROW:
        case KeyCode::KEY_DPAD_UP: onUp(type); break;
        case KeyCode::KEY_DOWN_ARROW:
        case KeyCode::KEY_DPAD_DOWN: onDown(type); break;
        case KeyCode::KEY_LEFT_ARROW:
        case KeyCode::KEY_DPAD_LEFT: onLeft(type); break;
        case KeyCode::KEY_RIGHT_ARROW:
        case KeyCode::KEY_DPAD_RIGHT: onRight(type); break;
        case KeyCode::KEY_ENTER:
        case KeyCode::KEY_DPAD_CENTER:
        case KeyCode::KEY_KP_ENTER: onOk(type); break;
        default: break;
    }
}

void TelecontrolBoardEvent::loseKeys() {
    setEnable(false);
    // A handler that lost the keys never hears the release that would end its repeat.
    stopRepeatKey();
}

void TelecontrolBoardEvent::bindNode(Node* node, int priority) {
    TelecontrolBoardEventManage::getInstance()->removeTelecontrolBoardEvent(this);
    checkRunTimer.cancel();
    // The reference from an earlier wait is set aside here and given back after the new node has
    // been retained.
    Node* kept = keepsNode ? waitingNode.get() : nullptr;
    keepsNode = false;
    waitingNode.reset();
    nodeRoute.clear();
    if (node) {
        nodeRoute.push_back(node);
        waitingNode = engine::WeakRef<Node>(node);
        this->priority = priority;
        // A node that owns this handler is never kept by it: it would keep itself alive.
        if (!node->getParent() && !isPartOf(node)) {
            // A node without a parent may have no other owner until it is added to the scene, so
            // the handler holds it for that time.
            node->retain();
            keepsNode = true;
        }
    }
    // Let go only now, so that rebinding to the same node never frees it in between.
    if (kept) kept->release();
    if (!node) return;
    // A result of 0 means the node is not ready yet, and only then is the timer needed. A node
    // already running in a settled scene is registered within this call.
    if (addTelecontrolBoardEventManage() == 0)
        checkRunTimer = scheduler()->scheduleScoped([this](float dt) { timerCheckRun(dt); }, 0, engine::kRepeatForever,
                                                    0, kCheckRunKey);
}

bool TelecontrolBoardEvent::isPartOf(const Node* node) const {
    // The handler may belong to the node itself or to any descendant, so the whole subtree is
    // searched.
    if (node->containsAddress(this)) return true;
    for (const Node* child : node->getChildren())
        if (isPartOf(child)) return true;
    return false;
}

// Ancestors are put in at the front, so the bound node stays at the back before and after
// registration.
Node* TelecontrolBoardEvent::getBindNode() const { return nodeRoute.empty() ? nullptr : nodeRoute.back(); }

bool TelecontrolBoardEvent::isWaitingForNode() const { return waitingNode.get() != nullptr; }

void TelecontrolBoardEvent::updateNodeRoute() {
    // Binding anew rebuilds the route from the node's present parents, with the same priority. The
    // handler is off the manager until that attempt succeeds.
    if (Node* node = getBindNode()) bindNode(node, priority);
}

// Returns 1 when the wait is over, by registration or because the node is gone, and 0 when another
// attempt is needed.
int TelecontrolBoardEvent::addTelecontrolBoardEventManage() {
    Node* node = waitingNode.get();
    if (!node) {
        // Removed and freed before it ever ran: there is nothing left to wait for.
        nodeRoute.clear();
        endWait();
        return 1;
    }
    if (keepsNode && node->getParent()) letNodeGo();  // its parent holds it now: this never frees it
    Director* director = Director::getInstance();
    // Registration waits until the node is live in a running scene and no transition is under way.
    if (!node->isRunning() || !director->getRunningScene() || director->isRunningSceneTransition()) return 0;
    // For a button in a layer in a scene the route becomes scene, layer, button.
    for (Node* parent = node->getParent(); parent; parent = parent->getParent()) nodeRoute.push_front(parent);
    TelecontrolBoardEventManage::getInstance()->addTelecontrolBoardEvent(this);
    endWait();
    return 1;
}

void TelecontrolBoardEvent::endWait() {
    checkRunTimer.cancel();
    letNodeGo();
    waitingNode.reset();
}

void TelecontrolBoardEvent::letNodeGo() {
    if (!keepsNode) return;
    // The flag falls before the release, so the single reference cannot be given back twice.
    keepsNode = false;
    if (Node* node = waitingNode.get()) node->release();
}

void TelecontrolBoardEvent::timerCheckRun(float) {
    // A finished attempt has unscheduled this timer already (and may have destroyed this object).
    addTelecontrolBoardEventManage();
}

void TelecontrolBoardEvent::setCanActivity(bool can) {
    // Setting the same value again changes nothing, so the keys are not taken away or handed out
    // anew.
    if (can == canActivity) return;
    canActivity = can;
    TelecontrolBoardEventManage* manage = TelecontrolBoardEventManage::getInstance();
    if (!can) {
        // The handler is forgotten as the active one and loses its keys before updateActive runs,
        // so the manager chooses with this change already in place.
        manage->forgetActive(this);
        loseKeys();
    }
    manage->updateActive();
}

void TelecontrolBoardEvent::setModal(bool modal) {
    TelecontrolBoardEventManage* manage = TelecontrolBoardEventManage::getInstance();
    if (modal) {
        manage->pushModal(this);
    } else {
        manage->popModal(this);
    }
}

void TelecontrolBoardEvent::startRepeatKey(float delay, float interval, const std::function<void()>& callback) {
    repeatCallback = callback;
    repeating = true;
    repeatTimer = scheduler()->scheduleScoped([this](float dt) { timerRepeatKey(dt); }, interval,
                                              engine::kRepeatForever, delay, kRepeatKey);
}

void TelecontrolBoardEvent::stopRepeatKey() {
    // With no repeat running this does nothing, so callers need not check first.
    if (!repeating) return;
    repeating = false;
    repeatTimer.cancel();
}

void TelecontrolBoardEvent::timerRepeatKey(float) {
    // A copy: the callback may stop the repeat, start another one or destroy this handler.
    std::function<void()> callback = repeatCallback;
    if (callback) callback();
}
