// The focus ring: moving through the list, hiding the focus while the keys are elsewhere and
// bringing it back, and the history of recently focused nodes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTest.h"
#include "RemoteKeyEntry.h"
#include "TelecontrolBoardEventManage.h"
#include "UnidimensionalFocus.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace {

using engine::KeyCode;
using engine::Node;

// Writes down what the hooks hear: "+B1" got the focus, "-B1" lost it, "ok:B1" OK on it.
class RingRecorder : public UnidimensionalFocus {
public:
    // The list belongs to the caller and must outlive the ring, which writes to it from every
    // hook.
    explicit RingRecorder(std::vector<std::string>* heard) : heard_(heard) {}
    void onGotFocus(Node* node) override {
        // The base class's own handling of a gained focus still runs before the event is written
        // down.
        UnidimensionalFocus::onGotFocus(node);
        heard_->push_back("+" + node->getName());
    }
    void onLostFocus(Node* node) override { heard_->push_back("-" + node->getName()); }
    void onNodeEvent(Node* node, KEY_TYPE type) override {
        heard_->push_back((type == KEY_PRESS ? "ok:" : "ok^:") + node->getName());
    }

private:
    std::vector<std::string>* heard_;
};

class FocusRingTest : public engine::testing::GameTest {
protected:
    // The base fixture comes first because the scene needs its director. The ring is filled before
    // it is bound to the layer, and one step follows. No node has the focus at the end, which is
    // why the first arrow in the walk below lands on B1.
    void SetUp() override {
        GameTest::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        layer = engine::Layer::create();
        scene->addChild(layer);
        for (const char* name : {"B1", "B2", "B3"}) {
            Node* node = Node::create();
            node->setName(name);
            layer->addChild(node);
            buttons.push_back(node);
        }
        focus = std::make_unique<RingRecorder>(&heard);
        for (Node* b : buttons) focus->push(b);
        focus->bindNode(layer, 0);
        step();
    }
    void TearDown() override {
        // The ring goes before the base fixture is torn down, so it doesn't outlive the scene it
        // is bound to. The key entry is then taken out so that it doesn't reach later tests.
        focus.reset();
        engine::testing::setNativeKeyEntry(nullptr);
        GameTest::TearDown();
    }
    // A null focus reads as "none", so tests can compare names without checking the pointer first.
    std::string focusName() const { return focus->getFocus() ? focus->getFocus()->getName() : "none"; }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    std::vector<Node*> buttons;
    std::vector<std::string> heard;
    std::unique_ptr<RingRecorder> focus;
};

TEST_F(FocusRingTest, ArrowsWalkTheListAndWrapRound) {
    struct Case {
        KeyCode key;
        const char* focused;
    };
    // Right moves like down and left like up. The fourth tap wraps from B3 to B1, and the fifth
    // wraps back the other way.
    const Case walk[] = {
        {KeyCode::KEY_DOWN_ARROW, "B1"}, {KeyCode::KEY_DOWN_ARROW, "B2"}, {KeyCode::KEY_RIGHT_ARROW, "B3"},
        {KeyCode::KEY_DOWN_ARROW, "B1"}, {KeyCode::KEY_UP_ARROW, "B3"},   {KeyCode::KEY_LEFT_ARROW, "B2"},
    };
    for (const Case& c : walk) {
        tapKey(c.key);
        EXPECT_EQ(focusName(), c.focused);
    }
    // A move reports the loss before the gain. Six taps give eleven events, because the first had
    // no focus to lose.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"+B1", "-B1", "+B2", "-B2", "+B3", "-B3", "+B1", "-B1", "+B3", "-B3", "+B2"}));
}

TEST_F(FocusRingTest, HiddenNodesAreSkipped) {
    focus->setFocus(buttons[0]);
    buttons[1]->setVisible(false);
    tapKey(KeyCode::KEY_DOWN_ARROW);
    EXPECT_EQ(focusName(), "B3");

    buttons[2]->setVisible(false);  // the focused node disappears: the next visible one takes over
    // The ring notices a hidden focus in a frame, not inside setVisible, so a step is needed. The
    // search goes on from B3, wraps round and stops at B1, since B2 is still hidden.
    step();
    EXPECT_EQ(focusName(), "B1");

    buttons[0]->setVisible(false);  // nothing else visible: the focus stays
    step();
    EXPECT_EQ(focusName(), "B1");
    tapKey(KeyCode::KEY_DOWN_ARROW);
    EXPECT_EQ(focusName(), "B1");
}

TEST_F(FocusRingTest, AHiddenParentHidesItsChildren) {
    Node* panel = Node::create();
    Node* inside = Node::create();
    inside->setName("inside");
    panel->addChild(inside);
    layer->addChild(panel);
    focus->push(inside);
    // Only the panel's flag changes; the child's own flag stays as it was, so isVisible has to
    // look at the parents too.
    panel->setVisible(false);
    EXPECT_FALSE(UnidimensionalFocus::isVisible(inside));
    focus->setFocus(buttons[2]);
    // The child was pushed last, so it comes right after B3. It is skipped and the move wraps to
    // B1.
    tapKey(KeyCode::KEY_DOWN_ARROW);
    EXPECT_EQ(focusName(), "B1");
}

