/*
 * Keeps one table of named openers, each of which fills the shared game state its screen needs
 * with sample values and then opens the screen over a given parent node. The table serves two
 * routes. openDemoScreen() runs an opener at once over the caller's node, while
 * screenDemoApplication() stores the opener in chosen() and hands back a factory whose application
 * runs it at the end of launch. The sample values are written into the RoleControlData singleton
 * and are not put back afterwards.
 */
#include "ScreenDemo.h"

#include <functional>
#include <utility>

#include "ActiveLayer.h"
#include "ActivePopups.h"
#include "AppDelegate.h"
#include "GameHelp.h"
#include "GameNotice.h"
#include "GameShop.h"
#include "PersonMessageLayer.h"
#include "RankingListLayer.h"
#include "RemoteKeyEntry.h"
#include "RoleControlData.h"
#include "StoreLayer.h"
#include "Sweepstake.h"
#include "app/Application.h"
#include "base/Log.h"
#include "gameGM.h"
#include "parseJsonData.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"

namespace {

using Opener = std::function<void(engine::Node* parent)>;

// The single source for listing, opening and launching: a new row here is enough for its name to
// be known to all three functions below. The table is built on the first call and lives until the
// process ends, so the returned reference stays valid.
const std::vector<std::pair<std::string, Opener>>& screens() {
    static const std::vector<std::pair<std::string, Opener>> all = {
        {"help", [](engine::Node* parent) { GameHelp::open(parent); }},
        {"notice",
         [](engine::Node* parent) {
             RoleControlData* role = RoleControlData::GetInstance();
             // The singleton outlives the screen, so without this a second opening would show 24
             // lines instead of 12.
             role->notices.clear();
             // The second colour value falls by 15 a line, from 230 down to 65 on the twelfth,
             // which keeps it within 0 to 255 and makes the lines easy to tell apart while
             // scrolling.
             for (int i = 0; i < 12; ++i)
                 role->notices.push_back({"Notice line " + std::to_string(i + 1), 255, 230 - 15 * i, 120, 24});
             GameNotice::open(parent);
         }},
        {"ranking",
         [](engine::Node* parent) {
             // Seven players in every list, the own player fourth.
             RoleControlData* role = RoleControlData::GetInstance();
             for (int slot = 0; slot < RankingListLayer::kLists; ++slot) {
                 role->rankLists[slot].clear();
                 for (int i = 0; i < 7; ++i)
                     role->rankLists[slot].push_back({"Player " + std::to_string(i + 1), 9000 - 1000 * i, 12000});
                 // Matches the rows above: the fourth is "Player 4" with 9000 - 3000 = 6000.
                 role->selfRank[slot] = 4;
             }
             RankingListLayer::open(parent);
         }},
        {"recharge", [](engine::Node* parent) { GameShop::open(parent); }},
        {"profile",
         [](engine::Node* parent) {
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
             // Has to agree with the number of entries the loop below fills. The loop also builds
             // its dates by putting one digit after "2026-12-0", which holds only up to nine
             // entries.
             role->exchangedShopCount = 3;
             for (int i = 0; i < 3; ++i)
                 role->exchangedShops[i] =
                     BuyMessage(i == 0, {"Goods " + std::to_string(i + 1), 255, 220, 120, 0}, {" x1", 255, 255, 255, 0},
                                {"  2026-12-0" + std::to_string(i + 1), 180, 180, 180, 0}, {"", 0, 0, 0, 0},
                                {"  voucher 50", 120, 220, 255, 0});
             PersonMessageLayer::open(parent);
         }},
        {"activities",
         [](engine::Node* parent) {
             // An activity with an hour to go: three award lines, two rules, two score rules, the
             // first five of the ranking, two tickets and no power.
             RoleControlData* role = RoleControlData::GetInstance();
             role->activityIndex = 3;
             role->tiketNum = 2;
             role->activitySpTiketPrice = 1;
             role->activitySpGoldPrice = 500;
             // In seconds this is 1 hour, 2 minutes and 5 seconds, so no part of a countdown
             // starts at zero.
             role->activityEndTime = 3725;
             role->activitySelfScore = 40;
             role->activitySelfRank = 7;
             role->activityBonusRankDes = {
                 {"1st", 255, 214, 90}, {"2nd-3rd", 255, 255, 255}, {"4th-10th", 255, 255, 255}};
             role->activityBonusDes = {
                 {"5000 gold", 255, 214, 90}, {"2000 gold", 255, 255, 255}, {"500 gold", 255, 255, 255}};
             role->activityRuleDes = {{"Play three hands a round.", 255, 255, 255},
                                      {"The best score wins.", 255, 230, 160}};
             role->activityScoreInfos = {
                 {{{"Win", 120, 255, 120}}, {{" +10", 255, 214, 90}}, {{" points", 255, 255, 255}}, 0},
                 {{{"Lose", 255, 120, 120}}, {{" -5", 255, 214, 90}}, {}, 0}};
             // The count is kept apart from the list, so it must change together with the rows
             // above.
             role->activityScoreInfoNum = 2;
             // This list is appended to, unlike the assigned ones above, so it has to be emptied
             // first. The five scores then run 120, 100, 80, 60, 40.
             role->activityRankRows.clear();
             for (int i = 0; i < 5; ++i)
                 role->activityRankRows.push_back({"Player " + std::to_string(i + 1), 120 - 20 * i});
             ActiveLayer::open(parent);
         }},
        {"invitation",
         [](engine::Node* parent) {
             RoleControlData::GetInstance()->activityNotices[3] = ActivityBeginNotice(
                 {"The weekend cup has started", 255, 214, 90}, {{"1st", 255, 214, 90}, {"2nd-3rd", 255, 255, 255}},
                 {{"5000 gold", 255, 214, 90}, {"2000 gold", 255, 255, 255}});
             // The notice is stored under key 3 and opened by the same number, so the two must
             // stay equal. open() takes no parent here, so the hint is attached by hand, and only
             // if one was returned.
             if (CompetitionHint* hint = CompetitionHint::open(3)) parent->addChild(hint);
         }},
        {"activity-result",
         [](engine::Node* parent) {
             RoleControlData* role = RoleControlData::GetInstance();
             // This list and the four below each get exactly one entry, together describing a
             // single result; a second result would need an entry in all five.
             role->activityBonusIds = {"bonus-1"};
             role->activityBonusTitles = {{"Weekend cup", 30, 255, 214, 90}};
             role->activityBonusRankTexts = {{"You came 2nd", 24, 255, 255, 255}};
             role->activityBonusTexts = {{"2000 gold", 24, 255, 214, 90}};
             role->activityBonusRanks = {2};
             role->activityBonusDates = {"2026-12-28"};
             if (ActiveResult* result = ActiveResult::open()) parent->addChild(result);
         }},
        {"lottery",
         [](engine::Node* parent) {
             RoleControlData* role = RoleControlData::GetInstance();
             role->lotteryFreeNum = 1;
             role->lotteryFreeCdTime = 3725;
             Sweepstake::open(parent);
         }},
        {"vouchers",
         [](engine::Node* parent) {
             // Ten goods on two pages, the fourth sold out, the last two too dear.
             RoleControlData* role = RoleControlData::GetInstance();
             role->shopGoods.clear();
             for (int i = 1; i <= 10; ++i)
                 role->shopGoods.push_back({"goods_" + std::to_string(i), 150 * i, i == 4 ? 0 : 20 - i});
             role->shoppingCardNum = 1234;
             role->shopDescribe = "Goods are sent by post within seven days.";
             StoreLayer::open(parent);
         }},
        {"gm",
         [](engine::Node* parent) {
             if (gameGM* panel = gameGM::create()) parent->addChild(panel, gameGM::kZOrder);
         }},
    };
    return all;
}

// Carries the choice from screenDemoApplication() to the launch, because the factory function
// takes no arguments. It is empty until a known name has been chosen, and calling an empty
// std::function throws, so the choice must come before the application launches.
Opener& chosen() {
    static Opener opener;
    return opener;
}

class ScreenDemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        // A view that is already installed is kept, and one is created only when there is none.
        // The design resolution below is set in both cases, so the layout does not depend on who
        // made the view.
        if (!director->getOpenGLView()) {
            engine::GLView* view = engine::GLView::create("screen_demo");
            view->setFrameSize(1280, 720);
            director->setOpenGLView(view);
        }
        director->getOpenGLView()->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
        director->setAnimationInterval(1.0 / 60);
        // The tables are read before the opener runs at the end of this method, so a screen that
        // looks something up in them while opening finds them filled.
        parseJsonData* tables = parseJsonData::GetInstance();
        tables->init();
        tables->parse_Hall_Data();
        tables->parse_Recharge_Data();
        tables->parse_Title_Data();
        tables->parse_Head_Data();
        AppDelegate::addResourceSearchPaths();
        engine::Scene* scene = engine::Scene::create();
        engine::LayerColor* parent = engine::LayerColor::create(engine::Color4B(30, 70, 50, 255));
        scene->addChild(parent);
        director->runWithScene(scene);
        // Runs last, when parent already hangs in a scene handed to the director.
        chosen()(parent);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance()->startAnimation(); }
};

// Each call makes a new application, and nothing here keeps or deletes the pointer. All of them
// would share the one opener in chosen().
engine::Application* createScreenDemo() { return new ScreenDemoApplication(); }

}  // namespace

namespace engine {
namespace desktop {

// The names come in table order.
std::vector<std::string> demoScreens() {
    std::vector<std::string> names;
    for (const auto& screen : screens()) names.push_back(screen.first);
    return names;
}

// Neither reads the data tables nor touches chosen(): the caller must have loaded what the screen
// needs. True means the opener ran, not that a screen appeared, since some openers add nothing
// when they get a null pointer.
bool openDemoScreen(const std::string& name, Node* parent) {
    for (const auto& screen : screens()) {
        if (screen.first != name) continue;
        screen.second(parent);
        return true;
    }
    return false;
}

bool screenDemoApplication(const std::string& name, DesktopApplication* application) {
    for (const auto& screen : screens()) {
        if (screen.first != name) continue;
        // Stores a copy of the opener without running it, so no game state changes until launch.
        // For an unknown name both chosen() and *application keep their earlier values.
        chosen() = screen.second;
        *application = {&createScreenDemo, &onKey};
        return true;
    }
    return false;
}

}  // namespace desktop
}  // namespace engine
