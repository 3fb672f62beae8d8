// Keyboard and touch dispatch, the counted switch, and notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "base/NotificationCenter.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerKeyboard.h"
#include "input/EventListenerTouchOneByOne.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace engine {
namespace {

using testing::GameTest;

// Drives the event dispatcher and the notification centre and checks the order of the calls that
// come out. InputTest puts a scene on the director before each test, since a listener bound to a
// node hears events while that node runs, and its listeners write text entries into the shared
// list. TouchTest adds square nodes with touch listeners, and CountedSwitch runs one test over a
// table. Keys sent with sendKeyNow and touches are delivered within the call, whereas postKey
// waits for the next step. NotificationTest stands apart: it needs no scene, and its observers
// write into locals of the test.
class InputTest : public GameTest {
protected:
    // The base has to be set up before the director is given a scene.
    void SetUp() override {
        GameTest::SetUp();
        director()->runWithScene(Scene::create());
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    // The listener is returned unregistered, so a test can replace a callback or choose the
    // priority first. The name is captured by value because the callbacks outlive this call. A
    // press of code 161 on "p5" is written as "p5:161", a release of code 6 as "p5:up6".
    EventListenerKeyboard* keyListener(const std::string& name) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyPressed = [this, name](KeyCode code, Event*) {
            heard.push_back(name + ":" + std::to_string(toInt(code)));
        };
        l->onKeyReleased = [this, name](KeyCode code, Event*) {
            heard.push_back(name + ":up" + std::to_string(toInt(code)));
        };
        return l;
    }
    // The node joins the running scene, so it runs at once and a listener bound to it can hear the
    // next event without a step.
    Node* child(int z = 0) {
        Node* n = Node::create();
        runningScene()->addChild(n, z);
        return n;
    }
    std::vector<std::string> heard;
};

// Listeners are added out of order on purpose. Negative priorities come first, then the node
// listeners with the higher z before the lower, then positive priorities upwards. Equal priorities
// keep the order of arrival, so p1 stays before p1b.
TEST_F(InputTest, KeyboardListenersRunInPriorityOrder) {
    dispatcher()->addEventListenerWithFixedPriority(keyListener("p5"), 5);
    dispatcher()->addEventListenerWithFixedPriority(keyListener("p1"), 1);
    dispatcher()->addEventListenerWithFixedPriority(keyListener("m1"), -1);
    Node* low = child(0);
    Node* high = child(1);
    dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("low"), low);
    dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("high"), high);
    dispatcher()->addEventListenerWithFixedPriority(keyListener("p1b"), 1);
    sendKeyNow(KeyCode::KEY_ENTER, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"m1:161", "high:161", "low:161", "p1:161", "p1b:161", "p5:161"}));
}

TEST_F(InputTest, DisabledListenerIsSkippedAndAStoppedEventGoesNoFurther) {
    auto* first = keyListener("first");
    auto* second = keyListener("second");
    auto* third = keyListener("third");
    dispatcher()->addEventListenerWithFixedPriority(first, 1);
    dispatcher()->addEventListenerWithFixedPriority(second, 2);
    dispatcher()->addEventListenerWithFixedPriority(third, 3);
    first->setEnabled(false);
    // Only the press callback is replaced. The release callback from keyListener stays, and as it
    // stops nothing, the release reaches "third" as well.
    second->onKeyPressed = [this](KeyCode, Event* e) {
        heard.push_back("second");
        e->stopPropagation();
    };
    sendKeyNow(KeyCode::KEY_BACK, true);
    // "first" is disabled and skipped, "second" stops the event, and so "third" hears no press.
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
    heard.clear();
    sendKeyNow(KeyCode::KEY_BACK, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"second:up6", "third:up6"}));
}

struct SwitchCase {
    const char* name;
    std::vector<bool> calls;  // setEnabled arguments in order
    bool enabled;
};

// Joins the scene and key helpers of InputTest with the table parameter.
class CountedSwitch : public InputTest, public ::testing::WithParamInterface<SwitchCase> {};

// Offs add up and each on takes one back: after two offs and one on, one off is still open and the
// key is not heard. An on with no open off changes nothing, so on followed by off ends disabled.
TEST_P(CountedSwitch, NeedsAsManyOnsAsOffs) {
    dispatcher()->addEventListenerWithFixedPriority(keyListener("k"), 1);
    for (bool on : GetParam().calls) dispatcher()->setEnabled(on);
    EXPECT_EQ(dispatcher()->isEnabled(), GetParam().enabled);
    sendKeyNow(KeyCode::KEY_0, true);
    EXPECT_EQ(heard.size(), GetParam().enabled ? 1u : 0u);
}

