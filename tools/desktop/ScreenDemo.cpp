#include "ScreenDemo.h"

#include <functional>
#include <utility>

#include "RemoteKeyEntry.h"
#include "app/Application.h"
#include "base/Log.h"
#include "lobby/GameHelp.h"
#include "lobby/GameNotice.h"
#include "lobby/GameShop.h"
#include "lobby/PersonMessageLayer.h"
#include "lobby/RankingListLayer.h"
#include "lobby/Sweepstake.h"
#include "RoleControlData.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"

namespace {

using Opener = std::function<void(engine::Node* parent)>;

const std::vector<std::pair<std::string, Opener>>& screens() {
    static const std::vector<std::pair<std::string, Opener>> all = {
        {"help", [](engine::Node* parent) { GameHelp::open(parent); }},
        {"notice", [](engine::Node* parent) {
             RoleControlData* role = RoleControlData::GetInstance();
             role->notices.clear();
             for (int i = 0; i < 12; ++i)
                 role->notices.push_back({"Notice line " + std::to_string(i + 1), 255, 230 - 15 * i, 120, 24});
             GameNotice::open(parent);
         }},
        {"ranking", [](engine::Node* parent) {
             // Seven players in every list, the own player fourth.
             RoleControlData* role = RoleControlData::GetInstance();
             for (int slot = 0; slot < RankingListLayer::kLists; ++slot) {
                 role->rankLists[slot].clear();
                 for (int i = 0; i < 7; ++i)
                     role->rankLists[slot].push_back({"Player " + std::to_string(i + 1), 9000 - 1000 * i, 12000});
                 role->selfRank[slot] = 4;
             }
             RankingListLayer::open(parent);
         }},
        {"recharge", [](engine::Node* parent) { GameShop::open(parent); }},
        {"profile", [](engine::Node* parent) {
             // A player with some titles earned and three exchanged goods, one of them sent.
             RoleControlData* role = RoleControlData::GetInstance();
             role->name = "Player One";
             role->headIcon = 3;
             role->title = 900;
             role->daydayMatchTime = 12;
             role->daydayMatchWinTime = 5;
             role->historyTopRanking = 3;
             role->firstRankingNum = 1;
             role->secondRankingNum = 2;
             role->thirdRankingNum = 4;
             role->exchangeMode = 0;
             role->exchangedShopCount = 3;
             for (int i = 0; i < 3; ++i)
                 role->exchangedShops[i] = BuyMessage(i == 0, {"Goods " + std::to_string(i + 1), 255, 220, 120, 0},
                                                      {" x1", 255, 255, 255, 0}, {"  2026-12-0" + std::to_string(i + 1), 180, 180, 180, 0},
                                                      {"", 0, 0, 0, 0}, {"  voucher 50", 120, 220, 255, 0});
             PersonMessageLayer::open(parent);
         }},
        {"lottery", [](engine::Node* parent) {
             RoleControlData* role = RoleControlData::GetInstance();
             role->lotteryFreeNum = 1;
             role->lotteryFreeCdTime = 3725;
             Sweepstake::open(parent);
         }},
    };
    return all;
}

Opener& chosen() {
    static Opener opener;
    return opener;
}

class ScreenDemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        if (!director->getOpenGLView()) {
            engine::GLView* view = engine::GLView::create("screen_demo");
            view->setFrameSize(1280, 720);
            director->setOpenGLView(view);
        }
        director->getOpenGLView()->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
        director->setAnimationInterval(1.0 / 60);
        parseJsonData* tables = parseJsonData::GetInstance();
        tables->init();
        tables->parse_Hall_Data();
        tables->parse_Recharge_Data();
        tables->parse_Title_Data();
        tables->parse_Head_Data();
        engine::FileUtils::getInstance()->addSearchPath("ranking_list_1/ranking_res");
        engine::Scene* scene = engine::Scene::create();
        engine::LayerColor* parent = engine::LayerColor::create(engine::Color4B(30, 70, 50, 255));
        scene->addChild(parent);
        director->runWithScene(scene);
        chosen()(parent);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance()->startAnimation(); }
};

engine::Application* createScreenDemo() { return new ScreenDemoApplication(); }

}  // namespace

namespace engine {
namespace desktop {

std::vector<std::string> demoScreens() {
    std::vector<std::string> names;
    for (const auto& screen : screens()) names.push_back(screen.first);
    return names;
}

bool screenDemoApplication(const std::string& name, DesktopApplication* application) {
    for (const auto& screen : screens()) {
        if (screen.first != name) continue;
        chosen() = screen.second;
        *application = {&createScreenDemo, &onKey};
        return true;
    }
    return false;
}

}  // namespace desktop
}  // namespace engine
