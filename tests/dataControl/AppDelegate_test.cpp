/*
 * Launches the app delegate inside the test engine and reads back what launching set: the view,
 * the design resolution, the frame interval, the search paths, the random seed and the running
 * scene. Each delegate is given a function that makes an empty named scene, so a launch needs none
 * of the game's screens. The last test goes on to the background and back, and checks that the
 * frame loop alone is affected.
 */
#include "AppDelegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "GameTest.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Random.h"
#include "host/HostBridge.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Scene.h"

namespace {

// The first scene launching runs here: a named empty one (the game's is the lobby's first screen).
constexpr const char* kFirstScene = "first_scene";
engine::Scene* firstScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(kFirstScene);
    return scene;
}

using LaunchTest = engine::testing::GameTest;

TEST_F(LaunchTest, ExistingViewKeepsItsFrameAndGetsTheDesignResolution) {
    engine::GLView* hostView = director()->getOpenGLView();
    // Differs from the 1280 x 720 design size, so a launch that resized the frame would show.
    hostView->setFrameSize(1920, 1080);  // the device's screen
    // Set to another value first; the 1/60 checked below can then come only from the launch.
    director()->setAnimationInterval(1.0 / 30);
    engine::FileUtils::getInstance()->addSearchPath("patch");

    AppDelegate app(&firstScene);
    EXPECT_TRUE(app.applicationDidFinishLaunching());

    EXPECT_EQ(director()->getOpenGLView(), hostView);
    EXPECT_EQ(hostView->getFrameSize(), engine::Size(1920, 1080));
    EXPECT_EQ(hostView->getDesignResolutionSize(), engine::Size(1280, 720));
    EXPECT_EQ(hostView->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_EQ(paths.size(), 2u);
    // The path was added as "patch"; the file utilities append the slash.
    EXPECT_EQ(paths[0], "patch/");
    EXPECT_EQ(paths[1], "ranking_list_1/ranking_res/") << "appended after the existing paths";
}

TEST_F(LaunchTest, NoViewMakesOneOfTheDesignSize) {
    director()->setOpenGLView(nullptr);
    AppDelegate app(&firstScene);
    EXPECT_TRUE(app.applicationDidFinishLaunching());

    engine::GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Client_qpk");
    EXPECT_EQ(view->getFrameSize(), engine::Size(1280, 720));
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(1280, 720));
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    ASSERT_NE(runningScene(), nullptr);
    step();  // the view made here outlives the frame's autorelease pool
    EXPECT_EQ(director()->getOpenGLView(), view);
}

TEST_F(LaunchTest, RunsTheFirstScene) {
    AppDelegate app(&firstScene);
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_EQ(runningScene()->getName(), kFirstScene);
    // Launching must not leave host references open.
    EXPECT_EQ(engine::HostBridge::getLocalReferenceCount(), 0u);
}

// The clock may tick between the launch and the check, so each second from before to after is
// tried as a seed, and the number drawn must match the first draw of one of them.
TEST_F(LaunchTest, SeedsTheGeneratorWithTheTimeInSeconds) {
    const long before = static_cast<long>(std::time(nullptr));
    AppDelegate app(&firstScene);
    app.applicationDidFinishLaunching();
    // Drawn before the loop below, which seeds the same generator again.
    const long drawn = engine::randomNext();
    const long after = static_cast<long>(std::time(nullptr));

    std::vector<long> expected;
    for (long seed = before; seed <= after; ++seed) {
        engine::seedRandom(seed);
        expected.push_back(engine::randomNext());
    }
    EXPECT_NE(std::find(expected.begin(), expected.end(), drawn), expected.end());
}

TEST_F(LaunchTest, BackgroundStopsAndForegroundRestartsTheFrameLoopAndNothingElse) {
    AppDelegate app(&firstScene);
    app.applicationDidFinishLaunching();
    auto* audio = engine::SimpleAudioEngine::getInstance();
    audio->playBackgroundMusic("music/background/MusicEx_Exciting.mp3", true);
    // Drops the record of starting the music, so that whatever is recorded later comes from the
    // two switches.
    audio->clearRecordedCalls();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    const auto frames = director()->getTotalFrames();
    // Attempts a frame while stopped; the frame count must not move.
    step();
    EXPECT_EQ(director()->getTotalFrames(), frames) << "no step runs in the background";

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(audio->recordedCalls().empty()) << "music is neither paused nor resumed";
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

}  // namespace
