// The networked screen bases and the waiting overlay on the stepped frame clock: routes tied to
// the screen's life, the out-of-service hint after a game-update notice, the silence when a hall
// or table leaves, and the overlay that blocks keys while a request waits and ends on every road.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CommandRoute.h"
#include "FocusNodeCallbacks.h"
#include "GameTest.h"
#include "Message.h"
#include "ReceiveMessagePool.h"
#include "RegistLayer.h"
#include "RemoteKeyEntry.h"
#include "SceneDiamondsIn.h"
#include "SceneFadeOut.h"
#include "SceneSkipManage.h"
#include "ScreenFixture.h"
#include "SoundManage.h"
#include "Wait.h"
#include "audio/SimpleAudioEngine.h"
#include "input/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "qxHint.h"
#include "qxTransitionScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace {

using engine::KeyCode;
using engine::Widget;

// A networked screen with one button pressed by OK, that counts the connection-lost notices
// it receives and may answer them with the out-of-service hint.
class TestScreen : public SoundManage, public FocusSpecialDispose {
public:
    ENGINE_CREATE_FUNC(TestScreen)

    bool init() override {
        if (!SoundManage::init()) return false;
        button = engine::testing::addOkButton(this, this, engine::Vec2(640, 360), &clicks);
        route(LOCAL_OFFLINE_NOTIFY, &TestScreen::offline_Fc);
        return true;
    }
    void offline_Fc(Message*, void*) {
        ++offlineNotices;
        if (hintOnLoss) showVersionHint();
    }

    engine::Button* button = nullptr;
    int clicks = 0;
    int offlineNotices = 0;
    bool hintOnLoss = false;
};

// A networked screen and nothing else.
class BareScreen : public RegistLayer {
public:
    ENGINE_CREATE_FUNC(BareScreen)
};

class ScreenBaseTest : public engine::testing::ScreenFixture<TestScreen> {
protected:
    void SetUp() override {
        ReceiveMessagePool::GetInstance()->takeAll();
        ScreenFixture::SetUp();
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        ReceiveMessagePool::GetInstance()->takeAll();
    }
    // Whether OK reaches the screen's button now.
    bool okReachesScreen() { return okReaches(); }
    size_t overlays() const {
        size_t n = 0;
        for (engine::Node* child : runningScene()->getChildren()) n += dynamic_cast<Wait*>(child) != nullptr;
        return n;
    }
    static void queueGameUpdate() {
        auto notice = std::make_unique<Message>();
        notice->cmd = RegistLayer::gameUpdateCmd;
        notice->length = Message::kLengthBase;
        ReceiveMessagePool::GetInstance()->AddRecevieMessage(std::move(notice));
    }
    // The hint dialog of the running scene, or null.
    qxHint* shownHint() const {
        if (!runningScene() || runningScene()->isTransition()) return nullptr;
        for (engine::Node* child : runningScene()->getChildren())
            if (auto* hint = dynamic_cast<qxHint*>(child)) return hint;
        return nullptr;
    }
};

// --- routes and the out-of-service hint ------------------------------------------------------

TEST_F(ScreenBaseTest, RoutesLiveAsLongAsTheScreen) {
    CommandRoute* routes = CommandRoute::sharedCommandRoute();
    const size_t before = routes->routeCount();
    BareScreen::create();
    EXPECT_EQ(routes->routeCount(), before + 1) << "the game-update notice";
    step();  // the autorelease pool lets the unused screen go
    EXPECT_EQ(routes->routeCount(), before);
    screen->hintOnLoss = false;
    auto lost = std::make_unique<Message>();
    lost->cmd = LOCAL_OFFLINE_NOTIFY;
    lost->length = Message::kLengthBase;
    ReceiveMessagePool::GetInstance()->AddRecevieMessage(std::move(lost));
    step();
    EXPECT_EQ(screen->offlineNotices, 1) << "the live screen's routes stand";
}

