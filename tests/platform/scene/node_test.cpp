// The scene graph: child order, lookups, life-cycle calls, geometry and cascading.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameTest.h"
#include "base/Map.h"
#include "base/Vector.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/Layer.h"
#include "scene/LayerColor.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace engine {
namespace {

using testing::GameTest;

// Tests the node tree from the outside: nodes are built, moved and removed, and the results are
// read back as names, positions, draw commands or a journal. Probe and Popup write each life-cycle
// call into the journal of this fixture, and Popup also changes the tree from within its exit
// hook. LifeCycle and Geometry run one test body over a table of cases. Nodes come from create
// with a reference held by the pool, so a test that takes no step can use them without a parent.
// Hooks run while the scene is running, so those tests start with runWithScene.
class NodeTest : public GameTest {
protected:
    std::vector<std::string> journal;  // outlives the nodes that write to it
};

// Reads the children in the order the parent stores them, so it shows the sorting and does none
// itself.
std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

// The node belongs to the pool until a parent takes a reference, so it should be added in the same
// frame.
Node* named(const std::string& name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

// A layer with a member object, and the node it makes.
class LayerWithPart : public Layer {
public:
    ENGINE_CREATE_FUNC(LayerWithPart)
    int part = 0;
};

// The range runs from the first byte of the object to just before its end: the base pointer and
// the member are inside, the address one object size further is outside. The size has to be that
// of the derived class, or the member would fall out of the range.
TEST_F(NodeTest, ANodeKnowsWhatLiesInsideItsOwnObject) {
    LayerWithPart* layer = LayerWithPart::create();
    Node* other = Node::create();
    const Node* base = layer;
    EXPECT_TRUE(layer->containsAddress(base));
    EXPECT_TRUE(layer->containsAddress(&layer->part));
    EXPECT_FALSE(layer->containsAddress(other));
    EXPECT_FALSE(other->containsAddress(&layer->part));
    EXPECT_FALSE(layer->containsAddress(reinterpret_cast<const char*>(layer) + sizeof(LayerWithPart)));
    EXPECT_FALSE(layer->containsAddress(nullptr));
}

// Equal z values keep the order of arrival: \"a\" and \"c\" both have 1 and \"a\" came first. The
// order is right as soon as each call returns, with no step in between.
TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "d", "a", "c"}));
    parent->reorderChild(parent->getChildByName("a"), 1);  // reordering counts as a new arrival
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
    // Raising \"b\" from -1 to 5 moves it from the front of the list to the back.
    parent->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
}

// The button is a grandchild of the root, so the getChild lookups on the root miss it and the
// findDescendant ones find it.
TEST_F(NodeTest, LookupsByTagAndNameDirectAndRecursive) {
    Node* root = Node::create();
    Node* panel = named("panel");
    Node* button = named("Button_ok");
    root->addChild(panel, 0, 7);
    panel->addChild(button, 0, 42);
    button->setName("Button_ok");
    EXPECT_EQ(root->getChildByTag(7), panel);
    EXPECT_EQ(root->getChildByTag(42), nullptr);
    EXPECT_EQ(root->findDescendantByTag(42), button);
    EXPECT_EQ(root->getChildByName("Button_ok"), nullptr);
    EXPECT_EQ(root->findDescendantByName("Button_ok"), button);
    EXPECT_EQ(root->findDescendantByName("missing"), nullptr);
    EXPECT_EQ(root->findDescendantByTag(Node::INVALID_TAG), nullptr);
}

// Each refused call leaves the tree as it was. The second add and the add into another parent fail
// because the child has a parent already; adding \"a\" below its own child or itself would close a
// loop, and a walk over the tree would not end. A null child is ignored.
TEST_F(NodeTest, AddingTwiceOrIntoItsOwnSubtreeIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    a->addChild(b);
    Node* other = Node::create();
    other->addChild(b);
    b->addChild(a);
    a->addChild(a);
    a->addChild(nullptr);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_TRUE(log().contains("already has a parent"));
    EXPECT_TRUE(log().contains("cannot contain itself"));
}

