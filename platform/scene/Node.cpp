/*
 * Implements the scene tree: ownership of children, transforms, inherited opacity and colour, life
 * cycle hooks and drawing order. Children are kept sorted by Z order, and drawing depends on that
 * order. A node that joins a running parent is entered at once, and one that leaves is told before
 * it is unlinked. Hooks may change the tree, so the code around them checks parent and running
 * state again after each call. Actions, timers and event listeners live in shared services keyed
 * by the node; running state decides whether they are paused.
 */
#include "scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/Scene.h"

namespace engine {
namespace {

// Order of arrival across all nodes: a later addChild or reorder sorts after earlier ones of the
// same Z order.
unsigned long long nextArrival = 0;

constexpr double kPi = 3.14159265358979323846;

// The product is computed as int, so it cannot overflow, and the division truncates. 255 leaves a
// value unchanged; 128 by 128 gives 16384 / 255 = 64.
uint8_t multiply(uint8_t value, uint8_t by) { return static_cast<uint8_t>(value * by / 255); }

Color3B multiply(const Color3B& value, const Color3B& by) {
    return Color3B(multiply(value.r, by.r), multiply(value.g, by.g), multiply(value.b, by.b));
}

// The allocation made last by Node::operator new, claimed by the node constructed in it.
thread_local const char* allocatedBegin = nullptr;
thread_local std::size_t allocatedSize = 0;

bool within(const void* address, const char* begin, std::size_t size) {
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    const auto b = reinterpret_cast<std::uintptr_t>(begin);
    // The order of the tests matters: a >= b must hold before a - b, or the unsigned difference
    // would wrap round. The end address is excluded.
    return begin && a >= b && a - b < size;
}

void* noteAllocation(void* memory, std::size_t size) {
    allocatedBegin = static_cast<const char*>(memory);
    allocatedSize = memory ? size : 0;
    return memory;
}

}  // namespace

// The service pointers are read from the director once, here, and used for the node's whole life,
// including its destructor.
Node::Node()
    : scheduler_(Director::getInstance()->getScheduler()),
      actionManager_(Director::getInstance()->getActionManager()),
      eventDispatcher_(Director::getInstance()->getEventDispatcher()) {
    // A node built in place or as a part of another object finds no allocation of its own here.
    if (within(this, allocatedBegin, allocatedSize)) {
        objectBegin_ = allocatedBegin;
        objectSize_ = allocatedSize;
    }
    // Cleared even when the range did not match, so a later node that was not made by operator new
    // cannot claim a stale one. In a heap node with another node as a member, the base constructor
    // of the outer one runs first and takes the range; the member finds none.
    allocatedBegin = nullptr;
    allocatedSize = 0;
}

// The size is that of the most derived class, so the recorded range covers the fields of
// subclasses too.
void* Node::operator new(std::size_t size) { return noteAllocation(::operator new(size), size); }

void* Node::operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
    return noteAllocation(::operator new(size, tag), size);
}

void Node::operator delete(void* memory) noexcept { ::operator delete(memory); }

// Called by the language when a constructor throws after the nothrow form of new; an ordinary
// delete uses the other overload.
void Node::operator delete(void* memory, const std::nothrow_t& tag) noexcept { ::operator delete(memory, tag); }

bool Node::containsAddress(const void* address) const { return within(address, objectBegin_, objectSize_); }

Node::~Node() {
    // A child may outlive this node if something else retains it, so its back pointer is cleared
    // before the list lets go of it. The children get no exit or cleanup calls here.
    for (Node* child : children_) child->parent_ = nullptr;
    children_.clear();
    // The services know this node by its address, so its entries are removed from all three before
    // the memory goes away.
    actionManager_->removeAllActionsFromTarget(this);
    scheduler_->unscheduleAllForTarget(this);
    eventDispatcher_->removeEventListenersForTarget(this);
    if (userObject_) userObject_->release();
}

Node* Node::create() {
    Node* node = new Node();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init() { return true; }

// --- tree ------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) { addChildHelper(child, localZOrder, nullptr, nullptr); }

void Node::addChild(Node* child, int localZOrder, int tag) { addChildHelper(child, localZOrder, &tag, nullptr); }

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    addChildHelper(child, localZOrder, nullptr, &name);
}

