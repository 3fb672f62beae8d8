// Spatial focus moves: nearest node in the direction of the move, and the area tree that keeps a
// move inside a region or sends it to the neighbouring one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Area.h"
#include "GameTest.h"
#include "PositionFocus.h"
#include "RemoteKeyEntry.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace {

using engine::KeyCode;
using engine::Node;
using engine::Rect;
using engine::Vec2;

// Each test starts with a running scene, one empty layer and a new focus bound to that layer. Keys
// go in through onKey, set as the native key entry, so the tests judge a move by pressing an arrow
// and reading the focus afterwards.
class SpatialFocusTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        layer = engine::Layer::create();
        scene->addChild(layer);
        focus = std::make_unique<PositionFocus>();
        focus->bindNode(layer, 0);
    }
    void TearDown() override {
        // The focus is destroyed first, before the key entry is taken out and the base class tears
        // down, because it is bound to a layer of the running scene.
        focus.reset();
        engine::testing::setNativeKeyEntry(nullptr);
        GameTest::TearDown();
    }
    // A focusable node whose focus point is (x, y).
    Node* at(const std::string& name, float x, float y) {
        Node* node = Node::create();
        node->setName(name);
        node->setPosition(x, y);
        layer->addChild(node);
        // The order of the at() calls is the order of pushing, which decides who gets the focus
        // when nothing has it yet.
        focus->push(node);
        nodes[name] = node;
        return node;
    }
    std::string focusName() const { return focus->getFocus() ? focus->getFocus()->getName() : "none"; }
    std::string after(KeyCode key) {
        tapKey(key);
        return focusName();
    }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    std::unique_ptr<PositionFocus> focus;
    std::map<std::string, Node*> nodes;
};

TEST_F(SpatialFocusTest, WithoutATreeTheNearestNodeAheadWinsWithDistanceAlongCountingAThird) {
    at("centre", 640, 360);
    at("farAhead", 640, 600);   // (0, 240 / 3): 6400
    at("nearAside", 700, 420);  // (60, 60 / 3): 3600 + 400
    focus->setFocus(nodes["centre"]);
    // The smaller sum wins: 4000 for nearAside against 6400 for farAhead, although farAhead lies
    // straight above.
    EXPECT_EQ(after(KeyCode::KEY_UP_ARROW), "nearAside");
}

// A height difference of zero counts as neither above nor below, so "level" can be reached only
// sideways.
TEST_F(SpatialFocusTest, ANodeLevelWithTheFocusIsNeverReachedUpOrDown) {
    at("centre", 640, 360);
    at("level", 800, 360);
    focus->setFocus(nodes["centre"]);
    EXPECT_EQ(after(KeyCode::KEY_UP_ARROW), "centre");
    EXPECT_EQ(after(KeyCode::KEY_DOWN_ARROW), "centre");
    EXPECT_EQ(after(KeyCode::KEY_RIGHT_ARROW), "level");
    EXPECT_EQ(after(KeyCode::KEY_RIGHT_ARROW), "level");  // no wrap at the edge
}

TEST_F(SpatialFocusTest, EveryArrowFocusesTheFirstVisibleNodeWhenNothingIsFocused) {
    for (KeyCode key :
         {KeyCode::KEY_UP_ARROW, KeyCode::KEY_DOWN_ARROW, KeyCode::KEY_LEFT_ARROW, KeyCode::KEY_RIGHT_ARROW}) {
        SCOPED_TRACE(engine::toInt(key));
        // at() leaves the nodes of the earlier rounds on the layer, so the focus is emptied to
        // start the pushing order afresh for each key.
        focus->clear();
        nodes.clear();
        at("hidden", 100, 100)->setVisible(false);
        at("first", 900, 600);
        at("second", 200, 200);
        // Pushing order decides here, not place or direction: "hidden" was pushed earlier but is
        // invisible, and "second" came later.
        EXPECT_EQ(after(key), "first");
    }
}

TEST_F(SpatialFocusTest, HiddenNodesAreNoCandidates) {
    at("centre", 640, 360);
    at("near", 640, 400)->setVisible(false);
    at("far", 640, 700);
    focus->setFocus(nodes["centre"]);
    EXPECT_EQ(after(KeyCode::KEY_UP_ARROW), "far");
}

