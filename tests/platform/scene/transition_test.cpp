// Transitions between scenes, and the view's design resolution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerKeyboard.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/GLView.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"
#include "scene/TransitionFade.h"

namespace engine {
namespace {

using testing::GameTest;

// Scenes are swapped through the director, and step() and advance() move the frame clock, so a
// transition can be looked at when it starts, in its middle and after its end. Journal scenes
// write their enter and exit callbacks to a shared list, so one comparison checks the order of
// calls across two scenes. A replacement takes effect in the next step, which is why step()
// follows replaceScene() before anything is checked. The cases at the end set a frame size on the
// view and compare the scale and viewport that follow from it.
class Journal : public Scene {
public:
    static Journal* create(std::vector<std::string>* journal, const std::string& name) {
        auto* s = new Journal();
        s->init();
        // The list and the name must be in place before the scene is entered, because note() uses
        // journal_ without a null check and puts the name in front of the entry.
        s->journal_ = journal;
        s->setName(name);
        s->autorelease();
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        note("onEnter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("didFinish");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        note("didStart");
    }
    void onExit() override {
        Scene::onExit();
        note("onExit");
    }

private:
    void note(const char* what) { journal_->push_back(getName() + "." + what); }
    std::vector<std::string>* journal_ = nullptr;
};

class TransitionTest : public GameTest {
protected:
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    std::vector<std::string> journal;  // outlives the scenes that write to it
};

TEST_F(TransitionTest, FadeSwitchesInputOffTellsBothScenesAndEndsOnTheInScene) {
    Scene* out = Journal::create(&journal, "out");
    director()->runWithScene(out);
    Scene* in = Journal::create(&journal, "in");
    // Drops whatever entering the first scene wrote, so the list compared below holds the
    // transition's calls alone.
    journal.clear();

    director()->replaceScene(TransitionFade::create(1.0f, in));
    step();
    EXPECT_TRUE(director()->isRunningSceneTransition());
    EXPECT_FALSE(dispatcher()->isEnabled());
    // The out scene is told before the in scene enters. Its onExit and the in scene's didFinish
    // are still missing here, as they belong to the end of the fade.
    EXPECT_EQ(journal, (std::vector<std::string>{"out.didStart", "in.onEnter"}));

    journal.clear();
    EXPECT_TRUE(advanceUntil([&] { return runningScene() == in; }, 1.1f));
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"out.onExit", "in.didFinish"}));
    EXPECT_TRUE(in->isVisible());
}

TEST_F(TransitionTest, FadeTakesItsDurationAndCoversTheOutSceneFirst) {
    // Each scene shows one full-window colour, so its drawing can be found in the list.
    Scene* outScene = Scene::create();
    auto* out = LayerColor::create(Color4B(255, 0, 0, 255));
    outScene->addChild(out);
    director()->runWithScene(outScene);
    Scene* inScene = Scene::create();
    auto* in = LayerColor::create(Color4B(0, 0, 255, 255));
    inScene->addChild(in);
    auto* fade = TransitionFade::create(1.0f, inScene);
    director()->replaceScene(fade);
    step();  // the transition becomes the running scene
    // A quarter of a second is half of the fade's first half, so the colour is about half opaque:
    // 255 * 0.5 = 127.5, checked below as 127 within 2.
    advance(0.25f);
    DrawList list;
    director()->drawScene(list);
    EXPECT_GE(list.indexOf(out), 0);
    EXPECT_EQ(list.indexOf(in), -1) << "the in scene shows only from the middle on";
    EXPECT_GT(list.indexOf(fade->getFadeLayer()), list.indexOf(out)) << "the colour covers the out scene";
    EXPECT_NEAR(fade->getFadeLayer()->getOpacity(), 127, 2);
    // The clock is now at 0.25 + 0.5 = 0.75 s, past the middle, so the two scenes have changed
    // places in the list.
    advance(0.5f);
    director()->drawScene(list);
    EXPECT_EQ(list.indexOf(out), -1);
    EXPECT_GE(list.indexOf(in), 0);
    advance(0.25f);
    EXPECT_EQ(runningScene(), inScene) << "one second of frames after the start";
}

