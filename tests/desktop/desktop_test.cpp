// The desktop host: terminal key decoding, options, and the loop with an application plugged in.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "GameTest.h"
#include "HostLoop.h"
#include "KeyDecoder.h"
#include "Window.h"
#include "app/Application.h"
#include "base/MainThreadQueue.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerKeyboard.h"
#include "renderer/Image.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Scene.h"

namespace engine {
namespace desktop {
namespace {

using Kind = TerminalInput::Kind;

// Turns decoded input into plain integers so that one comparison covers kind, value and order.
// Keys keep their positive code and commands become minus their kind, which keeps the two from
// being mistaken for each other.
std::vector<int> keysOf(const std::vector<TerminalInput>& inputs) {
    std::vector<int> keys;
    for (const TerminalInput& i : inputs)
        keys.push_back(i.kind == Kind::Key ? toInt(i.key) : -static_cast<int>(i.kind));
    return keys;
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::vector<int> expected;  // key codes; commands as minus their kind
};

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, MapsTerminalBytesToRemoteKeys) {
    KeyDecoder decoder;
    std::vector<TerminalInput> all = decoder.feed(GetParam().bytes);
    // A lone escape byte at the end could still be the start of an arrow, so feed() holds it back
    // and only flush() hands it out. Without this call the case with the trailing "\x1b" would be
    // one key short.
    std::vector<TerminalInput> rest = decoder.flush();
    all.insert(all.end(), rest.begin(), rest.end());
    EXPECT_EQ(keysOf(all), GetParam().expected);
}

// Arrows are accepted in both forms, ESC [ and ESC O. "\r\n" gives two OK keys, one for each byte,
// and the digits map to 73 plus their value, so "3" is 76. "\x1b[1;5C" ends in the same letter as
// the right arrow but must be dropped as a whole, without leaving a stray key behind.
INSTANTIATE_TEST_SUITE_P(
    Cases, Decode,
    ::testing::Values(DecodeCase{"arrows", "\x1b[A\x1b[B\x1b[D\x1b[C", {25, 26, 23, 24}},
                      DecodeCase{"application_mode_arrows", "\x1bOA\x1bOC", {25, 24}},
                      DecodeCase{"enter_is_ok", "\r\n", {161, 161}},
                      DecodeCase{"escape_and_backspace_are_back", std::string("\x7f\x08") + "\x1b", {6, 6, 6}},
                      DecodeCase{"digits", "0379", {73, 76, 80, 82}},
                      DecodeCase{"commands",
                                 "tbqh?",
                                 {-static_cast<int>(Kind::SceneTree), -static_cast<int>(Kind::Background),
                                  -static_cast<int>(Kind::Quit), -static_cast<int>(Kind::Help),
                                  -static_cast<int>(Kind::Help)}},
                      DecodeCase{"other_sequences_and_letters_dropped", "\x1b[3~xyz\x1b[1;5C", {}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// After the first byte the decoder cannot know whether Back or an arrow is meant, so it returns
// nothing and reports input as pending. The third byte completes the down arrow, 26, and clears
// that state.
TEST(KeyDecoder, ArrowSplitAcrossReadsWaitsForItsEnd) {
    KeyDecoder decoder;
    EXPECT_TRUE(decoder.feed("\x1b").empty());
    EXPECT_TRUE(decoder.hasPending());
    EXPECT_TRUE(decoder.feed("[").empty());
    EXPECT_EQ(keysOf(decoder.feed("B")), (std::vector<int>{26}));
    EXPECT_FALSE(decoder.hasPending());
}

TEST(HostOptions, ParsesAndRefuses) {
    // Takes the arguments by value because argv needs pointers to writable characters; they point
    // into this copy, which lives until the call returns. The first entry stands for the program's
    // name, as in a real command line.
    auto parse = [](std::vector<std::string> args, HostOptions* options, std::string* error) {
        std::vector<char*> argv{const_cast<char*>("landlords_desktop")};
        for (auto& a : args) argv.push_back(&a[0]);
        return parseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
    };
    HostOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--resources", "/res", "--frames", "30", "--no-input"}, &options, &error));
    EXPECT_EQ(options.resources, "/res");
    EXPECT_EQ(options.frames, 30);
    EXPECT_FALSE(options.readInput);
    // Refused are a negative count, a number with text behind it, an option without its value and
    // an unknown option, which the error text must name.
    EXPECT_FALSE(parse({"--frames", "-3"}, &options, &error));
    EXPECT_FALSE(parse({"--frames", "3x"}, &options, &error));
    EXPECT_FALSE(parse({"--resources"}, &options, &error));
    EXPECT_FALSE(parse({"--colour"}, &options, &error));
    EXPECT_NE(error.find("--colour"), std::string::npos);
    // Help also returns false, so a caller tells it from a mistake by the empty error text. The
    // string still held the message about "--colour", so parseOptions() has to clear it.
    EXPECT_FALSE(parse({"--help"}, &options, &error));
    EXPECT_EQ(error, "") << "help is not an error";
}

TEST(HostOptions, WindowScreenshotAndVerboseSwitches) {
    HostOptions options;
    // The defaults are checked before parsing; otherwise the later checks could not show that the
    // switches changed anything.
    EXPECT_TRUE(options.window);
    EXPECT_FALSE(options.verbose);
    std::vector<std::string> args = {"landlords_desktop", "--screenshot", "/tmp/x.png", "--no-window", "--verbose"};
    std::vector<char*> argv;
    // The pointers refer to the strings in args, so args must not change or go away before
    // parseOptions() returns.
    for (std::string& a : args) argv.push_back(a.data());
    std::string error;
    ASSERT_TRUE(parseOptions(static_cast<int>(argv.size()), argv.data(), &options, &error)) << error;
    EXPECT_EQ(options.screenshot, "/tmp/x.png");
    EXPECT_FALSE(options.window);
    EXPECT_TRUE(options.verbose);
}

TEST(HostOptions, HelpListsEveryOptionAndTheKeys) {
    const std::string text = usage();
    // Walks the table of options, so one that is added there but left out of usage() fails here by
    // name.
    for (const HostOption& option : optionTable()) EXPECT_NE(text.find(option.name), std::string::npos) << option.name;
    EXPECT_NE(text.find("--help"), std::string::npos);
    EXPECT_NE(text.find("Enter is OK"), std::string::npos);
    EXPECT_NE(text.find("q or Ctrl-C quits"), std::string::npos);
}

// A stand-in for the game's application object.
class FakeApplication : public Application {
public:
    // The object is created inside runHost(), so this pointer is how a test gets at it afterwards.
    // TearDown() deletes it and sets it back to null.
    static FakeApplication* last;
    static Application* create() { return last = new FakeApplication(); }
    bool applicationDidFinishLaunching() override {
        launched = true;
        Director* director = Director::getInstance();
        GLView* view = GLView::create("Client_qpk");
        view->setFrameSize(1280, 720);
        // The view has to be with the director before the next line, which fetches it from there
        // to set the design size; the scene starts after that.
        director->setOpenGLView(view);
        director->getOpenGLView()->setDesignResolutionSize(1280, 720, ResolutionPolicy::SHOW_ALL);
        Scene* scene = Scene::create();
        director->runWithScene(scene);
        // Quits the way the game's exit buttons do, on the third frame.
        scene->schedule(
            [this](float) {
                // Counts the calls of the scheduled function and ends on exactly the third, so
                // end() is called once even if another frame follows.
                if (++frames == 3) Director::getInstance()->end();
            },
            "quit");
        // Reports a successful launch, after which the host goes on to run frames.
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    bool launched = false;
    int frames = 0;
};

FakeApplication* FakeApplication::last = nullptr;

// Runs the host loop inside the game fixture and cleans up the application object that a test may
// have left in FakeApplication::last.
class HostLoopTest : public testing::GameTest {
protected:
    void TearDown() override {
        // The base class cleans up first, while the application object still exists. Deleting is
        // harmless in tests that never created one, since the pointer is then null.
        GameTest::TearDown();
        delete FakeApplication::last;
        // Without this the next test's TearDown() would delete the same object again.
        FakeApplication::last = nullptr;
    }
};

TEST_F(HostLoopTest, RunsThePluggedInApplicationUntilItEnds) {
    // Takes away the director's current view, so the one the application creates is what the run
    // uses.
    director()->setOpenGLView(nullptr);
    HostOptions options;
    options.readInput = false;
    options.window = false;
    options.resources = resourceRoot();
    options.writable = writablePath();
    DesktopApplication app;
    // Only the function is handed over; the host calls it when it is ready for the application.
    app.create = &FakeApplication::create;
    EXPECT_EQ(runHost(options, app), 0);
    ASSERT_NE(FakeApplication::last, nullptr);
    EXPECT_TRUE(FakeApplication::last->launched);
    // No frame limit is set in the options, so the run stops because the application called end()
    // on its third frame.
    EXPECT_EQ(FakeApplication::last->frames, 3);
    // The application is still registered after runHost() returns: the host does not delete it,
    // which leaves that to TearDown().
    EXPECT_EQ(Application::getInstance(), FakeApplication::last);
}

// With no create function the host provides the scene and a 1280 by 720 view itself. No
// application is there to call end(), so the frame limit of 2 is what stops the loop.
TEST_F(HostLoopTest, WithoutAnApplicationRunsAnEmptySceneForTheFramesAsked) {
    director()->setOpenGLView(nullptr);
    HostOptions options;
    options.readInput = false;
    options.window = false;
    options.frames = 2;
    options.writable = writablePath();
    EXPECT_EQ(runHost(options, DesktopApplication{}), 0);
    ASSERT_NE(runningScene(), nullptr);
    // The director's own counter confirms the limit: exactly two frames, neither one more nor one
    // less.
    EXPECT_EQ(director()->getTotalFrames(), 2u);
    EXPECT_EQ(director()->getWinSize(), Size(1280, 720));
}

TEST_F(HostLoopTest, ScreenshotWithoutAWindowIsTheFrameDrawnOffscreen) {
    director()->setOpenGLView(nullptr);
    HostOptions options;
    options.readInput = false;
    options.window = false;
    options.frames = 1;
    options.writable = writablePath();
    options.screenshot = writablePath() + "/shot.png";
    EXPECT_EQ(runHost(options, DesktopApplication{}), 0);
    Image image;
    // Loading the file back shows that it is a readable picture, not just that something was
    // written; its size must be that of the design, 1280 by 720.
    ASSERT_TRUE(image.initWithImageFile(options.screenshot));
    EXPECT_EQ(image.getWidth(), 1280);
    EXPECT_EQ(image.getHeight(), 720);
    // The parent folder does not exist, so saving has to fail. The other options stay as they
    // were, which leaves the path as the only cause of the exit code 1.
    options.screenshot = writablePath() + "/no/such/folder/shot.png";
    EXPECT_EQ(runHost(options, DesktopApplication{}), 1) << "a screenshot that cannot be saved fails the run";
}

// The window's keyboard, through SDL's own event queue on its display-less driver: the keys come
// out as the bytes a terminal sends, so one decoder serves both.
TEST(DesktopWindowKeys, WindowKeysDecodeAsTheTerminalsDo) {
    // Has to be set before the window opens, because SDL picks its video driver when video is
    // initialised.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window;
    std::string error;
    if (!window.open(64, 36, "keys", &error)) GTEST_SKIP() << "SDL's dummy video driver is missing: " << error;
    // Pushes a key press into SDL's queue with only the type and key code filled in; the window
    // picks it up at the next poll().
    auto key = [](SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    };
    key(SDLK_UP);
    key(SDLK_RETURN);
    // Sent as a lone escape byte with typed text right behind it. The decoder must still give Back
    // followed by the 7, and not take the pair for the start of an arrow.
    key(SDLK_ESCAPE);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // One text event can carry several characters; "7t" must come out as the digit key and the
    // scene tree command, in that order.
    std::snprintf(typed.text.text, sizeof typed.text.text, "7t");
    SDL_PushEvent(&typed);
    key(SDLK_a);  // a letter arrives as typed text only: no second copy from its key press
    Window::Events events = window.poll();
    EXPECT_FALSE(events.closed);
    KeyDecoder decoder;
    std::vector<TerminalInput> inputs = decoder.feed(events.bytes);
    // Collects whatever feed() is still holding back, in case the bytes end in the middle of a
    // possible sequence.
    for (const TerminalInput& i : decoder.flush()) inputs.push_back(i);
    EXPECT_EQ(keysOf(inputs),
              (std::vector<int>{toInt(KeyCode::KEY_UP_ARROW), toInt(KeyCode::KEY_ENTER), toInt(KeyCode::KEY_BACK),
                                toInt(KeyCode::KEY_7), -static_cast<int>(Kind::SceneTree)}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Closing the window is reported through the closed flag, which was false in the first poll,
    // and needs no key bytes.
    EXPECT_TRUE(window.poll().closed);
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace desktop
}  // namespace engine
