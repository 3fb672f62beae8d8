#pragma once
// What the screen tests share: a fixture that runs one screen of theirs in a scene over the
// packaged resources, with the remote's key entry, and a focused button that OK presses.
// Header-only: for tests that link the foundation (focus, scene changes) as well.
//
//   class OwnerScreen : public RegistLayer, public FocusSpecialDispose {
//       bool init() override { ...; button = engine::testing::addOkButton(this, this, {640, 100}, &clicks); ... }
//   };
//   class LobbyTest : public engine::testing::ScreenFixture<OwnerScreen> { ... };

#include "FocusNodeCallbacks.h"
#include "GameTest.h"
#include "RemoteKeyEntry.h"
#include "SceneSkipManage.h"
#include "input/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "ui/Button.h"

namespace engine {
namespace testing {

// Adds to the screen a button at the point that counts its clicks, pushes the screen's buttons
// to its handler, focuses the button and binds the handler to the screen.
inline Button* addOkButton(Layer* screen, FocusSpecialDispose* focus, Vec2 at, int* clicks) {
    Button* button = Button::create("HintUI/btn_sure.png");
    button->setPosition(at);
    button->addTouchEventListener([clicks](Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) ++*clicks;
    });
    screen->addChild(button);
    focus->findButtonAndPush(screen);
    focus->setFocus(button);
    focus->bindNode(screen, 0);
    return button;
}

// Runs a Screen (made by its create(), with an int clicks member counting its OK button) in a
// scene of its own; the screen is kept until the test has read it after its scene went.
template <class Screen>
class ScreenFixture : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setNativeKeyEntry(&::onKey);
        auto* files = FileUtils::getInstance();
        files->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        files->purgeCachedEntries();
        scene = Scene::create();
        screen = Screen::create();
        screen->retain();
        scene->addChild(screen);
        director()->runWithScene(scene);
        step();
    }
    void TearDown() override {
        EXPECT_FALSE(log().contains("input switched on while it was on"));
        setNativeKeyEntry(nullptr);
        SceneSkipManage::getInstance()->cancelPending();
        GameTest::TearDown();
        screen->release();
    }

    bool inputOn() const { return director()->getEventDispatcher()->isEnabled(); }
    // Whether OK reaches the screen's button now (two frames); the fixture's screen by default.
    bool okReaches(Screen* target = nullptr) {
        if (!target) target = screen;
        const int before = target->clicks;
        tapKey(KeyCode::KEY_ENTER);
        return target->clicks > before;
    }

    Scene* scene = nullptr;
    Screen* screen = nullptr;
};

}  // namespace testing
}  // namespace engine
