// The road of a remote key: the host entry, the hand-over to the main thread, the handler
// manager's election and the key repeat.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameTest.h"
#include "RemoteKeyEntry.h"
#include "TelecontrolBoardEvent.h"
#include "TelecontrolBoardEventManage.h"
#include "base/MainThreadQueue.h"
#include "host/HostBridge.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/TransitionFade.h"

namespace {

using engine::KeyCode;
using Phase = TelecontrolBoardEvent::KEY_TYPE;

// A screen layer that is its own key handler and writes down every key operation it gets.
class KeyLayer : public engine::Layer, public TelecontrolBoardEvent {
public:
    // The new layer belongs to the frame's pool alone, because create ends with autorelease.
    // Unless a parent or a handler takes a reference, the next step releases it. That is why a
    // test that keeps using the pointer adds the layer to a node first, and why the lifetime tests
    // below can count on its destruction.
    static KeyLayer* create(std::string name, std::vector<std::string>* heard, bool* destroyed = nullptr) {
        auto* layer = new KeyLayer();
        layer->init();
        layer->name_ = std::move(name);
        layer->heard_ = heard;
        layer->destroyed_ = destroyed;
        layer->autorelease();
        return layer;
    }
    // The flag is written through a pointer to a test's local, so a test can learn of the
    // destruction without touching the freed layer. The flag has to outlive the layer.
    ~KeyLayer() override {
        if (destroyed_) *destroyed_ = true;
    }

    void onNumber(unsigned digit, KEY_TYPE t) override { note("number" + std::to_string(digit), t); }
    void onUp(KEY_TYPE t) override { note("up", t); }
    void onDown(KEY_TYPE t) override { note("down", t); }
    void onLeft(KEY_TYPE t) override { note("left", t); }
    void onRight(KEY_TYPE t) override { note("right", t); }
    void onOk(KEY_TYPE t) override { note("ok", t); }
    void onReturn(KEY_TYPE t) override { note("return", t); }

    std::function<void(KEY_TYPE)> onOkHook;

private:
    void note(const std::string& what, KEY_TYPE t) {
        // An entry reads "name:operation", with "^" appended for a type other than KEY_PRESS:
        // pressing OK on layer "s" gives "s:ok" and letting go gives "s:ok^".
        if (heard_) heard_->push_back(name_ + ":" + what + (t == KEY_PRESS ? "" : "^"));
        // The hook runs after the entry has been written, so when it closes this layer or opens
        // another one, the key that caused it already stands in the list ahead of whatever
        // follows.
        if (what == "ok" && onOkHook) onOkHook(t);
    }
    std::string name_;
    std::vector<std::string>* heard_ = nullptr;
    bool* destroyed_ = nullptr;
};

// A handler that is a plain member of a test, bound to a node it does not own.
class MemberHandler : public TelecontrolBoardEvent {
public:
    explicit MemberHandler(std::vector<std::string>* heard) : heard_(heard) {}
    // Only OK is overridden here, so other keys that reach this handler leave no trace in the
    // list. A test that checks it with keys has to send OK.
    void onOk(KEY_TYPE t) override { heard_->push_back(t == KEY_PRESS ? "member:ok" : "member:ok^"); }

private:
    std::vector<std::string>* heard_;
};

// Gives each test a running scene with no handler in it and one shared list of heard keys. The
// tests add screens, send keys by the host entry or by the engine's input path, then compare the
// list and the elected handler.
class KeyMonitorTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the director used below belongs to the
        // environment it prepares.
        GameTest::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override {
        // The entry is taken out before the base tears the environment down, the reverse of the
        // order in SetUp.
        engine::testing::setNativeKeyEntry(nullptr);
        GameTest::TearDown();
    }

