#include "UnidimensionalFocus.h"

#include <algorithm>
#include <cstdint>

#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scheduler.h"

using engine::Node;

UnidimensionalFocus::UnidimensionalFocus() = default;

UnidimensionalFocus::~UnidimensionalFocus() {
    UnidimensionalFocus::clear();
    for (Node* node : focusRecord) node->release();
    focusRecord.clear();
}

bool UnidimensionalFocus::isLive() const {
    return enable && engine::Director::getInstance()->getEventDispatcher()->isEnabled();
}

bool UnidimensionalFocus::isVisible(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node != nullptr;
}

bool UnidimensionalFocus::isExist(const Node* node) const {
    return node && std::find(focusList.begin(), focusList.end(), node) != focusList.end();
}

bool UnidimensionalFocus::push(Node* node) {
    if (!node || isExist(node)) return false;
    node->retain();
    focusList.push_back(node);
    return true;
}

void UnidimensionalFocus::remove(Node* node) {
    auto it = std::find(focusList.begin(), focusList.end(), node);
    if (it == focusList.end()) return;
    engine::RefGuard alive(node);
    if (node == focused) {
        onLostFocus(node);
        it = std::find(focusList.begin(), focusList.end(), node);  // the hook may have changed the list
        if (it != focusList.end()) {
            focusList.erase(it);
            node->release();
        }
        focused = nullptr;
        moveNextFocus();
        return;
    }
    focusList.erase(it);
    node->release();
}

void UnidimensionalFocus::clear() {
    if (focused) onLostFocus(focused);
    focused = nullptr;
    std::vector<Node*> listed;
    listed.swap(focusList);
    for (Node* node : listed) node->release();
}

Node* UnidimensionalFocus::scan(int direction) const {
    const int n = static_cast<int>(focusList.size());
    if (n == 0) return nullptr;
    if (!focused) {
        for (Node* node : focusList)
            if (isVisible(node)) return node;
        return nullptr;
    }
    const int start = static_cast<int>(std::find(focusList.begin(), focusList.end(), focused) - focusList.begin());
    for (int step = 1; step < n; ++step) {
        Node* node = focusList[static_cast<size_t>(((start + direction * step) % n + n) % n)];
        if (isVisible(node)) return node;
    }
    return nullptr;
}

void UnidimensionalFocus::changeFocus(Node* node) {
    if (focused) onLostFocus(focused);
    focused = node;
    onGotFocus(node);
}

void UnidimensionalFocus::moveNextFocus() {
    if (Node* next = scan(+1)) changeFocus(next);
}

void UnidimensionalFocus::moveLastFocus() {
    if (Node* last = scan(-1)) changeFocus(last);
}

void UnidimensionalFocus::onGotFocus(Node* node) {
    node->retain();
    focusRecord.push_front(node);
    trimRecord();
}

void UnidimensionalFocus::onLostFocus(Node*) {}

void UnidimensionalFocus::onNodeEvent(Node*, KEY_TYPE) {}

void UnidimensionalFocus::setFocus(Node* node) {
    if (isLive()) {
        if (!node) {
            if (focused) onLostFocus(focused);
            focused = nullptr;
            return;
        }
        if (!isExist(node) || node == focused) return;
        changeFocus(node);
        return;
    }
    if (!node) {
        if (Node* old = focused) {
            onLostFocus(old);
            focused = nullptr;
            if (!savedFocus) savedFocus = old;
        }
        return;
    }
    savedFocus = node;
}

Node* UnidimensionalFocus::getFocus() const { return focused; }

void UnidimensionalFocus::setEnable(bool enable) {
    if (enable == this->enable) return;
    if (!enable) {
        if (focused) savedFocus = focused;
        setFocus(nullptr);
        this->enable = false;
        return;
    }
    this->enable = true;
    if (engine::Director::getInstance()->getEventDispatcher()->isEnabled() && savedFocus) {
        Node* saved = savedFocus;
        savedFocus = nullptr;
        setFocus(saved);
    }
}

void UnidimensionalFocus::updateFocusState(float) {
    if (isLive()) {
        if (focused) {
            if (!isVisible(focused)) moveNextFocus();
        } else if (savedFocus && isExist(savedFocus)) {
            // Restored once; a later hiding saves whatever is focused then.
            Node* saved = savedFocus;
            savedFocus = nullptr;
            setFocus(saved);
        }
    } else if (focused) {
        setFocus(nullptr);
    }
}

void UnidimensionalFocus::setRecordLength(unsigned length) {
    recordLength = length;
    trimRecord();
}

void UnidimensionalFocus::trimRecord() {
    while (focusRecord.size() > recordLength) {
        Node* oldest = focusRecord.back();
        focusRecord.pop_back();
        oldest->release();
    }
}

Node* UnidimensionalFocus::getRecordFocusByIndex(unsigned index) const {
    return index < focusRecord.size() ? focusRecord[index] : nullptr;
}

void UnidimensionalFocus::onUp(KEY_TYPE type) {
    if (type == KEY_PRESS) moveLastFocus();
}

void UnidimensionalFocus::onLeft(KEY_TYPE type) {
    if (type == KEY_PRESS) moveLastFocus();
}

void UnidimensionalFocus::onDown(KEY_TYPE type) {
    if (type == KEY_PRESS) moveNextFocus();
}

void UnidimensionalFocus::onRight(KEY_TYPE type) {
    if (type == KEY_PRESS) moveNextFocus();
}

void UnidimensionalFocus::onOk(KEY_TYPE type) {
    if (focused && isVisible(focused)) onNodeEvent(focused, type);
}
