#pragma once
// What the lobby tests share: the packaged resources as the resource root, the remote's key
// entry, and an owner screen that records what the hint pop-up asks of it.

#include <string>
#include <vector>

#include "ChineseWord.h"
#include "FocusNodeCallbacks.h"
#include "GameTest.h"
#include "NoticeTip.h"
#include "RemoteKeyEntry.h"
#include "SceneSkipManage.h"
#include "SystemControlData.h"
#include "TextMixtureColor.h"
#include "input/EventDispatcher.h"
#include "lobby/HintLayer.h"
#include "lobby/HintLayerOwner.h"
#include "net/RegistLayer.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Helper.h"

namespace lobbyTest {

// A networked screen that owns hint pop-ups: every owner call is journalled by name, and its one
// button (pressed by OK while the screen has the keys) counts its clicks.
class OwnerScreen : public RegistLayer, public FocusSpecialDispose, public HintLayerOwner {
public:
    ENGINE_CREATE_FUNC(OwnerScreen)

    bool init() override {
        if (!RegistLayer::init()) return false;
        button = engine::Button::create("HintUI/btn_sure.png");
        button->setPosition(640, 100);
        button->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::ENDED) ++clicks;
        });
        addChild(button);
        findButtonAndPush(this);
        setFocus(button);
        bindNode(this, 0);
        return true;
    }

    void backToHall() override { calls.push_back("backToHall"); }
    void closeCheckOnlineNumber() override { calls.push_back("closeCheckOnlineNumber"); }
    void loadingOnline() override { calls.push_back("loadingOnline"); }
    void gameOutHall() override { calls.push_back("gameOutHall"); }
    void loadRecharge() override { calls.push_back("loadRecharge"); }
    void enterBuyMessage() override { calls.push_back("enterBuyMessage"); }

    std::vector<std::string> calls;
    engine::Button* button = nullptr;
    int clicks = 0;
};

class LobbyTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        files->purgeCachedEntries();
        SystemControlData::GetInstance()->hintLayerType = 0;
        scene = engine::Scene::create();
        owner = OwnerScreen::create();
        owner->retain();  // read after its scene went
        scene->addChild(owner);
        director()->runWithScene(scene);
        step();
    }
    void TearDown() override {
        EXPECT_FALSE(log().contains("input switched on while it was on"));
        engine::testing::setNativeKeyEntry(nullptr);
        SceneSkipManage::getInstance()->cancelPending();
        GameTest::TearDown();
        owner->release();
        SystemControlData::GetInstance()->hintLayerType = 0;
    }

    bool inputOn() const { return director()->getEventDispatcher()->isEnabled(); }
    // Whether OK reaches the screen's button now (two frames); the fixture's owner by default.
    bool okReachesOwner(OwnerScreen* screen = nullptr) {
        if (!screen) screen = owner;
        int before = screen->clicks;
        tapKey(engine::KeyCode::KEY_ENTER);
        return screen->clicks > before;
    }
    int marker() const { return SystemControlData::GetInstance()->hintLayerType; }
    // The texts of the toasts on the running scene, oldest first.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (engine::Node* node : runningScene()->getChildren()) {
            if (node->getLocalZOrder() != kNoticeTipZOrder) continue;
            for (engine::Node* text : node->getChildren())
                if (auto* mixed = dynamic_cast<TextMixtureColor*>(text)) texts.push_back(mixed->getString());
        }
        return texts;
    }
    static std::string toast(int n) { return ChineseWord(noticeTipKey(n)); }
    static engine::Button* buttonOf(HintLayer* hint, const std::string& name) {
        return dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByName(hint->getLayoutRoot(), name));
    }

    engine::Scene* scene = nullptr;
    OwnerScreen* owner = nullptr;
};

}  // namespace lobbyTest
