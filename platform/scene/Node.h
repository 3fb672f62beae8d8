#pragma once
// The element of the scene graph. A node owns its children through reference counts (a child
// is retained while it is in its parent's list) and knows its parent without owning it. Children
// are kept ordered by local Z order, then by order of arrival (the later added, or the later
// reordered, comes after); that is the order they are drawn and visited in, negative Z orders
// before the node itself. Main thread only.
//
// Life cycle: a node in the running scene is "running". Adding a child to a running node calls
// the child's onEnter, and also onEnterTransitionDidFinish unless the parent is still entering
// through a transition; removing it calls onExitTransitionDidStart and onExit, and cleanup (stop
// actions and timers) unless asked not to. Actions and timers of a node that is not running are
// paused and start when it enters. Overrides of the life-cycle methods must call the base.
// A node removed while its own action, timer or listener runs stays alive until that call returns.
//
// Geometry: position is where the anchor point sits in the parent's space (scenes and layers
// ignore the anchor for position: their position is their lower-left corner); rotation is in
// degrees, clockwise; scale is about the anchor point. No skew.
//
//   auto* card = Sprite::create("poker/back.png");
//   card->setPosition(640, 100);
//   table->addChild(card, 2, "back");
//   card->runAction(MoveTo::create(0.2f, Vec2(640, 360)));

#include <cstddef>
#include <functional>
#include <new>
#include <string>

#include "base/AffineTransform.h"
#include "base/Ref.h"
#include "base/Types.h"
#include "base/Vector.h"
#include "scene/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
class DrawList;
class EventDispatcher;
class Scene;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();

    // --- tree --------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    Node* getParent() const { return parent_; }
    // Called by addChild and removeChild; an override must call the base.
    virtual void setParent(Node* parent);
    const Vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    // First direct child with the tag or name, or nullptr.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth first through all descendants in child order (not this node), or nullptr.
    Node* findDescendantByTag(int tag) const;
    Node* findDescendantByName(const std::string& name) const;
    // Calls fn on every descendant in child order, depth first; fn returns true to stop.
    bool enumerateDescendants(const std::function<bool(Node*)>& fn) const;
    // Whether this node is in the subtree of ancestor (a node is not its own ancestor).
    bool isDescendantOf(const Node* ancestor) const;
    // The root of the tree this node is in (itself when it has no parent).
    Node* getRoot();
    // The scene at the root, or nullptr when the root is not a scene.
    Scene* getScene();

    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);

    // Moves the child after every sibling of the same Z order.
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    // Drawing order across the whole scene (higher is drawn later, and receives touches first).
    virtual void setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }
    float getGlobalZOrder() const { return globalZOrder_; }
    unsigned long long getOrderOfArrival() const { return orderOfArrival_; }

    // --- identity ------------------------------------------------------------------------------
    virtual void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    virtual void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // Retained while set.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // --- geometry ------------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
    void ignoreAnchorPointForPosition(bool ignore) { setIgnoreAnchorPointForPosition(ignore); }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }  // the x scale when the two differ
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // Parent space from this node's space (lower-left corner of the content is the origin).
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    // World space is the space of the root of the tree.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The same relative to the anchor point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content rectangle in the parent's space (axis-aligned around a rotated node).
    Rect getBoundingBox() const;

    // --- appearance ----------------------------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // This node and every ancestor visible, and the node running (in the running scene, or in a
    // scene of the running transition).
    bool isShownOnScreen() const;

    // Opacity and colour as set, and as displayed: a parent with cascading enabled multiplies its
    // displayed value into its children's.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- life cycle ----------------------------------------------------------------------------
    bool isRunning() const { return running_; }
    // Whether the node's last enter has finished (false during an enter transition).
    bool isTransitionFinished() const { return transitionFinished_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's actions and timers and those of its descendants.
    virtual void cleanup();
    // Called every step once scheduleUpdate() was called.
    virtual void update(float dt);

    // --- actions -------------------------------------------------------------------------------
    // Runs the action on this node (retained until it ends or is stopped). Returns the action.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers --------------------------------------------------------------------------------
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Every step (interval 0) or every interval seconds, for ever.
    void schedule(SchedulerCallback callback, const std::string& key);
    void schedule(SchedulerCallback callback, float interval, const std::string& key);
    void schedule(SchedulerCallback callback, float interval, unsigned int repeat, float delay, const std::string& key);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses or resumes this node's actions, timers and listeners (not its children's).
    virtual void pause();
    virtual void resume();

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    // --- drawing -------------------------------------------------------------------------------
    // Appends the drawing commands of this visible subtree to the list in drawing order;
    // invisible subtrees are skipped. parentTransform maps the parent's space to world space.
    // Nodes that cut their children (clipping) override it to wrap the children in a clip scope.
    virtual void visit(DrawList& list, const AffineTransform& parentTransform);
    // Emits this node's own primitives (a plain node has none); transform maps the node's space to
    // world space. Overridden by every drawable node, and where a node draws other trees in its place.
    virtual void draw(DrawList& list, const AffineTransform& transform);
    // A one-line description for scene dumps: class, name, tag, place and what the node shows.
    virtual std::string describe() const;
    // This node and its subtree, one describe() line per node, indented two spaces per level.
    std::string describeTree() const;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Second-phase set-up called by create(); a subclass's init calls its base's first.
    virtual bool init();

    // Whether the address lies inside this node's own object (one of its bases or members, or a
    // member of those): what the node owns by value. Known for nodes made with new; any other
    // node answers false.
    bool containsAddress(const void* address) const;
    // Nodes are made with new; these note where each one lies for containsAddress.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

protected:
    Node();
    ~Node() override;

    // Visits the children with Z order below zero, then draw(), then the others.
    void visitChildren(DrawList& list, const AffineTransform& world);
    // visit() of a node that cuts its subtree to a rectangle of its own space.
    void visitClipped(DrawList& list, const AffineTransform& parentTransform, const Rect& clip);
    // The class name shown by describe().
    virtual const char* typeName() const { return "Node"; }

private:
    void insertChild(Node* child, int localZOrder);
    void exitChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    void addChildHelper(Node* child, int localZOrder, const int* tag, const std::string* name);

    Node* parent_ = nullptr;
    Vector<Node*> children_;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    unsigned long long orderOfArrival_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorPointForPosition_ = false;

    bool visible_ = true;
    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B realColor_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool transitionFinished_ = false;

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;

    const char* objectBegin_ = nullptr;  // the allocation this node was made in, if known
    std::size_t objectSize_ = 0;
};

}  // namespace engine

// Declares `static T* create()` for a node class: new, init(), autorelease; nullptr when init
// fails (the object is released).
#define ENGINE_CREATE_FUNC(T)   \
    static T* create() {        \
        T* created = new T();   \
        if (!created->init()) { \
            created->release(); \
            return nullptr;     \
        }                       \
        created->autorelease(); \
        return created;         \
    }