// Two sets of coordinates are at work. The nodes' places on screen say which of them lie above the
// focus: a and b at height 500, but not "behind" at 100. The custom points then rank those left, b
// at distance 10 against a at 500. By screen places a would have won, being 40 aside against 60
// for b.
TEST_F(SpatialFocusTest, CustomPointsDecideDistancesButNotWhatIsAhead) {
    at("focus", 640, 360);
    at("a", 600, 500);
    at("b", 700, 500);
    at("behind", 640, 100);
    focus->setNodePosition(nodes["focus"], Vec2(0, 0));
    focus->setNodePosition(nodes["a"], Vec2(500, 0));
    focus->setNodePosition(nodes["b"], Vec2(10, 0));
    focus->setNodePosition(nodes["behind"], Vec2(0, 1));  // nearest by its point, but below on screen
    focus->setFocus(nodes["focus"]);
    EXPECT_EQ(after(KeyCode::KEY_UP_ARROW), "b");
}

// The centre of wide is (100 + 400 / 2, 100 + 40 / 2) = (300, 120). From the focus that is 50
// across and 180 / 3 down, 2500 + 3600 = 6100, against 16400 for other. Measured from its corner,
// wide would score about 26900 and lose.
TEST_F(SpatialFocusTest, UpdatePositionMovesPointsToTheNodesCentres) {
    Node* wide = at("wide", 100, 100);
    wide->setContentSize(engine::Size(400, 40));  // anchored at its lower-left corner
    at("focus", 250, 300);
    at("other", 150, 60);
    focus->setFocus(nodes["focus"]);
    focus->updatePosition();
    Vec2 p;
    ASSERT_TRUE(focus->getNodePosition(wide, &p));
    EXPECT_EQ(p, Vec2(300, 120));
    EXPECT_EQ(after(KeyCode::KEY_DOWN_ARROW), "wide");  // its centre lies straight below
}

TEST_F(SpatialFocusTest, FocusPointsFollowTheirNodesWithoutARefresh) {
    // A hand of three cards pushed left to right, then re-fanned the other way round and the
    // whole hand slid up: the moves go by where the cards are now.
    Node* hand = Node::create();
    layer->addChild(hand);
    std::vector<Node*> cards;
    for (int i = 0; i < 3; ++i) {
        Node* card = Node::create();
        card->setName("card" + std::to_string(i));
        card->setPosition(100.f + 100.f * static_cast<float>(i), 0);
        hand->addChild(card);
        focus->push(card);
        cards.push_back(card);
    }
    // The cards now stand at x = 300, 200 and 100, so card0 is to the right of card1; by the
    // places they were pushed at, the move would have gone to card2.
    for (int i = 0; i < 3; ++i) cards[static_cast<size_t>(i)]->setPositionX(300.f - 100.f * static_cast<float>(i));
    hand->setPosition(0, 200);
    focus->setFocus(cards[1]);
    EXPECT_EQ(after(KeyCode::KEY_RIGHT_ARROW), "card0");
    Vec2 p;
    ASSERT_TRUE(focus->getNodePosition(cards[0], &p));
    // The point includes the offset of the parent: the card itself is at (300, 0) inside a hand
    // raised by 200.
    EXPECT_EQ(p, Vec2(300, 200));
}

// The card-table-like tree used below: a vertical root with a row of buttons on top, a column in
// the middle and a three-row block at the bottom.
class AreaTreeTest : public SpatialFocusTest {
protected:
    // Children are added from the top of the screen to the bottom, and that order matters: in a
    // vertical area a move down goes to the next higher index and a move up to the next lower one.
    void SetUp() override {
        SpatialFocusTest::SetUp();
        root = Area::createVerticalArea(Rect(0, 0, 1280, 720));
        top = Area::createHorizontalArea(Rect(0, 600, 1280, 120));
        column = Area::createVerticalArea(Rect(0, 300, 1280, 300));
        block = Area::createVerticalArea(Rect(0, 0, 1280, 299));
        for (int row = 0; row < 3; ++row) {
            // The rows span heights 200 to 299, 100 to 199 and 0 to 99. They are 99 high instead
            // of 100 because a point on an edge counts as inside, and a shared edge would belong
            // to two rows.
            rows[row] = Area::createHorizontalArea(Rect(0, 200.0f - 100 * row, 1280, 99));
            block->addChildArea(rows[row]);
        }
        root->addChildArea(top);
        root->addChildArea(column);
        root->addChildArea(block);
        focus->setArea(root);
    }
    // The fixture only borrows these pointers and retains none of them.
    Area* root = nullptr;
    Area* top = nullptr;
    Area* column = nullptr;
    Area* block = nullptr;
    Area* rows[3] = {};
};