// Records every life-cycle call with its name.
class Probe : public Node {
public:
    static Probe* create(std::vector<std::string>* journal, const std::string& name) {
        auto* p = new Probe();
        p->setUp(journal, name);
        p->autorelease();
        return p;
    }
    // Kept apart from create so that Popup can use it for its own object. It must run before the
    // first hook, because the hooks write through the journal pointer without a check.
    void setUp(std::vector<std::string>* journal, const std::string& name) {
        journal_ = journal;
        setName(name);
    }
    // The base call passes the event on to the children before the own entry is written, so a
    // child's entry comes before its parent's. The other hooks follow the same order.
    void onEnter() override {
        Node::onEnter();
        journal_->push_back(getName() + ".onEnter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        journal_->push_back(getName() + ".didFinish");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        journal_->push_back(getName() + ".didStart");
    }
    void onExit() override {
        Node::onExit();
        journal_->push_back(getName() + ".onExit");
    }
    void cleanup() override {
        Node::cleanup();
        journal_->push_back(getName() + ".cleanup");
    }

private:
    // Not owned; the fixture keeps the journal alive longer than the nodes.
    std::vector<std::string>* journal_ = nullptr;
};

struct LifeCase {
    const char* name;
    // Receives the running scene and a probe that has a child but no parent yet.
    std::function<void(Node* scene, Probe* probe)> act;
    // The whole journal, so a call too many fails the case just as a missing one does.
    std::vector<std::string> expected;
};

class LifeCycle : public NodeTest, public ::testing::WithParamInterface<LifeCase> {};

// The comparison is made before the fixture tears down, so entries written when the scene is
// dropped later don't count.
TEST_P(LifeCycle, CallsInOrder) {
    director()->runWithScene(Scene::create());
    Probe* probe = Probe::create(&journal, "p");
    probe->addChild(Probe::create(&journal, "child"));
    GetParam().act(runningScene(), probe);
    EXPECT_EQ(journal, GetParam().expected);
}

// A node added to a running scene gets both enter calls at once, each for the whole subtree before
// the next begins. Under a parent that isn't running, nothing is called. Leaving goes through
// didStart, onExit and, if asked for, cleanup.
INSTANTIATE_TEST_SUITE_P(
    Cases, LifeCycle,
    ::testing::Values(LifeCase{"added_to_running_scene_finishes_its_enter_at_once",
                               [](Node* scene, Probe* p) { scene->addChild(p); },
                               {"child.onEnter", "p.onEnter", "child.didFinish", "p.didFinish"}},
                      LifeCase{
                          "not_running_parent_calls_nothing", [](Node*, Probe* p) { Node::create()->addChild(p); }, {}},
                      LifeCase{"removed_with_cleanup",
                               [](Node* scene, Probe* p) {
                                   scene->addChild(p);
                                   // Holds the probe while its parent lets go of it, so all the
                                   // hooks run on a living object.
                                   p->retain();
                                   p->removeFromParent();
                                   p->release();
                               },
                               {"child.onEnter", "p.onEnter", "child.didFinish", "p.didFinish", "child.didStart",
                                "p.didStart", "child.onExit", "p.onExit", "child.cleanup", "p.cleanup"}},
                      LifeCase{"removed_without_cleanup",
                               [](Node* scene, Probe* p) {
                                   scene->addChild(p);
                                   // Without cleanup the journal ends at onExit, and the node
                                   // could be added again later.
                                   p->removeFromParentAndCleanup(false);
                               },
                               {"child.onEnter", "p.onEnter", "child.didFinish", "p.didFinish", "child.didStart",
                                "p.didStart", "child.onExit", "p.onExit"}}),
    [](const ::testing::TestParamInfo<LifeCase>& info) { return std::string(info.param.name); });

// A pop-up that takes its dimmer (a sibling) along when it leaves, or hands it to another parent.
class Popup : public Probe {
public:
    static Popup* create(std::vector<std::string>* journal, std::function<void()> onLeave) {
        auto* p = new Popup();
        p->setUp(journal, "popup");
        p->onLeave_ = std::move(onLeave);
        p->autorelease();
        return p;
    }
    // The own exit is recorded first and the action runs after it, so whatever it does to siblings
    // shows up behind popup.onExit. An empty action is allowed.
    void onExit() override {
        Probe::onExit();
        if (onLeave_) onLeave_();
    }

private:
    std::function<void()> onLeave_;
};

// The pop-up's exit hook removes its sibling while removeAllChildren is still at work. The dimmer
// goes through its full exit inside that hook, then the pop-up gets its cleanup. The loop must not
// visit the dimmer a second time, and it must not rely on a child list that stays the same.
TEST_F(NodeTest, RemoveAllChildrenTellsEachChildOnceWhileItIsStillAChild) {
    director()->runWithScene(Scene::create());
    Node* screen = Node::create();
    runningScene()->addChild(screen);
    Probe* dimmer = Probe::create(&journal, "dimmer");
    // The action holds a reference to the local pointer, which is valid because the pop-up leaves
    // within this test body.
    screen->addChild(Popup::create(&journal, [&] { dimmer->removeFromParent(); }));
    screen->addChild(dimmer);
    // Drops the enter calls, so what follows is the removal alone.
    journal.clear();
    screen->removeAllChildren();
    EXPECT_EQ(journal, (std::vector<std::string>{"popup.didStart", "popup.onExit", "dimmer.didStart", "dimmer.onExit",
                                                 "dimmer.cleanup", "popup.cleanup"}));
    EXPECT_EQ(screen->getChildrenCount(), 0u);
}

// As above, but the sibling is moved and not destroyed. Once it has a new parent,
// removeAllChildren must leave it alone: a late exit call would stop a node that is running in
// \"other\".
TEST_F(NodeTest, ChildMovedByAnExitHookKeepsRunningInItsNewParent) {
    director()->runWithScene(Scene::create());
    Node* screen = Node::create();
    Node* other = Node::create();
    runningScene()->addChild(screen);
    runningScene()->addChild(other);
    Probe* dimmer = Probe::create(&journal, "dimmer");
    screen->addChild(Popup::create(&journal, [&] {
        // Between the two parents neither holds a reference, so the guard keeps the dimmer alive
        // over the move.
        engine::RefGuard keep(dimmer);
        dimmer->removeFromParentAndCleanup(false);
        other->addChild(dimmer);
    }));
    screen->addChild(dimmer);
    screen->removeAllChildren();
    EXPECT_EQ(dimmer->getParent(), other);
    EXPECT_TRUE(dimmer->isRunning());
    EXPECT_EQ(screen->getChildrenCount(), 0u);
}

TEST_F(NodeTest, RemoveAllChildrenLetsTheChildrenGo) {
    director()->runWithScene(Scene::create());
    Node* kept = Node::create();
    // Keeps the node readable after its removal, whatever the parent and the pool let go of.
    kept->retain();
    runningScene()->addChild(kept);
    runningScene()->addChild(Node::create());
    runningScene()->removeAllChildren();
    EXPECT_EQ(runningScene()->getChildrenCount(), 0u);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_FALSE(kept->isRunning());
    kept->release();
}

struct GeometryCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    // The rotation is in degrees, clockwise when positive.
    float scaleX, scaleY, rotation;
    Vec2 localPoint;
    Vec2 expectedWorld;
};

