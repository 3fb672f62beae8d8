#include "AppDelegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "CallJavaStaticFunctionVoid.h"
#include "GameTest.h"
#include "LoadingScene.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Random.h"
#include "host/HostBridge.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

class LaunchTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::HostBridge::registerStaticMethod(
            appActivityClassPath(), "getSerialNumber", "(Ljava/lang/String;)V",
            [this](const engine::HostCall& call) { serialRequests.push_back(call.arguments); });
    }

    std::vector<std::vector<std::string>> serialRequests;
};

TEST_F(LaunchTest, ExistingViewKeepsItsFrameAndGetsTheDesignResolution) {
    engine::GLView* hostView = director()->getOpenGLView();
    hostView->setFrameSize(1920, 1080);  // the device's screen
    director()->setAnimationInterval(1.0 / 30);
    engine::FileUtils::getInstance()->addSearchPath("patch");

    AppDelegate app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());

    EXPECT_EQ(director()->getOpenGLView(), hostView);
    EXPECT_EQ(hostView->getFrameSize(), engine::Size(1920, 1080));
    EXPECT_EQ(hostView->getDesignResolutionSize(), engine::Size(1280, 720));
    EXPECT_EQ(hostView->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], "patch/");
    EXPECT_EQ(paths[1], "ranking_list_1/ranking_res/") << "appended after the existing paths";
}

TEST_F(LaunchTest, NoViewMakesOneOfTheDesignSize) {
    director()->setOpenGLView(nullptr);
    AppDelegate app;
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

TEST_F(LaunchTest, RunsTheLoadingSceneWithTheLogoAndAsksForTheSerial) {
    writePicture(LoadingScene::logoFile, 480, 200);
    AppDelegate app;
    app.applicationDidFinishLaunching();

    ASSERT_NE(runningScene(), nullptr);
    auto* logo = findByName<engine::Sprite>(LoadingScene::logoName);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getContentSize(), engine::Size(480, 200));
    EXPECT_EQ(logo->getPosition(), engine::Vec2(640, 360));
    EXPECT_TRUE(isShown(logo));
    EXPECT_EQ(serialRequests, (std::vector<std::vector<std::string>>{{"test_id"}}));
    EXPECT_EQ(engine::HostBridge::getLocalReferenceCount(), 0u);
    step();
    EXPECT_NE(findByName(LoadingScene::logoName), nullptr);
}

TEST_F(LaunchTest, HostWithoutTheSerialMethodStillStarts) {
    engine::HostBridge::reset();
    AppDelegate app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_NE(findByName(LoadingScene::logoName), nullptr);
    EXPECT_EQ(engine::HostBridge::getLocalReferenceCount(), 0u);
}

TEST_F(LaunchTest, SeedsTheGeneratorWithTheTimeInSeconds) {
    const long before = static_cast<long>(std::time(nullptr));
    AppDelegate app;
    app.applicationDidFinishLaunching();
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
    AppDelegate app;
    app.applicationDidFinishLaunching();
    auto* audio = engine::SimpleAudioEngine::getInstance();
    audio->playBackgroundMusic("music/background/MusicEx_Exciting.mp3", true);
    audio->clearRecordedCalls();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    const auto frames = director()->getTotalFrames();
    step();
    EXPECT_EQ(director()->getTotalFrames(), frames) << "no step runs in the background";

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(audio->recordedCalls().empty()) << "music is neither paused nor resumed";
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(LaunchTest, NativeInitialisationLogsAndMakesTheApplication) {
    engine::Application* app = nativeInitApplication();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(engine::Application::getInstance(), app);
    EXPECT_NE(dynamic_cast<AppDelegate*>(app), nullptr);
    bool logged = false;
    for (const engine::LogLine& line : log().lines()) {
        logged = logged || (line.tag == "main" && line.level == engine::LogLevel::Debug);
    }
    EXPECT_TRUE(logged);
    delete dynamic_cast<AppDelegate*>(app);  // the process never does; a test must
}

}  // namespace