// The last argument builds the test names from the case names, which googletest requires to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CountedSwitch,
                         ::testing::Values(SwitchCase{"one_off", {false}, false},
                                           SwitchCase{"off_on", {false, true}, true},
                                           SwitchCase{"two_offs_one_on", {false, false, true}, false},
                                           SwitchCase{"two_offs_two_ons", {false, false, true, true}, true},
                                           SwitchCase{"extra_on_is_not_banked", {true, false}, false}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// Changes the listener list while it is being walked. "self" leaves and "later" still gets its
// turn, while the listener added at priority 9 has to wait for the next event even though its
// place would come after both.
TEST_F(InputTest, ListenerRemovingItselfAndAddingAnotherDuringADispatch) {
    auto* self = keyListener("self");
    self->onKeyPressed = [this, self](KeyCode, Event*) {
        heard.push_back("self");
        dispatcher()->removeEventListener(self);
        dispatcher()->addEventListenerWithFixedPriority(keyListener("added"), 9);
    };
    auto* later = keyListener("later");
    dispatcher()->addEventListenerWithFixedPriority(self, 1);
    dispatcher()->addEventListenerWithFixedPriority(later, 2);
    // Replaced after registration, which works because the callback is looked up when the event
    // arrives.
    later->onKeyPressed = [this, later](KeyCode, Event*) {
        heard.push_back("later");
        dispatcher()->removeEventListener(later);
    };
    sendKeyNow(KeyCode::KEY_1, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "later"}));
    heard.clear();
    sendKeyNow(KeyCode::KEY_1, true);
    // Both old listeners removed themselves in the first dispatch, so the second press reaches
    // just the new one.
    EXPECT_EQ(heard, (std::vector<std::string>{"added:74"}));
}

// Sends one key before the node is in the scene, one while it runs and one after it has left; only
// the middle one, code 76, is heard. No step is taken in between, so the pool keeps the node alive
// after its removal.
TEST_F(InputTest, SceneGraphListenerHearsOnlyWhileItsNodeRuns) {
    Node* n = Node::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("n"), n);
    sendKeyNow(KeyCode::KEY_2, true);
    runningScene()->addChild(n);
    sendKeyNow(KeyCode::KEY_3, true);
    n->removeFromParentAndCleanup(false);
    sendKeyNow(KeyCode::KEY_4, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"n:76"}));
}

TEST_F(InputTest, DestroyedNodeTakesItsListenersAlong) {
    Node* n = child();
    dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("n"), n);
    // One listener is registered here. It is tied to the life of the node, so no explicit removal
    // follows; destroying the node has to bring the count to 0.
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    n->removeFromParent();
    step();  // the pool lets go of the node
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(InputTest, KeyPostedLikeTheHostArrivesInTheNextStep) {
    dispatcher()->addEventListenerWithFixedPriority(keyListener("k"), 1);
    postKey(KeyCode::KEY_DOWN_ARROW, true);
    // The key is queued and not yet dispatched, so nothing may be heard before the step.
    EXPECT_TRUE(heard.empty());
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"k:26"}));
}