// The column spans heights 300 to 600 and holds c1, c2 and c3. From c1, c2 is 100 lower but 1100
// across, while c3 is 230 lower and 540 across; the rule used without a tree would pick c3. Up
// from c1 finds nothing higher in the column, and only then does the move leave it.
TEST_F(AreaTreeTest, AVerticalLeafMovesByHeightAloneAndLeavesAtItsTop) {
    at("top", 640, 650);
    at("c1", 100, 550);
    at("c2", 1200, 450);  // far across, still the next one down
    at("c3", 640, 320);
    focus->setFocus(nodes["c1"]);
    EXPECT_EQ(after(KeyCode::KEY_DOWN_ARROW), "c2");
    EXPECT_EQ(after(KeyCode::KEY_DOWN_ARROW), "c3");
    EXPECT_EQ(after(KeyCode::KEY_UP_ARROW), "c2");
    EXPECT_EQ(after(KeyCode::KEY_UP_ARROW), "c1");
    EXPECT_EQ(after(KeyCode::KEY_UP_ARROW), "top");
}

// Both r1 nodes lie in the middle row. Up does not run along a horizontal area, so r1High is
// passed over although it is 80 higher and much closer than r0.
TEST_F(AreaTreeTest, AHorizontalLeafIsLeftAtOnceByUp) {
    at("r1", 100, 110);
    at("r1High", 140, 190);  // same row, above the focus
    at("r0", 900, 250);
    focus->setFocus(nodes["r1"]);
    EXPECT_EQ(after(KeyCode::KEY_UP_ARROW), "r0");
    focus->setFocus(nodes["r1"]);
    EXPECT_EQ(after(KeyCode::KEY_RIGHT_ARROW), "r1High");  // along the row it stays inside
}

// The block is entered at its first child that has a node to offer, and distance counts only
// inside that row. Ranking by distance would give row2, which has no sideways offset.
TEST_F(AreaTreeTest, EnteringAnAreaFromAboveLandsInItsTopRowWhateverTheDistance) {
    at("c", 640, 400);
    at("row0", 100, 250);  // far across
    at("row2", 640, 50);   // straight below
    focus->setFocus(nodes["c"]);
    EXPECT_EQ(after(KeyCode::KEY_DOWN_ARROW), "row0");
}

// Entering from below searches the children from the last one back, so the row nearest the border
// is taken first. Here that is index 2, spanning 300 to 439, with bottomRowFar in it; topRowNear,
// in index 0, is straight above the start and would win by distance.
TEST_F(AreaTreeTest, FromBelowTheLargestIndexWinsOverDistance) {
    Area* upper = Area::createVerticalArea(Rect(0, 300, 1280, 420));
    Area* threeRows[3];
    for (int i = 0; i < 3; ++i) {
        threeRows[i] = Area::createHorizontalArea(Rect(0, 580.0f - 140 * i, 1280, 139));
        upper->addChildArea(threeRows[i]);
    }
    Area* lower = Area::createHorizontalArea(Rect(0, 0, 1280, 299));
    Area* tree = Area::createVerticalArea(Rect(0, 0, 1280, 720));
    tree->addChildArea(upper);
    tree->addChildArea(lower);
    focus->setArea(tree);
    at("start", 640, 100);
    at("topRowNear", 640, 600);
    at("bottomRowFar", 60, 320);
    focus->setFocus(nodes["start"]);
    EXPECT_EQ(after(KeyCode::KEY_UP_ARROW), "bottomRowFar");
}

TEST_F(AreaTreeTest, DisabledAreasAreSkipped) {
    at("top", 640, 650);
    at("c", 640, 400);
    at("row2", 640, 50);
    // c stays visible and pushed, but no move may land on it while its area is off.
    column->setEnable(false);
    focus->setFocus(nodes["row2"]);
    tapKey(KeyCode::KEY_UP_ARROW);  // row1 and row0 are empty, the column is disabled
    EXPECT_EQ(focusName(), "top");
    column->setEnable(true);
    // Switching off the block this way reaches its rows too, which leaves row2 out of reach from
    // c.
    block->setAllEnable(false);
    EXPECT_FALSE(rows[0]->isEnable());
    focus->setFocus(nodes["top"]);
    EXPECT_EQ(after(KeyCode::KEY_DOWN_ARROW), "c");
    EXPECT_EQ(after(KeyCode::KEY_DOWN_ARROW), "c");  // nothing enabled below
}