// The common end of the addChild overloads. The child is listed, tagged, named, linked and given
// its inherited opacity and colour before onEnter runs, so the hook sees a finished node. A
// refused child is left unchanged.
void Node::addChildHelper(Node* child, int localZOrder, const int* tag, const std::string* name) {
    if (!child) {
        ENGINE_LOGE("Node::addChild: the child is null");
        return;
    }
    if (child->parent_) {
        ENGINE_LOGE("Node::addChild: the child already has a parent");
        return;
    }
    // Walks up from this node: if the child is already above it, adding it would close a loop and
    // the walks along parent_ would not end.
    if (child == this || isDescendantOf(child)) {
        ENGINE_LOGE("Node::addChild: a node cannot contain itself");
        return;
    }
    insertChild(child, localZOrder);
    if (tag) child->setTag(*tag);
    if (name) child->setName(*name);
    child->setParent(this);
    // 255, and white below, are the neutral factors: a parent that does not cascade leaves the
    // child's own values as they are.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    if (running_) {
        // onEnter may remove the child from its parent again; the guard keeps it alive for the
        // test that follows.
        RefGuard guard(child);
        child->onEnter();
        // If this node has not had its own call yet, the child gets its one later, from this
        // node's onEnterTransitionDidFinish.
        if (transitionFinished_ && child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++nextArrival;
    const auto& raw = children_.raw();
    // upper_bound puts the child after those of equal Z: adding 0 to children at -1, 0, 0, 5
    // inserts at index 3. The search needs a sorted list, so the Z order of a listed child must
    // not be changed in place.
    auto pos =
        std::upper_bound(raw.begin(), raw.end(), localZOrder, [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(static_cast<size_t>(pos - raw.begin()), child);
}

void Node::setParent(Node* parent) { parent_ = parent; }

Node* Node::getChildByTag(int tag) const {
    // INVALID_TAG marks a node without a tag, so searching for it finds nothing rather than the
    // first untagged child. Among duplicates, the first in drawing order wins.
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// Depth first, a child before its own descendants, stopping at the first true. It walks the live
// lists, not copies, so fn must not add or remove nodes in the part being walked.
bool Node::enumerateDescendants(const std::function<bool(Node*)>& fn) const {
    for (Node* child : children_) {
        if (fn(child)) return true;
        if (child->enumerateDescendants(fn)) return true;
    }
    return false;
}

Node* Node::findDescendantByTag(int tag) const {
    if (tag == INVALID_TAG) return nullptr;
    Node* found = nullptr;
    enumerateDescendants([&](Node* n) {
        if (n->tag_ != tag) return false;
        found = n;
        return true;
    });
    return found;
}

Node* Node::findDescendantByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    Node* found = nullptr;
    enumerateDescendants([&](Node* n) {
        if (n->name_ != name) return false;
        found = n;
        return true;
    });
    return found;
}

bool Node::isDescendantOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::getRoot() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// Null when the topmost node is not a Scene, as in a tree that has not been attached to one.
Scene* Node::getScene() { return dynamic_cast<Scene*>(getRoot()); }

// Tells a child of this running node that it leaves: each call only while it is still this
// node's child and still running, since an exit hook may take it (or a sibling) elsewhere.
void Node::exitChild(Node* child) {
    // A parent that is not running sends no exit hooks.
    if (!running_ || child->parent_ != this || !child->running_) return;
    child->onExitTransitionDidStart();
    if (child->parent_ == this && child->running_) child->onExit();
}

void Node::detachChild(Node* child, bool cleanup) {
    // Hooks and the erase below can drop the last other reference; the guard keeps the child valid
    // until the end of this method.
    RefGuard guard(child);
    exitChild(child);
    // The exit callbacks may already have taken the child out.
    if (child->parent_ != this) return;
    if (cleanup) child->cleanup();
    // cleanup may also lead to the child being moved, so the parent is tested once more before
    // unlinking.
    if (child->parent_ != this) return;
    child->setParent(nullptr);
    children_.eraseObject(child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else if (tag != INVALID_TAG) {
        ENGINE_LOGD("Node::removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The children stay listed while they are told, so a hook sees the tree as it is; one that a
    // sibling's hook removed or moved elsewhere has been told by that removal and is skipped.
    const Vector<Node*> old(children_);
    for (Node* child : old) {
        // An earlier sibling's hook may have taken this child away already.
        if (child->parent_ != this) continue;
        exitChild(child);
        if (cleanup && child->parent_ == this) child->cleanup();
    }
    // Tells children that were present at the start from those added by a hook. With A and B
    // listed and C added while A exits, A and B leave and C stays, still in sorted order.
    const std::unordered_set<const Node*> told(old.begin(), old.end());
    Vector<Node*> staying;  // children a hook added meanwhile
    std::vector<Node*> leaving;
    for (Node* child : children_) {
        if (child->parent_ == this && told.count(child)) {
            leaving.push_back(child);
        } else {
            staying.pushBack(child);
        }
    }
    // Parent pointers are cleared before the list is replaced, so a child that survives the
    // release does not point back here.
    for (Node* child : leaving) child->setParent(nullptr);
    children_ = std::move(staying);  // releases the leaving ones, last
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Takes the child out and inserts it with a new arrival number, so even an unchanged Z order moves
// it behind its equals in the list, and it is drawn after them. No life cycle hooks run, and
// parent_ stays set throughout.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    RefGuard guard(child);
    children_.eraseObject(child);
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
    // A listed child has to go through the parent to keep the list sorted. Without a parent the
    // value is just stored, and addChild without a Z order uses it later.
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        localZOrder_ = localZOrder;
    }
}

void Node::setUserObject(Ref* object) {
    // Retaining first makes it harmless to set the object that is already held.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

// --- geometry --------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

// Scales, then rotates, about the anchor, and places the anchor at the position. For size 100 x
// 50, anchor (0.5, 0.5), position (200, 100) and scale 2, the anchor is (50, 25) in node space, so
// tx = 200 - 100 = 100 and ty = 100 - 50 = 50; the anchor then maps back to (200, 100).
AffineTransform Node::getNodeToParentTransform() const {
    AffineTransform t;
    float cosine = 1, sine = 0;
    if (rotation_ != 0) {
        double radians = rotation_ * kPi / 180.0;
        cosine = static_cast<float>(std::cos(radians));
        sine = static_cast<float>(std::sin(radians));
    }
    // Clockwise rotation: the x axis turns towards -y.
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = position_;
    // The unscaled anchor offset is added, so the position names the lower-left corner as long as
    // the node is neither scaled nor rotated.
    if (ignoreAnchorPointForPosition_) origin += anchor;
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is put in front of the result so far, up to the root. Nothing is
    // cached, which is why the geometry setters only store their values; the cost grows with the
    // depth.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

// The AR variants measure node points from the anchor: (0, 0) here gives the anchor's place in the
// world.
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// In the parent's space, and from this node's content size alone; children that reach beyond it do
// not count.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- appearance ------------------------------------------------------------------------------

bool Node::isShownOnScreen() const {
    // One hidden ancestor is enough to answer false. Opacity and position are not considered, so a
    // transparent node or one outside the window still counts as shown.
    if (!running_) return false;
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    // The value set is kept apart from the value shown, so it survives changes in the parent.
    // Opacity 128 under a cascading parent shown at 128 is displayed as 64.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = multiply(realOpacity_, parentOpacity);
    // Without cascading, the children do not depend on this node's opacity and need no update.
    if (cascadeOpacity_)
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Switching off passes 255, which takes this node's share out of the children again; the early
    // return above spares the walk when nothing changes.
    for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = multiply(realColor_, parentColor);
    if (cascadeColor_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    for (Node* child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// --- life cycle ------------------------------------------------------------------------------

// The callbacks walk a copy of the children: a callback may add or remove children.
void Node::onEnter() {
    transitionFinished_ = false;
    // Set before resume and before the children are entered, so a child that a hook adds to this
    // node is entered by addChildHelper.
    running_ = true;
    resume();
    Vector<Node*> children(children_);
    // The running test prevents a second onEnter: a child that a sibling's hook removed and added
    // again has already been entered.
    for (Node* child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    Vector<Node*> children(children_);
    for (Node* child : children)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    Vector<Node*> children(children_);
    for (Node* child : children)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    running_ = false;
    transitionFinished_ = false;
    // Timers, actions and listeners are paused, not dropped. A node taken out without cleanup
    // picks them up again when its next onEnter calls resume.
    pause();
    Vector<Node*> children(children_);
    for (Node* child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

// Drops the actions and timers of the whole subtree. Event listeners are not touched here; they go
// in the destructor.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Vector<Node*> children(children_);
    for (Node* child : children) child->cleanup();
}

void Node::update(float) {}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        ENGINE_LOGE("Node::runAction: the action is null");
        return nullptr;
    }
    // The last argument asks for a paused start while the node is not running; onEnter resumes the
    // target. The timer methods below pass the same flag.
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { actionManager_->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager_->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager_->removeAllActionsByTag(tag, this); }

void Node::stopAllActions() { actionManager_->removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return actionManager_->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actionManager_->getNumberOfRunningActionsInTarget(this); }

// --- timers ----------------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) { scheduler_->scheduleUpdate(this, priority, !running_); }

void Node::unscheduleUpdate() { scheduler_->unscheduleUpdate(this); }

void Node::schedule(SchedulerCallback callback, const std::string& key) { schedule(std::move(callback), 0, key); }

void Node::schedule(SchedulerCallback callback, float interval, const std::string& key) {
    scheduler_->schedule(std::move(callback), this, interval, kRepeatForever, 0, !running_, key);
}

void Node::schedule(SchedulerCallback callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    scheduler_->schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    // Interval and repeat count are both 0, leaving the delay as the one wait.
    scheduler_->schedule(std::move(callback), this, 0, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { scheduler_->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler_->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler_->unscheduleAllForTarget(this); }

// Acts on this node alone. The subtree is paused and resumed because onExit and onEnter visit the
// children, so a direct call leaves them running.
void Node::pause() {
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
    eventDispatcher_->resumeEventListenersForTarget(this);
}

// --- drawing ---------------------------------------------------------------------------------

void Node::visit(DrawList& list, const AffineTransform& parentTransform) {
    // A hidden node drops its whole subtree from the drawing, whatever the children's own flags
    // say.
    if (!visible_) return;
    visitChildren(list, parentTransform.concat(getNodeToParentTransform()));
}

void Node::visitChildren(DrawList& list, const AffineTransform& world) {
    const auto& children = children_.raw();
    size_t i = 0;
    // Children below 0 are drawn before this node and so lie behind it; the rest follow on top.
    // With Z orders -1, 0 and 2 the sequence is -1, the node itself, 0, 2. The live list is walked
    // by index, so draw must not add or remove children.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->visit(list, world);
    draw(list, world);
    for (; i < children.size(); ++i) children[i]->visit(list, world);
}

void Node::visitClipped(DrawList& list, const AffineTransform& parentTransform, const Rect& clip) {
    if (!visible_) return;
    const AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    // The clip is given in this node's own space, hence the world transform beside it. It is
    // pushed before visitChildren, so it covers the node's own drawing and its descendants, and
    // must be popped before siblings are drawn.
    list.pushClip(*this, world, clip);
    visitChildren(list, world);
    list.popClip();
}

void Node::draw(DrawList&, const AffineTransform&) {}

std::string Node::describe() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s", typeName());
    // Name and tag are appended to the string instead of the fixed buffer, so a long name is not
    // cut off.
    std::string line = buf;
    if (!name_.empty()) line += " name=\"" + name_ + "\"";
    if (tag_ != INVALID_TAG) line += " tag=" + std::to_string(tag_);
    std::snprintf(buf, sizeof buf, " pos=(%g,%g) size=(%gx%g)", position_.x, position_.y, contentSize_.width,
                  contentSize_.height);
    line += buf;
    if (localZOrder_ != 0) line += " z=" + std::to_string(localZOrder_);
    if (!visible_) line += " hidden";
    if (realOpacity_ != 255) line += " opacity=" + std::to_string(realOpacity_);
    return line;
}

std::string Node::describeTree() const {
    std::string out;
    // A std::function rather than auto, because the lambda calls itself by name. Children appear
    // in drawing order, indented two spaces per level.
    std::function<void(const Node*, int)> walk = [&](const Node* n, int depth) {
        out.append(static_cast<size_t>(depth) * 2, ' ');
        out += n->describe();
        out += '\n';
        for (const Node* child : n->children_) walk(child, depth + 1);
    };
    walk(this, 0);
    return out;
}

}  // namespace engine