// A touch listener on a node that claims touches inside its box.
class TouchTest : public InputTest {
protected:
    // The entry is written before the hit test, so "began" means the listener was asked, not that
    // it claimed the touch. The returned value is the claim, and move, end and cancel go to
    // claimers. The touch location is compared directly with a box in the parent's space, which
    // fits because the nodes are children of a scene at the origin.
    EventListenerTouchOneByOne* button(const std::string& name, Node* node, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, node](Touch* t, Event*) {
            heard.push_back(name + ".began");
            return node->getBoundingBox().containsPoint(t->getLocation());
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { heard.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { heard.push_back(name + ".cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // The position is the lower left corner, as the anchor stays at (0, 0): box(50, 50, 1) covers
    // 50 to 150 on both axes.
    Node* box(float x, float y, int z) {
        Node* n = child(z);
        n->setPosition(x, y);
        n->setContentSize(Size(100, 100));
        return n;
    }
};

// The point (75, 75) lies in both boxes. The upper node is asked first, claims and swallows the
// touch, so the lower one is not even asked.
TEST_F(TouchTest, TopmostClaimingSwallowerTakesTheTouch) {
    button("under", box(0, 0, 0), true);
    button("over", box(50, 50, 1), true);
    EXPECT_TRUE(touchAt(Vec2(75, 75)));
    EXPECT_EQ(heard, (std::vector<std::string>{"over.began", "over.ended"}));
}

// The point (10, 10) misses the box that starts at 50, so "over" is asked and declines. A
// swallower that does not claim lets the touch through, and "under" gets the move and the end.
TEST_F(TouchTest, TouchNotClaimedPassesOnAndOnlyClaimersHearTheRest) {
    button("under", box(0, 0, 0), true);
    button("over", box(50, 50, 1), true);
    EXPECT_TRUE(touchBegin(Vec2(10, 10)));
    touchMove(Vec2(20, 20));
    touchEnd(Vec2(20, 20));
    EXPECT_EQ(heard, (std::vector<std::string>{"over.began", "under.began", "under.moved", "under.ended"}));
}

// Both boxes contain the point and neither swallows, so both claim it and both hear the end, again
// from the top down.
TEST_F(TouchTest, WithoutSwallowingBothClaimers) {
    button("under", box(0, 0, 0), false);
    button("over", box(0, 0, 1), false);
    touchAt(Vec2(10, 10));
    EXPECT_EQ(heard, (std::vector<std::string>{"over.began", "under.began", "over.ended", "under.ended"}));
}

TEST_F(TouchTest, TouchOutsideEveryoneIsNotClaimed) {
    button("only", box(0, 0, 0), true);
    EXPECT_FALSE(touchAt(Vec2(500, 500)));
    // No listener claimed the begin, so the move has nobody to go to and returns false without
    // asking again.
    EXPECT_FALSE(touchMove(Vec2(510, 510)));
    EXPECT_EQ(heard, (std::vector<std::string>{"only.began"}));
}

TEST_F(TouchTest, NewBeginForAnOpenTouchCancelsTheOldOne) {
    button("b", box(0, 0, 0), true);
    touchBegin(Vec2(10, 10));
    // No end was sent for the first touch. Its claimer is told "cancelled" before it is asked
    // about the new one, so no touch stays open in the listener.
    touchBegin(Vec2(20, 20));
    EXPECT_EQ(heard, (std::vector<std::string>{"b.began", "b.cancelled", "b.began"}));
}

class NotificationTest : public GameTest {
protected:
    NotificationCenter* centre() { return NotificationCenter::getInstance(); }
};

// A notification is delivered inside the post call, in the order of registration. An observer with
// a sender hears posts from that object alone, while the first two have no sender and hear both
// posts.
TEST_F(NotificationTest, ObserversRunAtOnceInOrderAndFilterBySender) {
    std::vector<std::string> heard;
    Node* sender = Node::create();
    Node* stranger = Node::create();
    // Holds the handles for the length of the test. It is declared after the list the observers
    // write to and is therefore destroyed before it.
    Subscriptions observers;
    observers.add(centre()->observe("updateOwnMoney", [&](Ref*) { heard.push_back("a"); }));
    observers.add(
        centre()->observe("updateOwnMoney", [&](Ref* o) { heard.push_back(o == sender ? "b:sender" : "b"); }));
    observers.add(centre()->observe(
        "updateOwnMoney", [&](Ref*) { heard.push_back("c"); }, sender));
    // Posted by another node, so the observer bound to the sender stays silent.
    centre()->postNotification("updateOwnMoney", stranger);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    heard.clear();
    centre()->postNotification("updateOwnMoney", sender);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b:sender", "c"}));
    heard.clear();
    centre()->postNotification("updateTask");
    EXPECT_TRUE(heard.empty());
}

TEST_F(NotificationTest, RemovingAndAddingDuringAPostIsSafe) {
    std::vector<std::string> heard;
    // All three handles exist before the first observer is made, because its callback reaches them
    // by reference.
    Subscription a, b, c;
    a = centre()->observe("updateShop", [&](Ref*) {
        heard.push_back("a");
        b.cancel();
        // Added in the middle of a post, so it is not run by this post but by the next one.
        c = centre()->observe("updateShop", [&](Ref*) { heard.push_back("c"); });
        // Kept as the last statement: no capture is read after the observer has been ended.
        a.cancel();  // ends the running observer itself
    });
    b = centre()->observe("updateShop", [&](Ref*) { heard.push_back("b"); });
    centre()->postNotification("updateShop");
    // "b" was cancelled before its turn came, so it is skipped although it was registered when the
    // post began.
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    heard.clear();
    centre()->postNotification("updateShop");
    EXPECT_EQ(heard, (std::vector<std::string>{"c"}));
}

TEST_F(NotificationTest, AResetEndsEveryObserverAndLeavesTheirHandlesHarmless) {
    int heard = 0;
    Subscription observer = centre()->observe("updateActivity", [&](Ref*) { ++heard; });
    centre()->postNotification("updateActivity");
    centre()->removeAllObservers();
    centre()->postNotification("updateActivity");
    EXPECT_EQ(heard, 1);
    // The handle now refers to an observer that is gone. Cancelling it must do nothing, above all
    // not hit an observer registered later.
    observer.cancel();
    Subscription later = centre()->observe("updateActivity", [&](Ref*) { ++heard; });
    centre()->postNotification("updateActivity");
    // One call from before the reset and one from the new observer. A surviving old observer would
    // have made it more.
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace engine
