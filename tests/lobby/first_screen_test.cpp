// The game's native start: the entry makes the application object, whose launching runs the
// first screen with the logo and asks the host for the device serial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppDelegate.h"
#include "CallJavaStaticFunctionVoid.h"
#include "GameTest.h"
#include "LoadingScene.h"
#include "host/HostBridge.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

class FirstScreenTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::HostBridge::registerStaticMethod(
            appActivityClassPath(), "getSerialNumber", "(Ljava/lang/String;)V",
            [this](const engine::HostCall& call) { serialRequests.push_back(call.arguments); });
    }
    void TearDown() override {
        delete app;  // the process never does; a test must
        GameTest::TearDown();
    }

    // The host's start: the native entry, then the end of launching.
    bool launch() {
        engine::Application* made = nativeInitApplication();
        // Null when the entry made something other than an AppDelegate; launch() then reports
        // false without going on.
        app = dynamic_cast<AppDelegate*>(made);
        return app && app->applicationDidFinishLaunching();
    }

    AppDelegate* app = nullptr;
    std::vector<std::vector<std::string>> serialRequests;
};

TEST_F(FirstScreenTest, NativeInitialisationLogsAndMakesTheApplication) {
    engine::Application* made = nativeInitApplication();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(engine::Application::getInstance(), made);
    app = dynamic_cast<AppDelegate*>(made);
    EXPECT_NE(app, nullptr);
    bool logged = false;
    for (const engine::LogLine& line : log().lines()) {
        logged = logged || (line.tag == "main" && line.level == engine::LogLevel::Debug);
    }
    EXPECT_TRUE(logged);
}

TEST_F(FirstScreenTest, RunsTheLoadingSceneWithTheLogoAndAsksForTheSerial) {
    // Written before the launch with a known size, so the content size below proves that this file
    // was loaded.
    writePicture(LoadingScene::logoFile, 480, 200);
    ASSERT_TRUE(launch());

    ASSERT_NE(runningScene(), nullptr);
    auto* logo = findByName<engine::Sprite>(LoadingScene::logoName);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getContentSize(), engine::Size(480, 200));
    EXPECT_EQ(logo->getPosition(), engine::Vec2(640, 360));
    EXPECT_TRUE(isShown(logo));
    EXPECT_EQ(serialRequests, (std::vector<std::vector<std::string>>{{"test_id"}}));
    // Each local reference made for the call to the host has been given back.
    EXPECT_EQ(engine::HostBridge::getLocalReferenceCount(), 0u);
    step();
    EXPECT_NE(findByName(LoadingScene::logoName), nullptr);
}

TEST_F(FirstScreenTest, HostWithoutTheSerialMethodStillStarts) {
    // Drops the method SetUp registered, so the call for the serial finds nothing; the launch must
    // go on and leak no reference.
    engine::HostBridge::reset();
    ASSERT_TRUE(launch());
    EXPECT_NE(findByName(LoadingScene::logoName), nullptr);
    EXPECT_EQ(engine::HostBridge::getLocalReferenceCount(), 0u);
}

}  // namespace
