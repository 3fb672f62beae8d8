#include "ScreenDemo.h"

#include <functional>
#include <utility>

#include "RemoteKeyEntry.h"
#include "app/Application.h"
#include "base/Log.h"
#include "lobby/GameHelp.h"
#include "lobby/GameNotice.h"
#include "lobby/GameShop.h"
#include "lobby/RankingListLayer.h"
#include "lobby/StoreLayer.h"
#include "lobby/Sweepstake.h"
#include "lobby/gameGM.h"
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
        {"lottery", [](engine::Node* parent) {
             RoleControlData* role = RoleControlData::GetInstance();
             role->lotteryFreeNum = 1;
             role->lotteryFreeCdTime = 3725;
             Sweepstake::open(parent);
         }},
        {"vouchers", [](engine::Node* parent) {
             // Ten goods on two pages, the fourth sold out, the last two too dear.
             RoleControlData* role = RoleControlData::GetInstance();
             role->shopGoods.clear();
             for (int i = 1; i <= 10; ++i)
                 role->shopGoods.push_back({"goods_" + std::to_string(i), 150 * i, i == 4 ? 0 : 20 - i});
             role->shoppingCardNum = 1234;
             role->shopDescribe = "Goods are sent by post within seven days.";
             StoreLayer::open(parent);
         }},
        {"gm", [](engine::Node* parent) {
             if (gameGM* panel = gameGM::create()) parent->addChild(panel, gameGM::kZOrder);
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
