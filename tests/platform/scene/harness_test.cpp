// The test fixture itself: frames, the key path, folders and lookups through transitions.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "GameTest.h"
#include "base/MainThreadQueue.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerKeyboard.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/TransitionFade.h"

namespace engine {
namespace testing {
namespace {

// Checks the helpers that the other scene tests lean on: stepping by time, sending keys, the
// folders of a test and finding nodes by name. Keys take one of two paths. With a native entry
// set, a key that has an Android code goes to fakeOnKey, which records it here and posts the
// dispatch to the main thread queue; a key without such a code goes straight to the dispatcher.
// Both this list and the entry are global, so HarnessTest resets them after each test.
std::vector<std::pair<int, int>> nativeCalls;

// Stands in for the application's native entry: records, then hands the key on like the host.
int fakeOnKey(int androidKeyCode, int pressed) {
    nativeCalls.emplace_back(androidKeyCode, pressed);
    // The codes are captured by value because the posted function runs from the queue after
    // fakeOnKey has returned.
    MainThreadQueue::getInstance()->post([androidKeyCode, pressed] {
        Director::getInstance()->getEventDispatcher()->dispatchKeyboardEvent(
            static_cast<KeyCode>(androidKeyCode + 1000), pressed != 0);
    });
    return 1;
}

class HarnessTest : public GameTest {
protected:
    // The entry is removed before the base tears down, and it has to go, as it would otherwise
    // receive the keys of the next test.
    void TearDown() override {
        setNativeKeyEntry(nullptr);
        nativeCalls.clear();
        GameTest::TearDown();
    }
    std::vector<int> heard;
};

TEST_F(HarnessTest, AdvanceStepsWholeFramesAndAdvanceUntilStopsAtTheLimit) {
    director()->runWithScene(Scene::create());
    advance(0.5f);
    // Half a second makes 30 frames, so one frame is a sixtieth of a second.
    EXPECT_EQ(director()->getTotalFrames(), 30u);
    int frames = 0;
    runningScene()->schedule([&](float) { ++frames; }, "count");
    // The limit of 1 second allows 60 frames, but the condition holds after 10 and stepping stops
    // there.
    EXPECT_TRUE(advanceUntil([&] { return frames == 10; }, 1.0f));
    EXPECT_EQ(frames, 10);
    EXPECT_FALSE(advanceUntil([] { return false; }, 0.25f));
    // A condition that stays false uses up the whole limit: 0.25 s is 15 frames, on top of the 10
    // counted before.
    EXPECT_EQ(frames, 25);
}

struct KeyCase {
    KeyCode code;
    int android;
};

TEST_F(HarnessTest, KeysGoThroughTheNativeEntryWithAndroidCodesWhenOneIsSet) {
    setNativeKeyEntry(&fakeOnKey);
    const KeyCase cases[] = {{KeyCode::KEY_BACK, 4},         {KeyCode::KEY_0, 7},
                             {KeyCode::KEY_9, 16},           {KeyCode::KEY_UP_ARROW, 19},
                             {KeyCode::KEY_DOWN_ARROW, 20},  {KeyCode::KEY_LEFT_ARROW, 21},
                             {KeyCode::KEY_RIGHT_ARROW, 22}, {KeyCode::KEY_ENTER, 66}};
    for (const KeyCase& c : cases) {
        nativeCalls.clear();
        tapKey(c.code);
        // One tap gives two native calls, the press with 1 and then the release with 0. Clearing
        // the list before each key keeps the pairs apart.
        EXPECT_EQ(nativeCalls, (std::vector<std::pair<int, int>>{{c.android, 1}, {c.android, 0}}))
            << "key " << toInt(c.code);
    }
}

TEST_F(HarnessTest, KeysWithoutAnAndroidCodeAreDispatchedDirectly) {
    setNativeKeyEntry(&fakeOnKey);
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode code, Event*) { heard.push_back(toInt(code)); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    pressKey(KeyCode::KEY_DPAD_CENTER);
    // The entry is set but has no code to be called with, so the key skips it and reaches the
    // listener under its engine code, 160.
    EXPECT_TRUE(nativeCalls.empty());
    EXPECT_EQ(heard, (std::vector<int>{160}));
}

TEST_F(HarnessTest, EachTestHasItsOwnFoldersAndFileUtilsPointsAtThem) {
    EXPECT_TRUE(std::filesystem::is_directory(resourceRoot()));
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), writablePath());
    // The relative path is written below the test's resource root and read back through FileUtils,
    // which shows that both use the same root.
    writeResource("json_data/Hall.json", "{}");
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("json_data/Hall.json"), "{}");
}

TEST_F(HarnessTest, FindsNodesInTheScenesOfARunningTransition) {
    director()->runWithScene(Scene::create());
    Scene* in = Scene::create();
    Node* button = Node::create();
    button->setName("Button_start");
    in->addChild(button);
    // The fade lasts a full second, so after one step it is still the running scene and the button
    // sits in the incoming scene inside it. A search of the running scene's plain children would
    // not be enough.
    director()->replaceScene(TransitionFade::create(1.0f, in));
    step();
    ASSERT_TRUE(director()->isRunningSceneTransition());
    EXPECT_EQ(findByName("Button_start"), button);
}

}  // namespace
}  // namespace testing
}  // namespace engine
