#pragma once
// What the lobby tests share: the screen fixture (packaged resources, the remote's key entry) run
// with an owner screen that records what the hint pop-up asks of it.

#include <string>
#include <vector>

#include "AppDelegate.h"
#include "ChineseWord.h"
#include "FocusNodeCallbacks.h"
#include "GameTest.h"
#include "HintLayer.h"
#include "HintLayerOwner.h"
#include "NoticeTip.h"
#include "RegistLayer.h"
#include "RemoteKeyEntry.h"
#include "SceneSkipManage.h"
#include "ScreenFixture.h"
#include "SystemControlData.h"
#include "TextMixtureColor.h"
#include "input/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Helper.h"

namespace lobbyTest {

// The texts of the toasts on the scene, oldest first.
inline std::vector<std::string> toastsOn(const engine::Scene* scene) {
    std::vector<std::string> texts;
    if (!scene) return texts;
    for (engine::Node* node : scene->getChildren()) {
        if (node->getLocalZOrder() != kNoticeTipZOrder) continue;
        for (engine::Node* text : node->getChildren())
            if (auto* mixed = dynamic_cast<TextMixtureColor*>(text)) texts.push_back(mixed->getString());
    }
    return texts;
}

// A networked screen that owns hint pop-ups: every owner call is journalled by name, and its one
// button (pressed by OK while the screen has the keys) counts its clicks.
class OwnerScreen : public RegistLayer, public FocusSpecialDispose, public HintLayerOwner {
public:
    ENGINE_CREATE_FUNC(OwnerScreen)

    bool init() override {
        if (!RegistLayer::init()) return false;
        button = engine::testing::addOkButton(this, this, engine::Vec2(640, 100), &clicks);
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

class LobbyTest : public engine::testing::ScreenFixture<OwnerScreen> {
protected:
    void SetUp() override {
        SystemControlData::GetInstance()->hintLayerType = 0;
        ScreenFixture::SetUp();
        // The fixture's clean file set-up drops the search paths; the game adds its own at launch.
        AppDelegate::addResourceSearchPaths();
        owner = screen;
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        SystemControlData::GetInstance()->hintLayerType = 0;
    }

    // Whether OK reaches the screen's button now (two frames); the fixture's owner by default.
    bool okReachesOwner(OwnerScreen* target = nullptr) { return okReaches(target); }
    int marker() const { return SystemControlData::GetInstance()->hintLayerType; }
    // The texts of the toasts on the running scene, oldest first.
    std::vector<std::string> toasts() const { return toastsOn(runningScene()); }
    static std::string toast(int n) { return ChineseWord(noticeTipKey(n)); }
    static engine::Button* buttonOf(HintLayer* hint, const std::string& name) {
        return dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByName(hint->getLayoutRoot(), name));
    }

    OwnerScreen* owner = nullptr;  // the fixture's screen
};

}  // namespace lobbyTest
