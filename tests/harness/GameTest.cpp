/*
 * Runs game scenes headless for tests, with a fresh director, empty process-wide stores and a
 * temporary folder for resources and settings. SetUp builds that state and TearDown takes it down,
 * printing the captured log if the test failed. In between, a test writes files, drives time in
 * fixed frames, sends keys and touches, and looks up nodes in the running scene. Keys normally
 * travel through a registered native entry or the main thread queue, so they need a step
 * afterwards. The native entry and the list of text readers are process-wide and outlive a single
 * test.
 */
#include "GameTest.h"

#include <png.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "FreshDirector.h"
#include "armature/ArmatureDataManager.h"
#include "audio/SimpleAudioEngine.h"
#include "base/MainThreadQueue.h"
#include "host/HostBridge.h"
#include "input/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/TextureCache.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/LabelAtlas.h"
#include "scene/Scene.h"
#include "scene/TransitionScene.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace engine {
namespace testing {
namespace {

// While this is null, postKey uses the main thread queue instead.
NativeKeyEntry nativeKeyEntry = nullptr;

// The text a node of one kind shows, as a reader.
template <class T, class Get>
TextReader readerOf(Get get) {
    // The cast also accepts classes derived from T. On false the text is left untouched and the
    // caller tries the next reader.
    return [get](const Node* node, std::string* text) {
        auto* typed = dynamic_cast<const T*>(node);
        if (!typed) return false;
        *text = get(*typed);
        return true;
    };
}

// Built on first use, so a reader can be added even during static initialisation. Order matters:
// labelText takes the first reader that accepts the node.
std::vector<TextReader>& textReaders() {
    static std::vector<TextReader> readers{
        readerOf<Label>([](const Label& n) { return n.getString(); }),
        readerOf<LabelAtlas>([](const LabelAtlas& n) { return n.getString(); }),
        readerOf<Text>([](const Text& n) { return n.getString(); }),
        readerOf<TextAtlas>([](const TextAtlas& n) { return n.getString(); }),
        readerOf<Button>([](const Button& n) { return n.getTitleText(); }),
        readerOf<EditBox>([](const EditBox& n) { return n.getText(); }),
    };
    return readers;
}

// The remote's keys as the host reports them.
struct AndroidKey {
    KeyCode code;
    int android;
};
// Digits are not listed here; androidKeyCodeFor computes them.
constexpr AndroidKey kAndroidKeys[] = {
    {KeyCode::KEY_BACK, 4},        {KeyCode::KEY_UP_ARROW, 19},    {KeyCode::KEY_DOWN_ARROW, 20},
    {KeyCode::KEY_LEFT_ARROW, 21}, {KeyCode::KEY_RIGHT_ARROW, 22}, {KeyCode::KEY_ENTER, 66},
};

// During a transition the incoming scene is searched before the outgoing one, so a name present in
// both gives the new scene's node. If neither has it, the transition node itself is searched.
Node* searchScene(Scene* scene, const std::function<Node*(Node*)>& find) {
    if (!scene) return nullptr;
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        for (Node* root : {static_cast<Node*>(transition->getInScene()), static_cast<Node*>(transition->getOutScene())})
            if (Node* found = root ? find(root) : nullptr) return found;
    }
    return find(scene);
}

// Everything process-wide that a test may have filled: pictures, sheets, animations, sounds,
// host methods and settings go back to empty.
void resetProcessStores() {
    ArmatureDataManager::getInstance()->removeAllArmatureFileInfo();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    SimpleAudioEngine::getInstance()->resetForTests();
    HostBridge::reset();
    UserDefault::resetForTests();
}

}  // namespace

void setNativeKeyEntry(NativeKeyEntry entry) { nativeKeyEntry = entry; }

NativeKeyEntry getNativeKeyEntry() { return nativeKeyEntry; }

// Android numbers its digit keys from 7, so KEY_3 gives 3 + 7 = 10. This relies on KEY_0 to KEY_9
// being consecutive. A key without a counterpart gives -1, which postKey takes as a sign to use
// the queue.
int androidKeyCodeFor(KeyCode code) {
    int value = toInt(code);
    if (value >= toInt(KeyCode::KEY_0) && value <= toInt(KeyCode::KEY_9)) return value - toInt(KeyCode::KEY_0) + 7;
    for (const AndroidKey& key : kAndroidKeys)
        if (key.code == code) return key.android;
    return -1;
}

// Goes behind the built-in readers, so it cannot override them for a node they accept. Readers are
// never removed; adding one per test would pile up duplicates.
void addTextReader(TextReader reader) { textReaders().push_back(std::move(reader)); }