    // Adds the layer to the tree before binding it. The node is then already part of the running
    // scene, so the handler registers at once and active() can be read on the next line without a
    // step. Binding first would leave the handler waiting for its node, as the tests on unadded
    // nodes show.
    KeyLayer* addScreen(const std::string& name, int priority = 0, engine::Node* parent = nullptr, int z = 0) {
        KeyLayer* layer = KeyLayer::create(name, &heard);
        (parent ? parent : scene)->addChild(layer, z);
        layer->bindNode(layer, priority);
        return layer;
    }
    TelecontrolBoardEvent* active() const { return TelecontrolBoardEventManage::getInstance()->getActivity(); }
    // The entry answers 1 for ignored codes too, such as 82 for menu, so the answer says nothing
    // about whether a handler will hear the key.
    void host(int androidCode, int pressed) { EXPECT_EQ(onKey(androidCode, pressed), 1); }

    engine::Scene* scene = nullptr;
    // One list serves all layers of a test, so its order also shows which handler heard a key
    // first.
    std::vector<std::string> heard;
};

struct AndroidKeyCase {
    const char* name;
    int android;
    const char* heard;  // "" when the key is ignored
};

// Press and release are sent in separate frames, so each case checks the queue twice over. The
// digit codes run in sequence from 7: code 12 is 12 - 7 = 5 and must arrive as "number5", while
// 17, just past digit 9, must arrive as nothing.
TEST_F(KeyMonitorTest, HostKeyCodesReachTheirOperation) {
    const AndroidKeyCase cases[] = {
        {"back", 4, "s:return"},
        {"digit0", 7, "s:number0"},
        {"digit5", 12, "s:number5"},
        {"digit9", 16, "s:number9"},
        {"dpadUp", 19, "s:up"},
        {"dpadDown", 20, "s:down"},
        {"dpadLeft", 21, "s:left"},
        {"dpadRight", 22, "s:right"},
        {"dpadCentre", 23, "s:ok"},
        {"enter", 66, "s:ok"},
        {"menu", 82, ""},
        {"unknown", 0, ""},
        {"star", 17, ""},
        {"negative", -1, ""},
    };
    addScreen("s");
    for (const AndroidKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same screen serves every case, so what the case before left in the list has to go
        // first.
        heard.clear();
        host(c.android, 1);
        EXPECT_TRUE(heard.empty()) << "a host key waits for the main thread";
        step();
        host(c.android, 0);
        step();
        if (*c.heard)
            EXPECT_EQ(heard, (std::vector<std::string>{c.heard, std::string(c.heard) + "^"}));
        else
            EXPECT_TRUE(heard.empty());
    }
}

struct EngineKeyCase {
    const char* name;
    KeyCode code;
    const char* heard;
};

// These keys are read back right after sendKeyNow with no step between, unlike the host codes,
// which wait in the main thread's queue. Just the press is sent, so no entry with "^" is expected.
TEST_F(KeyMonitorTest, EngineKeyCodesOfItsOwnInputPathAreTakenToo) {
    const EngineKeyCase cases[] = {
        {"dpadLeft", KeyCode::KEY_DPAD_LEFT, "s:left"},   {"dpadRight", KeyCode::KEY_DPAD_RIGHT, "s:right"},
        {"dpadUp", KeyCode::KEY_DPAD_UP, "s:up"},         {"dpadDown", KeyCode::KEY_DPAD_DOWN, "s:down"},
        {"dpadCentre", KeyCode::KEY_DPAD_CENTER, "s:ok"}, {"keypadEnter", KeyCode::KEY_KP_ENTER, "s:ok"},
        {"code27", static_cast<KeyCode>(27), ""},         {"code31", static_cast<KeyCode>(31), ""},
    };
    addScreen("s");
    for (const EngineKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        sendKeyNow(c.code, true);
        if (*c.heard)
            EXPECT_EQ(heard, std::vector<std::string>{c.heard});
        else
            EXPECT_TRUE(heard.empty());
    }
}

TEST_F(KeyMonitorTest, KeysFromAHostThreadArriveInOrderOnTheMainThread) {
    addScreen("s");
    // The lambda touches neither the fixture nor the list; it only calls the entry. The handlers
    // write to the list without a lock, so they must run on the main thread and not on this one.
    std::thread hostThread([] {
        for (int code : {19, 20, 21, 22}) {
            onKey(code, 1);
            onKey(code, 0);
        }
    });
    hostThread.join();
    // After the join all eight events have been handed over, yet nothing may have been heard. One
    // step then delivers the whole batch, with each release directly behind its own press.
    EXPECT_TRUE(heard.empty());
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"s:up", "s:up^", "s:down", "s:down^", "s:left", "s:left^", "s:right",
                                               "s:right^"}));
}