// Without a tree, "other" would be reached, being straight above. With one, a move needs a leaf to
// start from; (640, 360) is outside the only leaf, so the focus stays put.
TEST_F(AreaTreeTest, AFocusOutsideEveryLeafIsLoggedAndStays) {
    root->clear();  // only the root is left, and its rectangle is not a leaf of a tree now
    Area* leaf = Area::createHorizontalArea(Rect(0, 0, 100, 100));
    root->addChildArea(leaf);
    at("outside", 640, 360);
    at("other", 640, 600);
    focus->setFocus(nodes["outside"]);
    // Emptied so that the message found below can only come from this key press.
    log().clear();
    EXPECT_EQ(after(KeyCode::KEY_UP_ARROW), "outside");
    EXPECT_TRUE(log().contains("Classes/dataControl/KeyMonitor function:onUpMoveFocus line:"));
}

// One question to the tree: from which area, which way, and the expected answer as an index into
// the leaves array.
struct NeighbourCase {
    const char* name;
    int from;  // 0 top, 1 column, 2..4 the rows, 5 the block holding them
    char move;
    int to;  // -1 for none
};

// The type of the parent decides, not that of the area asked: a row is horizontal, yet it has no
// neighbour to the right because the block stacks its rows. A move past the end of the block
// climbs to the root, so row 0 leads up to the column. Going down, the answer is the block itself
// and not its first row.
TEST_F(AreaTreeTest, NeighboursFollowTheTreesTypes) {
    Area* leaves[] = {top, column, rows[0], rows[1], rows[2], block};
    const NeighbourCase cases[] = {
        {"upFromTheTopRow", 0, 'u', -1},
        {"downFromTheTopRow", 0, 'd', 1},
        {"downFromTheColumnIsTheWholeBlock", 1, 'd', 5},
        {"upFromRow0LeavesTheBlock", 2, 'u', 1},
        {"downFromRow0", 2, 'd', 3},
        {"downFromTheLastRow", 4, 'd', -1},
        {"leftInAVerticalTree", 1, 'l', -1},
        {"rightInAVerticalTree", 3, 'r', -1},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.name);
        Area* from = leaves[c.from];
        Area* got = c.move == 'u'   ? from->upMove()
                    : c.move == 'd' ? from->downMove()
                    : c.move == 'l' ? from->leftMove()
                                    : from->rightMove();
        EXPECT_EQ(got, c.to < 0 ? nullptr : leaves[c.to]);
    }
}

// The second parent takes over the child's parent and index, but the first parent's list is left
// as it was, so the area is then listed under both.
TEST_F(AreaTreeTest, AChildAddedTwiceIsLoggedAndDescribesItsNewParent) {
    log().clear();
    Area* other = Area::createHorizontalArea(Rect(0, 0, 10, 10));
    other->retain();
    other->addChildArea(top);
    EXPECT_TRUE(log().contains("Classes/dataControl/Area function:addChildArea line:"));
    EXPECT_EQ(top->getParentArea(), other);
    EXPECT_EQ(top->getIndexInParent(), 0);
    other->release();  // the root still lists it and keeps it alive
    EXPECT_EQ(root->getSonAreas()[0], top);
}

// The rectangle reaches from (10, 20) to (110, 70), and the far edges count as well as the near
// ones.
TEST(AreaTest, PointsOnTheEdgesAreInside) {
    Area* a = Area::createHorizontalArea(Rect(10, 20, 100, 50));
    a->retain();
    EXPECT_TRUE(a->containsPoint(Vec2(10, 20)));
    EXPECT_TRUE(a->containsPoint(Vec2(110, 70)));
    EXPECT_FALSE(a->containsPoint(Vec2(110.5f, 70)));
    // An area without children answers with itself, while a point outside it gives null.
    EXPECT_EQ(a->getSonArea(), a);
    EXPECT_EQ(a->getSonAreaByPoint(Vec2(0, 0)), nullptr);
    a->release();
}

}  // namespace