class Geometry : public NodeTest, public ::testing::WithParamInterface<GeometryCase> {};

// Each case is converted to world space and back again, so an inverse that does not match the
// forward transform fails even where the world point is right.
TEST_P(Geometry, ConvertsBothWays) {
    const GeometryCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(100, 50);  // anchor (0, 0), no size: a plain offset
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(c.anchor);
    n->setPosition(c.position);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    parent->addChild(n);
    Vec2 world = n->convertToWorldSpace(c.localPoint);
    // Compared with a tolerance because rotation goes through floating-point sines and cosines.
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3);
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3);
    Vec2 back = n->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.localPoint.x, 1e-3);
    EXPECT_NEAR(back.y, c.localPoint.y, 1e-3);
}

// The anchor is a fraction of the 40 by 20 size. For centre_anchor it lies at (20, 10), so local
// (0, 0) lands at 100 + 10 - 20 = 90 and 50 + 10 - 10 = 50. In scaled_about_anchor the point is
// the anchor itself and the scale can't move it. A quarter turn clockwise takes (10, 0) to (0,
// -10), hence (100, 40). The mirror turns x = 10 into -10, hence 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, Geometry,
    ::testing::Values(GeometryCase{"origin_anchor", {10, 10}, {0, 0}, 1, 1, 0, {0, 0}, {110, 60}},
                      GeometryCase{"centre_anchor", {10, 10}, {0.5f, 0.5f}, 1, 1, 0, {0, 0}, {90, 50}},
                      GeometryCase{"scaled_about_anchor", {10, 10}, {0.5f, 0.5f}, 2, 2, 0, {20, 10}, {110, 60}},
                      GeometryCase{"rotated_clockwise", {0, 0}, {0, 0}, 1, 1, 90, {10, 0}, {100, 40}},
                      GeometryCase{"mirrored", {0, 0}, {0, 0}, -1, 1, 0, {10, 5}, {90, 55}}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

// Half scale makes the box 20 by 10 around its centre at (100, 100), so its corner is at (90, 95).
// A quarter turn swaps width and height.
TEST_F(NodeTest, BoundingBoxIsTheContentInTheParentsSpace) {
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(100, 100);
    n->setScale(0.5f);
    Rect box = n->getBoundingBox();
    EXPECT_EQ(box, Rect(90, 95, 20, 10));
    n->setRotation(90);
    box = n->getBoundingBox();
    EXPECT_NEAR(box.size.width, 10, 1e-4);
    EXPECT_NEAR(box.size.height, 20, 1e-4);
}

// The anchor does not shift a layer's position, so local (0, 0) lands exactly on (10, 20). It
// remains the centre of scaling: the middle, (640, 360), keeps its place at (650, 380) when the
// layer is halved.
TEST_F(NodeTest, LayersIgnoreTheirAnchorForPosition) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(1280, 720));
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 20));
    layer->setScale(0.5f);  // still scaled about its centre
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(640, 360)), Vec2(650, 380));
}