TEST_F(ScreenBaseTest, GameUpdateShowsOneHintWhoseButtonQuits) {
    // Two screens alive: both answer, the last replacement wins, one hint shows.
    TestScreen* second = TestScreen::create();
    scene->addChild(second);
    queueGameUpdate();
    step();  // drained: both schedule the hint
    step();  // built and handed over; the replacement happens after this step
    qxHint* hint = shownHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(runningScene()->getChildrenCount(), 1u);
    EXPECT_EQ(hint->getTitle()->getPicture().getName(), RegistLayer::hintTitle);
    EXPECT_EQ(hint->getContent()->getPicture().getName(), RegistLayer::hintContent);
    ASSERT_EQ(hint->getButtons().size(), 1u);
    EXPECT_EQ(hint->getButtons().at(0)->getNormalPicture().getName(), RegistLayer::quitPicture);
    step();
    EXPECT_FALSE(director()->isEnded());
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(ScreenBaseTest, GameUpdateDuringATransitionWaitsForItsEnd) {
    engine::Scene* hall = engine::Scene::create();
    hall->addChild(TestScreen::create());
    SceneSkipManage::getInstance()->replaceScene(
        qxTransitionScene::create(SceneFadeOut::create(0.2f), SceneDiamondsIn::create(0.2f, 160, 160), hall));
    step();
    queueGameUpdate();
    int frames = 0;
    while (director()->isRunningSceneTransition()) {
        step();
        ASSERT_EQ(shownHint(), nullptr);
        ASSERT_LT(++frames, 300);
    }
    EXPECT_EQ(runningScene(), hall);
    step();
    EXPECT_NE(shownHint(), nullptr);
}

// --- silence on leaving ----------------------------------------------------------------------

TEST_F(ScreenBaseTest, LeavingStopsMusicAndEveryEffect) {
    auto* audio = engine::SimpleAudioEngine::getInstance();
    audio->playBackgroundMusic("music/bg.mp3", true);
    audio->playEffect("music/effect.mp3");
    audio->clearRecordedCalls();
    director()->replaceScene(engine::Scene::create());
    step();
    std::vector<engine::AudioCall::Kind> kinds;
    bool keptData = false;
    for (const engine::AudioCall& call : audio->recordedCalls()) {
        kinds.push_back(call.kind);
        if (call.kind == engine::AudioCall::Kind::StopBackgroundMusic) keptData = !call.releaseData;
    }
    EXPECT_EQ(kinds, (std::vector<engine::AudioCall::Kind>{engine::AudioCall::Kind::StopBackgroundMusic,
                                                           engine::AudioCall::Kind::StopAllEffects}));
    EXPECT_TRUE(keptData);
}

// --- the waiting overlay ---------------------------------------------------------------------

TEST_F(ScreenBaseTest, TenSecondWaitBlocksKeysThenDeclaresTheConnectionLost) {
    ASSERT_TRUE(okReachesScreen());
    screen->hintOnLoss = true;
    Wait* overlay = Wait::addWaitLayer(Wait::offlineSeconds);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getTag(), Wait::waitTag);
    EXPECT_EQ(overlay->getLocalZOrder(), Wait::waitZOrder);
    EXPECT_EQ(overlay->getOpacity(), BusyOverlay::darkness);
    EXPECT_EQ(overlay->getChildrenCount(), 1u);  // the busy animation
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(okReachesScreen());  // two frames
    // 600 frames make the 10 s: the overlay goes in the last of them, and the notice it queued
    // is drained in that same frame (the actions run before the timers).
    advance(10 - 3 * kFrame);
    EXPECT_EQ(overlays(), 1u);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(screen->offlineNotices, 0);
    step();
    EXPECT_EQ(overlays(), 0u);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(screen->offlineNotices, 1);
    // The screen answers the loss with the out-of-service hint.
    step();
    step();
    EXPECT_NE(shownHint(), nullptr);
    advance(1);
    EXPECT_EQ(screen->offlineNotices, 1);
}

struct WaitCase {
    const char* name;
    float seconds;
    float removeAfter;  // seconds; negative: never removed by hand
    int notices;
};

TEST_F(ScreenBaseTest, WaitEndsOnEveryRoadWithInputBack) {
    const WaitCase cases[] = {
        {"shortWaitRunsOut", 3, -1, 0},
        {"answerBeforeTheLimit", 10, 4, 0},
        {"answerAtOnce", 10, 0, 0},
        {"endlessTimeCountsAsTen", std::numeric_limits<float>::infinity(), -1, 1},
        {"negativeTimeEndsAtOnce", -2, -1, 0},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        screen->offlineNotices = 0;
        ASSERT_NE(Wait::addWaitLayer(c.seconds), nullptr);
        EXPECT_FALSE(inputOn());
        if (c.removeAfter >= 0) {
            advance(c.removeAfter);
            Wait::removeWaitLayer();
            EXPECT_TRUE(inputOn());
        }
        advance(11);
        EXPECT_EQ(overlays(), 0u);
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(screen->offlineNotices, c.notices);
        EXPECT_TRUE(okReachesScreen());
    }
    Wait::removeWaitLayer();  // with no overlay: nothing happens
}

TEST_F(ScreenBaseTest, TwoOverlaysNeedTwoEndsAndEachEndsItself) {
    Wait::addWaitLayer(Wait::offlineSeconds);
    Wait::addWaitLayer(3);
    EXPECT_EQ(director()->getEventDispatcher()->getDisabledCount(), 2);
    advance(3);
    // The 3-s overlay went by itself; the 10-s one still blocks.
    EXPECT_EQ(overlays(), 1u);
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(okReachesScreen());
    advance(7);
    EXPECT_EQ(overlays(), 0u);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(screen->offlineNotices, 1);
}

TEST_F(ScreenBaseTest, OverlayGoesWithItsSceneAndNeverBlocksUnplaced) {
    Wait::addWaitLayer(Wait::offlineSeconds);
    EXPECT_FALSE(inputOn());
    director()->replaceScene(engine::Scene::create());
    step();
    EXPECT_TRUE(inputOn());
    advance(11);
    EXPECT_EQ(screen->offlineNotices, 0) << "the overlay's scene is gone, and its time-out with it";

    // An overlay made but never placed holds nothing.
    Wait* loose = Wait::create();
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(inputOn());
    step();  // released with the autorelease pool
    EXPECT_TRUE(inputOn());
}

TEST_F(ScreenBaseTest, NoRunningSceneMeansNoOverlayAndNoNotice) {
    director()->reset();
    EXPECT_EQ(Wait::addWaitLayer(Wait::offlineSeconds), nullptr);
    EXPECT_TRUE(inputOn());
    ReceiveMessagePool::GetInstance();
    advance(11);
    EXPECT_EQ(ReceiveMessagePool::GetInstance()->pendingCount(), 0u);
}

}  // namespace