TEST_F(TransitionTest, NodeAddedToTheInSceneDuringTheTransitionFinishesItsEnterAtTheEnd) {
    director()->runWithScene(Scene::create());
    Scene* in = Scene::create();
    director()->replaceScene(TransitionFade::create(0.5f, in));
    step();
    auto* late = Journal::create(&journal, "late");
    in->addChild(late);
    // The in scene has already been entered by the transition, so a node added to it enters at
    // once, while its didFinish waits for the end.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.onEnter"}));
    advanceUntil([&] { return runningScene() == in; }, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.onEnter", "late.didFinish"}));
}

TEST_F(TransitionTest, KeysDoNotArriveDuringTheTransition) {
    director()->runWithScene(Scene::create());
    int keys = 0;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&](KeyCode, Event*) { ++keys; };
    // A fixed priority ties the listener to no node of the first scene, so the same listener is
    // still there to count the second key after the swap.
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    Scene* in = Scene::create();
    director()->replaceScene(TransitionFade::create(0.5f, in));
    step();
    pressKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(keys, 0);
    advanceUntil([&] { return runningScene() == in; }, 1.0f);
    pressKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(keys, 1);
}

TEST_F(TransitionTest, FirstSceneMayBeATransition) {
    Scene* in = Scene::create();
    director()->runWithScene(TransitionFade::create(0.5f, in));
    EXPECT_TRUE(director()->isRunningSceneTransition());
    EXPECT_TRUE(advanceUntil([&] { return runningScene() == in; }, 1.0f));
    EXPECT_TRUE(dispatcher()->isEnabled());
}

TEST_F(TransitionTest, TransitionCutShortByAPlainSceneLeavesInputOnAndStopsItsInScene) {
    director()->runWithScene(Scene::create());
    Scene* in = Scene::create();
    // Cutting the transition short drops its hold on the in scene, so the test keeps its own
    // reference to be able to ask isRunning() afterwards. The release() at the end balances it.
    in->retain();
    director()->replaceScene(TransitionFade::create(1.0f, in));
    step();
    Scene* other = Scene::create();
    director()->replaceScene(other);
    step();
    EXPECT_EQ(runningScene(), other);
    // The transition had switched input off and did not reach its normal end, so input has to be
    // switched on again on this path too.
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_TRUE(other->isRunning());
    EXPECT_FALSE(in->isRunning());
    in->release();
}

TEST_F(TransitionTest, PlainTransitionWaitsItsDuration) {
    director()->runWithScene(Scene::create());
    Scene* in = Scene::create();
    director()->replaceScene(TransitionScene::create(0.5f, in));
    step();
    // 0.45 s stays just short of the 0.5 s duration, and the 0.05 s that follow complete it.
    advance(0.45f);
    EXPECT_TRUE(director()->isRunningSceneTransition());
    advance(0.05f);
    EXPECT_EQ(runningScene(), in);
}

// The visible size is in design units and the viewport in pixels of the frame. One scale serves
// for both axes, since the picture keeps its proportions.
struct ViewCase {
    const char* name;
    Size frame;
    Size visible;
    float scale;
    Rect viewport;
};

class ShowAll : public GameTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ShowAll, FitsTheDesignAreaIntoTheFrame) {
    const ViewCase& c = GetParam();
    GLView* view = director()->getOpenGLView();
    view->setFrameSize(c.frame.width, c.frame.height);
    // SHOW_ALL takes the smaller of the two ratios. For a frame of 1024 x 768 these are 1024 /
    // 1280 = 0.8 and 768 / 720 = 1.07, so the scale is 0.8 and the picture 1024 x 576. The 192
    // rows left over are split into bars of 96, hence the viewport's y.
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(director()->getWinSize(), Size(1280, 720));
    EXPECT_EQ(director()->getVisibleSize(), c.visible);
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2::ZERO);
    EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
    EXPECT_EQ(view->getViewPortRect(), c.viewport);
}

// The last argument turns the case name into the suffix of the test name, so names must be unique
// and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ShowAll,
                         ::testing::Values(ViewCase{"same_size", {1280, 720}, {1280, 720}, 1, {0, 0, 1280, 720}},
                                           ViewCase{"full_hd", {1920, 1080}, {1280, 720}, 1.5f, {0, 0, 1920, 1080}},
                                           ViewCase{
                                               "four_by_three", {1024, 768}, {1280, 720}, 0.8f, {0, 96, 1024, 576}}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST_F(TransitionTest, WithoutAViewTheWindowHasNoSize) {
    director()->setOpenGLView(nullptr);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getWinSize(), Size::ZERO);
}

}  // namespace
}  // namespace engine