void GameTest::SetUp() {
    // Capturing starts first so that messages from the rest of the set-up are kept as well.
    log_ = std::make_unique<LogCapture>(true);
    freshDirector("test");

    std::string pattern = (std::filesystem::temp_directory_path() / "landlords-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy. If
    // it fails, the assertion leaves SetUp with tempRoot_ still empty, and TearDown then removes
    // nothing.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    ASSERT_NE(mkdtemp(buffer.data()), nullptr) << "cannot make a temporary folder";
    tempRoot_ = buffer.data();
    resourceRoot_ = tempRoot_ + "/resources/";
    writablePath_ = tempRoot_ + "/writable/";
    std::filesystem::create_directories(resourceRoot_);
    std::filesystem::create_directories(writablePath_);

    FileUtils* files = FileUtils::getInstance();
    files->setSearchPaths({});
    files->setDefaultResourceRootPath(resourceRoot_);
    files->setWritablePath(writablePath_);
    files->purgeCachedEntries();
    resetProcessStores();
}

void GameTest::TearDown() {
    // The director lets go of its scenes before the pictures, sheets and sounds they may use are
    // emptied.
    Director::getInstance()->reset();
    resetProcessStores();
    if (!tempRoot_.empty()) {
        // The error code overload keeps a failed removal from throwing out of the tear-down.
        std::error_code ignored;
        std::filesystem::remove_all(tempRoot_, ignored);
    }
    if (HasFailure() && log_) {
        for (const LogLine& line : log_->lines()) std::fprintf(stderr, "  log: %s\n", line.text.c_str());
    }
    log_.reset();
}

Director* GameTest::director() const { return Director::getInstance(); }

Scene* GameTest::runningScene() const { return director()->getRunningScene(); }

void GameTest::step(float dt) { director()->step(dt); }

// Rounds up to whole frames at 60 per second: 0.5 s gives 30 frames and 0.06 s gives 4.
// Subtracting 1e-4 keeps a float product slightly above a whole number from adding a frame. Zero,
// negative and NaN times do nothing, while a tiny positive time still runs one frame.
void GameTest::advance(float seconds) {
    if (!(seconds > 0)) return;
    auto frames = static_cast<long>(std::ceil(seconds * 60 - 1e-4));
    for (long i = 0; i < std::max(1L, frames); ++i) step(kFrame);
}

// The condition is tested before the first step and once more after the last, so a limit of 0
// means one test and no step.
bool GameTest::advanceUntil(const std::function<bool()>& condition, float limitSeconds) {
    auto frames = static_cast<long>(std::ceil(limitSeconds * 60 - 1e-4));
    for (long i = 0; i <= frames; ++i) {
        if (condition()) return true;
        if (i < frames) step(kFrame);
    }
    return false;
}

void GameTest::postKey(KeyCode code, bool pressed) {
    int android = androidKeyCodeFor(code);
    if (nativeKeyEntry && android >= 0) {
        nativeKeyEntry(android, pressed ? 1 : 0);
        return;
    }
    // The key is captured by value because the lambda runs after this call has returned.
    MainThreadQueue::getInstance()->post(
        [code, pressed] { Director::getInstance()->getEventDispatcher()->dispatchKeyboardEvent(code, pressed); });
}

// Posting alone does not wait for the key to be handled, hence the step. A tapKey therefore takes
// two frames, one for the press and one for the release.
void GameTest::pressKey(KeyCode code) {
    postKey(code, true);
    step();
}

void GameTest::releaseKey(KeyCode code) {
    postKey(code, false);
    step();
}

void GameTest::tapKey(KeyCode code) {
    pressKey(code);
    releaseKey(code);
}

// Skips both the native entry and the queue: the handlers have run when this returns, without a
// frame passing.
void GameTest::sendKeyNow(KeyCode code, bool pressed) {
    director()->getEventDispatcher()->dispatchKeyboardEvent(code, pressed);
}

bool GameTest::touchAt(const Vec2& point) { return director()->getEventDispatcher()->dispatchTouchAt(point); }

bool GameTest::touchBegin(const Vec2& point, int id) {
    return director()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, id, point);
}

bool GameTest::touchMove(const Vec2& point, int id) {
    return director()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::MOVED, id, point);
}

bool GameTest::touchEnd(const Vec2& point, int id) {
    return director()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::ENDED, id, point);
}

// The root is compared separately because the descendant search starts below it. The result is
// null when no scene is running or nothing matches.
Node* GameTest::findByName(const std::string& name) const {
    return searchScene(runningScene(), [&](Node* root) -> Node* {
        return root->getName() == name ? root : root->findDescendantByName(name);
    });
}

Node* GameTest::findByTag(int tag) const {
    return searchScene(runningScene(), [&](Node* root) -> Node* {
        return root->getTag() == tag ? root : root->findDescendantByTag(tag);
    });
}

bool GameTest::isShown(const Node* node) const { return node && node->isShownOnScreen(); }

bool GameTest::isShown(const std::string& name) const { return isShown(findByName(name)); }

// A missing node, a node no reader accepts and an empty text all give "", so a test that must tell
// them apart should call findByName first.
std::string GameTest::labelText(const std::string& name) const {
    Node* node = findByName(name);
    if (!node) return "";
    std::string text;
    for (const TextReader& reader : textReaders())
        if (reader(node, &text)) return text;
    return "";
}

std::string GameTest::sceneTree() const {
    Scene* scene = runningScene();
    return scene ? scene->describeTree() : std::string("(no scene)\n");
}

void GameTest::writeResource(const std::string& relativePath, const std::string& content) const {
    std::filesystem::path path = std::filesystem::path(resourceRoot_) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
    // Closing flushes the content to disk before the file caches are purged, so the next lookup
    // starts afresh and meets the complete file.
    out.close();
    FileUtils::getInstance()->purgeCachedEntries();
}

void GameTest::writePicture(const std::string& relativePath, int width, int height) const {
    // Four bytes per pixel, all 0x80, make a half-transparent grey; a 4 x 2 picture takes 32
    // bytes. The cast comes first so that the product is computed in size_t.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 0x80);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no output buffer, libpng only reports the size needed; the second call then encodes
    // into a string of that size.
    ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::string data(size, '\0');
    ASSERT_TRUE(png_image_write_to_memory(&image, &data[0], &size, 0, pixels.data(), 0, nullptr));
    writeResource(relativePath, data);
}

// The list covers the current test, since the audio engine is reset in both SetUp and TearDown.
std::vector<std::string> GameTest::playedEffects() const { return SimpleAudioEngine::getInstance()->playedEffects(); }

}  // namespace testing
}  // namespace engine