TEST_F(FocusRingTest, OkGoesToTheVisibleFocusedNodeInBothPhases) {
    tapKey(KeyCode::KEY_ENTER);  // no focus yet: nothing
    focus->setFocus(buttons[1]);
    // Drops the "+B2" that setFocus reported, so that only the press and the release of the OK key
    // are compared.
    heard.clear();
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(heard, (std::vector<std::string>{"ok:B2", "ok^:B2"}));
}

TEST_F(FocusRingTest, APopUpTakesTheFocusAwayAndItComesBackToTheSameNode) {
    focus->setFocus(buttons[1]);
    heard.clear();
    focus->setCanActivity(false);  // a pop-up forbids the screen's handler
    // The loss is reported at once, without a step. The step further down checks that a frame
    // doesn't bring the focus back while the ring is forbidden.
    EXPECT_EQ(focusName(), "none");
    EXPECT_EQ(heard, std::vector<std::string>{"-B2"});
    step();
    EXPECT_EQ(focusName(), "none");
    focus->setCanActivity(true);
    // The focus returns to the remembered B2 and not to B1, the first visible node, and this too
    // needs no step.
    EXPECT_EQ(focusName(), "B2");
}

TEST_F(FocusRingTest, InputOffHidesTheFocusUntilItIsOnAgain) {
    auto* dispatcher = director()->getEventDispatcher();
    focus->setFocus(buttons[0]);
    dispatcher->setEnabled(false);  // a transition or a waiting overlay
    // Unlike setCanActivity, the dispatcher's switch is noticed in a frame, so each change of it
    // is followed by a step.
    step();
    EXPECT_EQ(focusName(), "none");
    dispatcher->setEnabled(true);
    step();
    EXPECT_EQ(focusName(), "B1");

    // The next time input goes off it is the node focused then that comes back.
    tapKey(KeyCode::KEY_DOWN_ARROW);
    EXPECT_EQ(focusName(), "B2");
    dispatcher->setEnabled(false);
    step();
    dispatcher->setEnabled(true);
    step();
    EXPECT_EQ(focusName(), "B2");
}

TEST_F(FocusRingTest, FocusSetWhileNotLiveIsShownOnceLive) {
    auto* dispatcher = director()->getEventDispatcher();
    dispatcher->setEnabled(false);
    // The request is kept though getFocus gives null for now; the first step with input on carries
    // it out.
    focus->setFocus(buttons[2]);
    EXPECT_EQ(focusName(), "none");
    dispatcher->setEnabled(true);
    step();
    EXPECT_EQ(focusName(), "B3");
}

TEST_F(FocusRingTest, RemovingTheFocusedNodeFocusesTheFirstVisibleNode) {
    focus->setFocus(buttons[1]);
    focus->remove(buttons[1]);
    // Removal starts again from the head of the list: B1 gets the focus, not B3, which came next.
    // Hiding the focused node moves on to the next visible one instead.
    EXPECT_EQ(focusName(), "B1");
    EXPECT_FALSE(focus->isExist(buttons[1]));
    focus->remove(buttons[1]);  // not listed: nothing
    focus->remove(buttons[2]);  // not focused: the focus stays
    EXPECT_EQ(focusName(), "B1");
    focus->setFocus(buttons[2]);  // no longer listed
    EXPECT_EQ(focusName(), "B1");
}

TEST_F(FocusRingTest, ANodeIsListedOnce) {
    // push refuses a node already listed, and null, by returning false, and the list keeps its
    // three nodes.
    EXPECT_FALSE(focus->push(buttons[0]));
    EXPECT_FALSE(focus->push(nullptr));
    EXPECT_EQ(focus->getFocusList().size(), 3u);
    focus->clear();
    EXPECT_TRUE(focus->getFocusList().empty());
    tapKey(KeyCode::KEY_DOWN_ARROW);  // an empty list: nothing happens
    EXPECT_EQ(focusName(), "none");
}

TEST_F(FocusRingTest, HistoryKeepsTheMostRecentlyFocusedNodes) {
    // With room for two, focusing B1, B2 and B3 drops B1. Index 0 is the node focused now, and an
    // index past the end gives null. Shortening the history drops the older entry at once.
    focus->setRecordLength(2);
    for (Node* b : buttons) focus->setFocus(b);
    EXPECT_EQ(focus->getRecordFocusByIndex(0), buttons[2]);
    EXPECT_EQ(focus->getRecordFocusByIndex(1), buttons[1]);
    EXPECT_EQ(focus->getRecordFocusByIndex(2), nullptr);
    focus->setRecordLength(1);
    EXPECT_EQ(focus->getRecordFocusByIndex(1), nullptr);
}

TEST_F(FocusRingTest, HistoryEntriesStayValidAfterTheirNodeIsGone) {
    focus->setRecordLength(2);
    focus->setFocus(buttons[0]);
    focus->setFocus(buttons[1]);
    focus->remove(buttons[0]);
    buttons[0]->removeFromParent();  // a played card leaves the table
    Node* previous = focus->getRecordFocusByIndex(1);
    ASSERT_EQ(previous, buttons[0]);
    // Equal pointers alone would not prove that the node still exists, so its name is read. By now
    // both the ring's list and the parent have let it go, so the history entry must not depend on
    // either of them.
    EXPECT_EQ(previous->getName(), "B1");  // still a live node to look at
}

TEST_F(FocusRingTest, TheDefaultHistoryIsEmpty) {
    focus->setFocus(buttons[0]);
    // Without a call to setRecordLength nothing is recorded, not even the node focused now.
    EXPECT_EQ(focus->getRecordFocusByIndex(0), nullptr);
}

}  // namespace