TEST_F(KeyMonitorTest, TheHostActivitysNativeMethodIsTheSameEntry) {
    addScreen("s");
    engine::jint answers[2] = {};
    // The answers are written on the host thread through a captured reference, so they may be read
    // only after the join below.
    engine::HostThread hostThread([&](engine::JNIEnv* env) {
        answers[0] = JNI_FUNCTION(AppActivity, onKey)(env, nullptr, 66, 1);
        answers[1] = JNI_FUNCTION(AppActivity, onKey)(env, nullptr, 82, 1);  // menu: ignored
    });
    hostThread.join();
    EXPECT_EQ(answers[0], 1);
    EXPECT_EQ(answers[1], 1);
    step();
    // A press without a release was sent for 66, and 82 is ignored, so one entry is all that may
    // arrive.
    EXPECT_EQ(heard, std::vector<std::string>{"s:ok"});
}

// The election follows a handler's joining and leaving at once: active() changes right after
// addScreen and right after removeFromParent, before a key is sent or a frame has passed.
TEST_F(KeyMonitorTest, TheTopmostHandlerIsTheOnlyOneThatHearsKeys) {
    KeyLayer* screen = addScreen("screen");
    EXPECT_EQ(active(), screen);
    KeyLayer* popup = addScreen("popup");  // a later child of the same scene
    EXPECT_EQ(active(), popup);
    EXPECT_FALSE(screen->isEnable());
    // Besides running a frame, this lets the pool give up its references. The scene is then the
    // sole owner of the pop-up, and removeFromParent further down destroys it on the spot.
    step();
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(heard, (std::vector<std::string>{"popup:ok", "popup:ok^"}));

    heard.clear();
    popup->removeFromParent();  // the pop-up closes and is destroyed with its handler
    EXPECT_EQ(active(), screen);
    step();
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(heard, (std::vector<std::string>{"screen:ok", "screen:ok^"}));
}

TEST_F(KeyMonitorTest, APopUpClosingOnOkKeepsThatOkFromTheScreenBeneath) {
    KeyLayer* screen = addScreen("screen");
    KeyLayer* popup = addScreen("popup");
    // The hook acts on the press alone. Once it has run, the popup pointer refers to a destroyed
    // layer, so the rest of the test looks at the list and at screen instead.
    popup->onOkHook = [&](Phase t) {
        if (t == TelecontrolBoardEvent::KEY_PRESS) popup->removeFromParent();
    };
    step();  // only the scene holds the pop-up now: closing it destroys it
    // The screen becomes active inside the very dispatch of the OK.
    sendKeyNow(KeyCode::KEY_ENTER, true);
    // The press was used up by the pop-up, although the screen was elected before the dispatch had
    // finished. If the dispatch went on to the new active handler, "screen:ok" would stand here as
    // well and one OK would act twice.
    EXPECT_EQ(heard, std::vector<std::string>{"popup:ok"});
    EXPECT_EQ(active(), screen);
    sendKeyNow(KeyCode::KEY_ENTER, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"popup:ok", "screen:ok^"}));
}

