#pragma once
// The fixture for tests that run the engine: every test starts with a fresh director (no scene,
// timers, actions, listeners, observers or queued functions; a 1280 x 720 view with the 1280 x 720
// show-all design resolution), its own empty resource root and writable folder (FileUtils points
// at them; both are removed after the test), empty texture, sprite-frame and animation caches, a
// silent audio recorder, an empty host and unloaded settings, and the log captured (printed when
// the test fails). Frames are stepped by the test, never by a clock.
//
//   TEST_F(HallTest, BackKeyOpensExitHint) {
//     director()->runWithScene(HallScene::createScene());
//     tapKey(engine::KeyCode::KEY_BACK);
//     EXPECT_TRUE(advanceUntil([&] { return findByName("exit_hint"); }, 1.0f));
//   }
//
// Keys go the way the host sends them: through the native key entry when one is installed
// (setNativeKeyEntry, done by the application code), else posted to the main thread as a direct
// dispatch; either way they reach listeners in the next step. Main thread only.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Types.h"
#include "input/KeyCode.h"

namespace engine {

class Director;
class Node;
class Scene;

namespace testing {

// The host's key entry: an Android key code and 1 for down, 0 for up. Returns what the entry
// returns (ignored here).
using NativeKeyEntry = int (*)(int androidKeyCode, int pressed);
void setNativeKeyEntry(NativeKeyEntry entry);
NativeKeyEntry getNativeKeyEntry();
// The Android key code the host sends for a key code, or -1 when the remote has none (the
// D-pad codes 156..160 and keypad enter reach the engine by its own path).
int androidKeyCodeFor(KeyCode code);

// Reads the text a node shows; returns false for nodes it does not know. Labels and the engine's
// text widgets (Text, TextAtlas, a button's title, an edit box's text) are known already; other
// node kinds add their own so that labelText() works for them too.
using TextReader = std::function<bool(const Node* node, std::string* text)>;
void addTextReader(TextReader reader);

class GameTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;

protected:
    void SetUp() override;
    void TearDown() override;

    Director* director() const;
    Scene* runningScene() const;

    // --- frames ------------------------------------------------------------------------------
    void step(float dt = kFrame);
    // Whole 1/60 s frames covering the time (0.5 s is 30 frames; any remainder takes one more).
    void advance(float seconds);
    // Steps 1/60 s frames until the condition holds (checked before each frame too) or the limit
    // is passed; returns whether it held.
    bool advanceUntil(const std::function<bool()>& condition, float limitSeconds);

    // --- input -------------------------------------------------------------------------------
    // Sends the key as the host would; it arrives in the next step.
    void postKey(KeyCode code, bool pressed);
    // postKey and one frame.
    void pressKey(KeyCode code);
    void releaseKey(KeyCode code);
    // Press, frame, release, frame.
    void tapKey(KeyCode code);
    // Dispatches at once, bypassing the host path.
    void sendKeyNow(KeyCode code, bool pressed);
    // Touches at design points; each returns whether a listener holds the touch.
    bool touchAt(const Vec2& point);
    bool touchBegin(const Vec2& point, int id = 0);
    bool touchMove(const Vec2& point, int id = 0);
    bool touchEnd(const Vec2& point, int id = 0);

    // --- scene -------------------------------------------------------------------------------
    // Depth-first search of the running scene; during a transition, of its in scene, then its out
    // scene, then the transition itself.
    Node* findByName(const std::string& name) const;
    Node* findByTag(int tag) const;
    template <class T>
    T* findByName(const std::string& name) const {
        return dynamic_cast<T*>(findByName(name));
    }
    // The node and all its ancestors visible, and the node in the running scene.
    bool isShown(const Node* node) const;
    bool isShown(const std::string& name) const;
    // The text of the named node ("" when there is no such node or it shows no text).
    std::string labelText(const std::string& name) const;
    std::string sceneTree() const;

    // --- files, sounds, settings and log ---------------------------------------------------
    // Both end with '/'.
    const std::string& resourceRoot() const { return resourceRoot_; }
    const std::string& writablePath() const { return writablePath_; }
    // Writes a file under the resource root, making folders as needed.
    void writeResource(const std::string& relativePath, const std::string& content) const;
    // Writes a plain opaque PNG picture of that size under the resource root.
    void writePicture(const std::string& relativePath, int width, int height) const;
    LogCapture& log() { return *log_; }
    // The effects played so far, in order (see SimpleAudioEngine for every recorded call).
    std::vector<std::string> playedEffects() const;

private:
    std::string tempRoot_;
    std::string resourceRoot_;
    std::string writablePath_;
    std::unique_ptr<LogCapture> log_;
};

}  // namespace testing
}  // namespace engine