// The displayed value combines the node's own with the parent's and is separate from it. With the
// cascade on, 200 * 128 / 255 gives 100 in whole numbers, while getOpacity still returns 200.
TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(200);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    // Switching the cascade on updates children that are already there, without setting any
    // opacity again.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getOpacity(), 200);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 0) << "a child added later takes the cascade too";

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(255, 255, 255));
    // Each channel is multiplied and divided by 255, so a white child shows the parent's colour
    // unchanged.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
}

// Nodes are added out of z order. Of those in the scene, the one at -1 draws first, the group at 0
// passes its child in between, and the one at 2 comes last.
TEST_F(NodeTest, DrawListFollowsZOrderAndSkipsHiddenSubtrees) {
    director()->runWithScene(Scene::create());
    auto fill = [] { return LayerColor::create(Color4B(10, 20, 30, 255), 10, 10); };
    Node* behind = fill();
    Node* front = fill();
    Node* hidden = fill();
    Node* inHidden = fill();
    Node* group = named("group");  // draws nothing itself; its child does
    Node* inGroup = fill();
    group->addChild(inGroup);
    hidden->addChild(inHidden);
    hidden->setVisible(false);
    runningScene()->addChild(front, 2);
    runningScene()->addChild(behind, -1);
    runningScene()->addChild(hidden, 1);
    runningScene()->addChild(group);
    DrawList list;
    director()->drawScene(list);
    // Three commands: the scene and the group add none of their own, and the hidden node takes its
    // visible child out with it.
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.commands()[0].node, behind);
    EXPECT_EQ(list.commands()[1].node, inGroup);
    EXPECT_EQ(list.commands()[2].node, front);
    // The global order goes before the local one, so the node with the highest local z now draws
    // first.
    front->setGlobalZOrder(-1);
    // The same list is filled again and has to start empty; otherwise the old command at index 2
    // would be found instead of index 0.
    director()->drawScene(list);
    EXPECT_EQ(list.indexOf(front), 0);
}

// Each level is indented by two spaces, so the button below the panel starts with four. The exact
// spacing is part of what is checked.
TEST_F(NodeTest, SceneTreeDescribesEveryNode) {
    director()->runWithScene(Scene::create());
    Node* panel = named("panel");
    panel->addChild(named("button"), 0, 3);
    runningScene()->addChild(panel);
    std::string tree = sceneTree();
    EXPECT_NE(tree.find("Scene"), std::string::npos);
    EXPECT_NE(tree.find("  Node name=\"panel\""), std::string::npos);
    EXPECT_NE(tree.find("    Node name=\"button\" tag=3"), std::string::npos);
}

TEST_F(NodeTest, VectorAndMapHoldOneReferenceEach) {
    Node* n = Node::create();
    // Later counts are relative to this one, so the pool's reference needs no special treatment.
    unsigned base = n->getReferenceCount();
    {
        Vector<Node*> list;
        list.pushBack(n);
        list.pushBack(n);
        // The same node may be in a list twice and is then counted twice.
        EXPECT_EQ(n->getReferenceCount(), base + 2);
        Vector<Node*> copy = list;
        // Copying a list takes a reference for each entry of the copy, so two become four.
        EXPECT_EQ(n->getReferenceCount(), base + 4);
        // Removes one entry, while the call with true below removes all that are left. Only the
        // copy's two references remain then.
        list.eraseObject(n);
        EXPECT_EQ(list.size(), 1u);
        list.eraseObject(n, true);
        EXPECT_TRUE(list.empty());
        // A null is not stored, so readers of the list need no check for it.
        list.pushBack(nullptr);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(n->getReferenceCount(), base + 2);
        Map<std::string, Node*> map;
        map.insert("a", n);
        // Inserting under the same key replaces the entry and lets go of the old reference: the
        // map adds one to the copy's two, which gives base + 3.
        map.insert("a", n);
        EXPECT_EQ(map.size(), 1u);
        EXPECT_EQ(map.at("a"), n);
        // A missing key gives a null pointer and adds no entry.
        EXPECT_EQ(map.at("b"), nullptr);
        EXPECT_EQ(n->getReferenceCount(), base + 3);
    }
    // The copy and the map are gone with the block, and their three references with them.
    EXPECT_EQ(n->getReferenceCount(), base);
}

}  // namespace
}  // namespace engine