TEST_F(KeyMonitorTest, TheElectionReadsTheDrawingOrderAsItIsWhenTheKeyArrives) {
    KeyLayer* a = addScreen("a");
    KeyLayer* b = addScreen("b");
    EXPECT_EQ(active(), b);
    // Changing the order neither binds nor removes a handler, so nothing tells the manager about
    // it. The key itself has to bring about a fresh election, otherwise b would still hear it.
    a->setLocalZOrder(5);  // brought to the front after both registered
    tapKey(KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:up", "a:up^"}));
    EXPECT_FALSE(b->isEnable());
}

TEST_F(KeyMonitorTest, TheTopOfTheModalStackTakesTheKeysWhateverIsDrawnAbove) {
    KeyLayer* screen = addScreen("screen");
    KeyLayer* dialog = addScreen("dialog");
    KeyLayer* banner = addScreen("banner", 0, nullptr, 10);  // drawn over the dialog
    EXPECT_EQ(active(), banner);
    // Dialog and screen have local Z 0 and the banner has 10, so by drawing order the banner would
    // keep the keys. The modal stack is asked first and overrules that.
    dialog->setModal(true);
    EXPECT_EQ(active(), dialog);
    // Confirm lies at Z 0 as well, under the banner. It takes the keys from dialog because it
    // became modal later and so stands higher on the stack.
    KeyLayer* confirm = addScreen("confirm");
    confirm->setModal(true);
    EXPECT_EQ(active(), confirm);
    // Empties the pool so that the removal on the next line really destroys confirm rather than
    // just detaching it.
    step();
    confirm->removeFromParent();  // destroyed: its handler leaves the stack
    EXPECT_EQ(active(), dialog);
    dialog->updateNodeRoute();  // bound again (its layout moved it): still modal
    EXPECT_EQ(active(), dialog);
    // With the stack empty the drawing order decides again, and the banner at Z 10 wins over
    // dialog and screen at 0.
    dialog->setModal(false);
    EXPECT_EQ(active(), banner);
    EXPECT_FALSE(screen->isEnable());
}

// A press and its release are not tied to one handler. Each is sent to whichever handler is active
// on its arrival, so a handler may get a release whose press it did not hear and must cope with
// that.
TEST_F(KeyMonitorTest, ReleaseGoesToTheHandlerThatIsActiveWhenItArrives) {
    KeyLayer* screen = addScreen("screen");
    KeyLayer* popup = nullptr;
    // The hook looks at the press so that a release could not open a second pop-up. It captures
    // popup by reference, which works because the local lives until the end of the test.
    screen->onOkHook = [&](Phase t) {
        if (t == TelecontrolBoardEvent::KEY_PRESS) popup = addScreen("popup");
    };
    step();
    pressKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(active(), popup);
    releaseKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(heard, (std::vector<std::string>{"screen:ok", "popup:ok^"}));
}

TEST_F(KeyMonitorTest, PriorityOrdersHandlersOfOneNodeAndForbiddingPassesTheKeys) {
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    MemberHandler low(&heard);
    KeyLayer* high = KeyLayer::create("high", &heard);
    // The layer is added as a child to keep it alive, but its handler is bound to the parent node
    // below. The election then compares both handlers on the same node, and priority 1 beats 0.
    layer->addChild(high);
    low.bindNode(layer, 0);
    high->bindNode(layer, 1);  // same node as low, higher priority
    EXPECT_EQ(active(), high);

    // A forbidden handler stays bound: it gives up the keys to the next one in order and gets them
    // back with setCanActivity(true), with no new bindNode.
    high->setCanActivity(false);
    EXPECT_EQ(active(), &low);
    EXPECT_FALSE(high->isEnable());
    high->setCanActivity(true);
    EXPECT_EQ(active(), high);
    EXPECT_FALSE(low.isEnable());
}

TEST_F(KeyMonitorTest, ALoneHandlerForbiddenAndAllowedAgainTakesKeysAgain) {
    KeyLayer* screen = addScreen("screen");
    screen->setCanActivity(false);
    // With no candidate left the manager answers null, and a key sent in that state is dropped
    // without reaching the forbidden handler.
    EXPECT_EQ(active(), nullptr);
    step();
    tapKey(KeyCode::KEY_UP_ARROW);
    EXPECT_TRUE(heard.empty());
    screen->setCanActivity(true);
    EXPECT_EQ(active(), screen);
    step();
    tapKey(KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(heard, (std::vector<std::string>{"screen:up", "screen:up^"}));
}

struct OrderCase {
    const char* name;
    // Two sibling layers: global Z, local Z and whether the first is added first.
    float globalA, globalB;
    int localA, localB;
    bool aAddedFirst;
    bool aOnTop;
};

TEST_F(KeyMonitorTest, SiblingsAreOrderedAsTheyAreDrawn) {
    // Global Z is compared first, then local Z, then the order of adding: with global Z 2 against
    // 0, a wins although its local Z is 0 against 9. Global Z loses its fraction first, so 1.7 and
    // 1.2 both count as 1 and the later child b wins. In the last case -0.5 becomes 0, equal to b,
    // and a wins as the later child; rounding down to -1 would put it below.
    const OrderCase cases[] = {
        {"laterChildIsOnTop", 0, 0, 0, 0, true, false},
        {"higherLocalZ", 0, 0, 5, 1, true, true},
        {"higherGlobalZ", 2, 0, 0, 9, true, true},
        {"globalZComparedAsWholeNumbers", 1.7f, 1.2f, 0, 0, true, false},
        {"negativeGlobalZTruncatesTowardZero", -0.5f, 0, 0, 0, false, true},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a scene of its own, so the layers of the case before cannot take part in
        // its election.
        engine::Scene* fresh = engine::Scene::create();
        director()->replaceScene(fresh);
        // The replacement takes effect with the next frame, so the step has to come before
        // handlers are bound in the new scene.
        step();
        scene = fresh;
        KeyLayer* a = KeyLayer::create("a", &heard);
        KeyLayer* b = KeyLayer::create("b", &heard);
        a->setGlobalZOrder(c.globalA);
        b->setGlobalZOrder(c.globalB);
        if (c.aAddedFirst) {
            scene->addChild(a, c.localA);
            scene->addChild(b, c.localB);
        } else {
            scene->addChild(b, c.localB);
            scene->addChild(a, c.localA);
        }
        a->bindNode(a, 0);
        b->bindNode(b, 0);
        EXPECT_EQ(active(), c.aOnTop ? static_cast<TelecontrolBoardEvent*>(a) : b);
        b->bindNode(nullptr, 0);  // registered again in the other order: the same answer
        b->bindNode(b, 0);
        EXPECT_EQ(active(), c.aOnTop ? static_cast<TelecontrolBoardEvent*>(a) : b);
    }
}

TEST_F(KeyMonitorTest, AHandlerOfADescendantIsAboveItsAncestorsHandler) {
    KeyLayer* screen = addScreen("screen");
    KeyLayer* inner = KeyLayer::create("inner", &heard);
    screen->addChild(inner, -10);  // drawn below its parent's own content, still above its handler
    inner->bindNode(inner, 0);
    // Priority 100 does not lift the ancestor above its descendant, nor does the inner layer's Z
    // of -10 lower it. Being a descendant is decided before either number is looked at.
    screen->bindNode(screen, 100);
    EXPECT_EQ(active(), inner);
}

TEST_F(KeyMonitorTest, AHandlerBoundDuringATransitionRegistersWhenItEnds) {
    engine::Scene* next = engine::Scene::create();
    KeyLayer* screen = KeyLayer::create("screen", &heard);
    next->addChild(screen);
    director()->replaceScene(engine::TransitionFade::create(0.5f, next));
    step();
    // Stops here if no transition is running, because the waiting checked below would otherwise
    // prove nothing.
    ASSERT_TRUE(director()->isRunningSceneTransition());
    screen->bindNode(screen, 0);
    EXPECT_TRUE(screen->isWaitingForNode());
    // The fade takes 0.5 s, so at about 0.3 s the handler must still be waiting. It may register
    // only once the fade is over and its scene is the running one.
    advance(0.3f);
    EXPECT_EQ(active(), nullptr);
    EXPECT_TRUE(advanceUntil([&] { return active() == screen; }, 1.0f));
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_FALSE(screen->isWaitingForNode());
}

TEST_F(KeyMonitorTest, OldScenesHandlerStaysUntilTheNewScenesFirstHandlerJoins) {
    KeyLayer* old = addScreen("old");
    old->retain();  // something still holds the old screen after the change
    engine::Scene* next = engine::Scene::create();
    director()->replaceScene(next);
    step();
    auto* manage = TelecontrolBoardEventManage::getInstance();
    // The change of scene by itself does not remove the old handler. Here its layer is out of the
    // running scene but kept alive by the retain above, and the handler goes when one from the new
    // scene joins.
    EXPECT_TRUE(manage->contains(old));
    KeyLayer* fresh = KeyLayer::create("fresh", &heard);
    next->addChild(fresh);
    fresh->bindNode(fresh, 0);
    EXPECT_FALSE(manage->contains(old));
    EXPECT_FALSE(old->isEnable());
    EXPECT_EQ(active(), fresh);
    // Balances the retain above; old must not be used after this.
    old->release();
}

TEST_F(KeyMonitorTest, AHandlerWhoseNodeLeftTheTreeIsDroppedSafelyAtTheNextJoin) {
    engine::Layer* panel = engine::Layer::create();
    scene->addChild(panel);
    // This handler is a local of the test and outlives its node. A layer that is its own handler
    // would vanish together with the node and could not show the case.
    MemberHandler member(&heard);
    member.bindNode(panel, 0);
    EXPECT_EQ(active(), &member);
    step();                     // only the scene holds the panel now
    panel->removeFromParent();  // destroys the panel; the member handler still remembers it
    // The join makes the manager go through its handlers and drop the one whose node is gone. It
    // has to recognise that without reading the destroyed panel.
    addScreen("screen");
    EXPECT_FALSE(TelecontrolBoardEventManage::getInstance()->contains(&member));
    EXPECT_FALSE(member.isEnable());
}

TEST_F(KeyMonitorTest, ANodeBoundBeforeItIsAddedIsKeptUntilItsScreenAddsIt) {
    bool destroyed = false;
    KeyLayer* panel = KeyLayer::create("panel", &heard, &destroyed);
    MemberHandler member(&heard);
    // The panel has no parent yet, so the handler takes a reference of its own and waits. Without
    // it the pool would destroy the panel at the next step and the later addChild would use freed
    // memory.
    member.bindNode(panel, 0);
    step();  // the frame's pool has let go of the panel: only the handler holds it
    step();
    // An assertion that ends the test, since everything below uses the panel.
    ASSERT_FALSE(destroyed);
    EXPECT_TRUE(member.isKeepingNode());
    scene->addChild(panel);  // its screen adds it a frame later
    step();
    EXPECT_EQ(active(), &member);
    EXPECT_FALSE(member.isWaitingForNode());
    // The handler gives up its reference once the node is in the running scene. Were it kept, the
    // removal from the scene below would not destroy the panel.
    EXPECT_FALSE(member.isKeepingNode());
    member.bindNode(nullptr, 0);
    panel->removeFromParent();
    EXPECT_TRUE(destroyed);
}

TEST_F(KeyMonitorTest, AWaitingHandlerLetsItsNodeGoWhenItIsDestroyed) {
    bool destroyed = false;
    KeyLayer* panel = KeyLayer::create("panel", &heard, &destroyed);
    {
        // The inner block ends the handler's life while the panel is still waiting to be added.
        // The handler's reference is the last one by then, so its destructor has to release it for
        // the flag to turn true.
        MemberHandler member(&heard);
        member.bindNode(panel, 0);
        step();
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
}

TEST_F(KeyMonitorTest, ANodeRemovedBeforeItEverRanIsNotKeptByItsHandler) {
    bool destroyed = false;
    engine::Layer* holder = engine::Layer::create();  // in no running scene
    // The holder is in no scene, so without this reference the pool would release it at the next
    // step, and the panel with it. The release at the end of the test balances it.
    holder->retain();
    KeyLayer* panel = KeyLayer::create("panel", &heard, &destroyed);
    MemberHandler member(&heard);
    member.bindNode(panel, 0);
    holder->addChild(panel);
    step();  // its parent holds it now
    // A parent is enough for the handler to let go of the node, but not enough to register: for
    // that the node has to be in the running scene. Keeping and waiting therefore end at different
    // times.
    EXPECT_FALSE(member.isKeepingNode());
    EXPECT_TRUE(member.isWaitingForNode());
    panel->removeFromParent();
    EXPECT_TRUE(destroyed);
    step();  // the wait ends without touching the freed node
    EXPECT_FALSE(member.isWaitingForNode());
    EXPECT_EQ(active(), nullptr);
    holder->release();
}

// A node whose own handler is bound to it, or to its parent: however the handler belongs to
// the node, the node never keeps itself alive through it.
class MemberFocusLayer : public engine::Layer {
public:
    static MemberFocusLayer* create(std::vector<std::string>* heard, bool* destroyed) {
        auto* layer = new MemberFocusLayer(heard, destroyed);
        layer->init();
        layer->autorelease();
        return layer;
    }
    // The flag is written without a null check, unlike in KeyLayer, so create must be given a
    // valid pointer.
    ~MemberFocusLayer() override { *destroyed_ = true; }
    // The handler lies inside the layer. If it took a reference to the layer while waiting, the
    // layer would own itself and its count could not reach zero.
    MemberHandler focus;

private:
    MemberFocusLayer(std::vector<std::string>* heard, bool* destroyed) : focus(heard), destroyed_(destroyed) {}
    bool* destroyed_;
};

struct OwnershipCase {
    const char* name;
    // Makes a node that owns a handler bound to it, in no scene yet.
    std::function<engine::Node*(std::vector<std::string>*, bool*)> make;
};

TEST_F(KeyMonitorTest, ANodeNeverHoldsItselfThroughItsOwnHandler) {
    const OwnershipCase cases[] = {
        {"handlerIsTheNode",
         [](std::vector<std::string>* heard, bool* destroyed) {
             KeyLayer* layer = KeyLayer::create("own", heard, destroyed);
             layer->bindNode(layer, 0);
             return static_cast<engine::Node*>(layer);
         }},
        {"handlerIsAMemberOfTheNode",
         [](std::vector<std::string>* heard, bool* destroyed) {
             MemberFocusLayer* layer = MemberFocusLayer::create(heard, destroyed);
             layer->focus.bindNode(layer, 0);
             return static_cast<engine::Node*>(layer);
         }},
        {"handlerIsPartOfAChild",
         [](std::vector<std::string>* heard, bool* destroyed) {
             engine::Layer* table = engine::Layer::create();
             MemberFocusLayer* hand = MemberFocusLayer::create(heard, destroyed);
             table->addChild(hand);
             // Here the circle would run over two nodes: table holds hand as a child, and hand's
             // handler would hold table. The flag belongs to hand, but hand goes only when table
             // goes, so it reports on both.
             hand->focus.bindNode(table, 0);
             return static_cast<engine::Node*>(table);
         }},
    };
    for (const OwnershipCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool destroyed = false;
        // The returned node is dropped on purpose. The pool has the one reference, so a single
        // step must destroy the node although its handler is still waiting.
        c.make(&heard, &destroyed);  // its screen never adds it
        step();
        EXPECT_TRUE(destroyed) << "never added";

        destroyed = false;
        engine::Scene* next = engine::Scene::create();
        next->addChild(c.make(&heard, &destroyed));
        // The fade keeps the new scene from running, so the handler inside it is still waiting
        // when the scene is replaced in turn. From here on the fixture's scene is no longer the
        // running one.
        director()->replaceScene(engine::TransitionFade::create(0.5f, next));
        step();
        director()->replaceScene(engine::Scene::create());  // replaced before it ever ran
        // Well short of the 0.5 s fade, so the destruction cannot come from the fade having ended
        // normally.
        advance(0.1f);
        EXPECT_TRUE(destroyed) << "its scene was replaced before it ran";
    }
}

TEST_F(KeyMonitorTest, ANodeThatIsNeverAddedIsReleasedInsteadOfPolledForEver) {
    bool destroyed = false;
    KeyLayer* orphan = KeyLayer::create("orphan", &heard, &destroyed);
    orphan->bindNode(orphan, 0);  // bound in its init, but its screen never adds it
    // The handler waits like the others but takes no reference, because it is part of the node it
    // is bound to. When the pool lets go, node, handler and wait end together.
    EXPECT_TRUE(orphan->isWaitingForNode());
    step();
    step();
    EXPECT_TRUE(destroyed);
}

TEST_F(KeyMonitorTest, ADisabledHandlerIgnoresKeys) {
    KeyLayer* screen = addScreen("screen");
    addScreen("popup");
    step();
    sendKeyNow(KeyCode::KEY_LEFT_ARROW, true);
    EXPECT_EQ(heard, std::vector<std::string>{"popup:left"});
    EXPECT_FALSE(screen->isEnable());
}

class KeyRepeatTest : public KeyMonitorTest {
protected:
    // The own hand's way: a left press moves once and repeats while the key is held.
    void SetUp() override {
        KeyMonitorTest::SetUp();
        hand = addScreen("hand");
        // A press moves once at once and starts the repeat with a delay of 0.7 s and an interval
        // of 0.1 s. The release returns early, with no call to stop the repeat: the handler ends
        // it by itself.
        hand->onOkHook = [this](Phase t) {
            if (t != TelecontrolBoardEvent::KEY_PRESS) return;
            ++moves;
            hand->startRepeatKey(0.7f, 0.1f, [this] { ++moves; });
        };
        step();
    }
    KeyLayer* hand = nullptr;
    int moves = 0;
};

TEST_F(KeyRepeatTest, HeldKeyRepeatsAfterTheDelayUntilItIsReleased) {
    pressKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(moves, 1);
    advance(0.65f);
    EXPECT_EQ(moves, 1);
    advance(0.1f);  // 0.7 s have passed
    EXPECT_EQ(moves, 2);
    // Time goes from 0.75 s to 1.05 s, with repeats due at 0.8, 0.9 and 1.0 s, so 2 + 3 = 5 moves.
    // The checks lie 0.05 s away from a due repeat, so the rounding to whole frames does not
    // change the count.
    advance(0.3f);
    EXPECT_EQ(moves, 5);
    releaseKey(KeyCode::KEY_ENTER);
    EXPECT_FALSE(hand->isRepeating());
    advance(1.0f);
    EXPECT_EQ(moves, 5);
}

TEST_F(KeyRepeatTest, AnyOtherKeyEventEndsTheRepeat) {
    pressKey(KeyCode::KEY_ENTER);
    advance(0.8f);
    // A repeat is due at 0.8 s exactly, so the count at this moment depends on frame rounding.
    // Comparing with the stored value avoids a fixed number.
    const int before = moves;
    pressKey(KeyCode::KEY_UP_ARROW);  // the hand does nothing with it, but the repeat ends
    advance(0.5f);
    EXPECT_EQ(moves, before);
    EXPECT_FALSE(hand->isRepeating());
}

TEST_F(KeyRepeatTest, LosingTheKeysEndsTheRepeat) {
    // A pop-up over the table while left is held: the release goes to the pop-up, so the hand
    // would otherwise go on moving under it for ever.
    pressKey(KeyCode::KEY_ENTER);
    advance(0.8f);
    // The new screen wins the election and the hand is disabled, which is what ends its repeat. No
    // key event reaches the hand here.
    addScreen("popup");
    step();
    const int before = moves;
    advance(0.5f);
    EXPECT_EQ(moves, before);
    EXPECT_FALSE(hand->isRepeating());
}

TEST_F(KeyRepeatTest, ARepeatCallbackMayDestroyItsHandler) {
    bool destroyed = false;
    KeyLayer* doomed = KeyLayer::create("doomed", &heard, &destroyed);
    scene->addChild(doomed);
    doomed->bindNode(doomed, 0);
    // The callback destroys the handler whose repeat is calling it, so the repeat must not use the
    // handler once the callback has returned. The delay of 0 lets this happen well within the 0.2
    // s below.
    doomed->startRepeatKey(0, 0.1f, [doomed] { doomed->removeFromParent(); });
    advance(0.2f);
    EXPECT_TRUE(destroyed);
    // Doomed was added after the hand and stood above it, so its end has to give the keys back.
    EXPECT_EQ(active(), hand);
}

}  // namespace
