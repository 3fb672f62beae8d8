// The hall against the scripted logic server, on the stepped frame clock: the player panel, the
// rooms and quick start, the activity cards, the pop-up queue with the sign-in board, the pending
// recharge reports, the notice banner and the reconnection loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "ChineseWord.h"
#include "FakeDownloadServer.h"
#include "FakeHallServer.h"
#include "FakeSessionServers.h"
#include "GameHelp.h"
#include "GameNotice.h"
#include "GameSceneNet.h"
#include "GameShop.h"
#include "GameTest.h"
#include "HallPopups.h"
#include "HallScene.h"
#include "HallScreens.h"
#include "HintLayer.h"
#include "HintOrder.h"
#include "QPKClient.h"
#include "RankingListLayer.h"
#include "ReceiveMessagePool.h"
#include "RechargeFileCache.h"
#include "RoleControlData.h"
#include "RollNotice.h"
#include "SceneChild.h"
#include "SceneSkipManage.h"
#include "ServerAddress.h"
#include "ServerFrames.h"
#include "SystemControlData.h"
#include "TextMixtureColor.h"
#include "Wait.h"
#include "activity/ActivityCommand.pb.h"
#include "armature/Armature.h"
#include "base/MainThreadQueue.h"
#include "base/NotificationCenter.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "player/PlayerCommand.pb.h"
#include "qpkConfiguration.h"
#include "qpkUpgrade.h"
#include "renderer/SpriteFrameCache.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"

namespace {

using TouchType = engine::Widget::TouchEventType;

// Runs the real HallScene against doubles of the login, logic and download servers. A test first
// sets the singletons and the servers' scripts, because the hall reads them as it starts, then
// calls openHall and moves time with walk or walkUntil. Each of those frames ends in settle, so
// answers are queued before the next frame and no time-out depends on the machine's speed. Results
// are read from three sides: the frames the server received, the hall's children and the stores.
// The derived fixtures add table rows, the real screens or the portrait panel.
class HallTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        // Lookups cached under another resource root would still point there.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        // Messages of an earlier test's connection may still be queued; the new hall would take
        // them for its own.
        ReceiveMessagePool::GetInstance()->takeAll();
        QPKClient::GetInstance()->Disconnect();
        SceneSkipManage::getInstance()->cancelPending();
        HintOrder::GetInstance()->clearPrior();
        // A copy of the process-wide table of screen openers, put back in TearDown.
        savedScreens_ = HallScreens::get();
        HallScreens& screens = HallScreens::get();
        // The stub notes the name and gives the hall an empty node, so a test can see that a
        // screen was asked for without building it.
        screens.rechargeShop = [this](HallScene*) { return opened("shop"); };
        screens.noticeBoard = [this](HallScene*) { return opened("notice"); };
        screens.singleTable = [] {
            engine::Scene* table = engine::Scene::create();
            table->setName("SingleTable");
            return table;
        };

        parseJsonData* data = parseJsonData::GetInstance();
        data->init();
        data->parse_Hall_Data();
        data->parse_Title_Data();
        data->parse_Head_Data();
        // With both bounds at 0 nothing is added to the online counts, which lets a test check
        // them to the digit.
        for (int r = 0; r < parseJsonData::hallCapacity; ++r) data->hallVirtulMin[r] = data->hallVirtulMax[r] = 0;
        qpkConfiguration* config = qpkConfiguration::getInstance();
        // The online test walks 5.2 s to cover exactly one of these intervals.
        config->updateOnlineTime = 5;
        // The relief check compares the gold with this, so 5000 gold asks for nothing until a test
        // raises it.
        config->sendMoney = 0;
        config->rollTime = 10;

        RoleControlData* role = RoleControlData::GetInstance();
        role->name = "Player One";
        role->gold = 5000;
        role->playTime = 9;
        role->victoryTime = 7;
        role->gmLv = 0;
        role->taskTarget = 0;
        role->lastActivityRoom = 0;
        role->roomIndex = 0;
        role->signDays = 0;
        role->activityResultPending = false;
        SystemControlData* session = SystemControlData::GetInstance();
        session->activityCount = 0;
        session->hintLayerType = 0;
        while (session->rollNoticeCount() > 0) session->showRollNotice();
        // Marks the notices as seen; otherwise each hall would queue the notice board and disturb
        // the pop-up tests.
        engine::UserDefault::getInstance()->setIntegerForKey("NoticeCode", 1);
        parseJsonData::GetInstance()->serverAddress = servers_.loginAddress();
        // The same version as the running one, so a version check finds no update unless a test
        // serves another.
        download_.serve(fakes::FakeDownloadServer::pathOf("version.html"), qpkUpgrade::kRunningVersion);
        setDownloadServerAddress(download_.baseAddress());
        // Fatal, since nothing below can work without the logic server's address.
        ASSERT_EQ(QPKClient::GetInstance()->setHost(servers_.logic().address()), 1);
    }
    void TearDown() override {
        lobbyTest::closeSession();
        HintOrder::GetInstance()->clearPrior();
        GameTest::TearDown();
        // The stubs hold this fixture's pointer and must not stay in the shared table once it is
        // gone.
        HallScreens::get() = savedScreens_;
    }

    engine::Node* opened(const std::string& screen) {
        openedScreens.push_back(screen);
        return engine::Node::create();
    }

    // Lets both servers answer what the last frame sent and the client queue the answers, so the
    // frame clock alone decides every time-out.
    void settle() { frames_.settle(); }
    // The seconds are counted in stepped frames, not in real time. Returns whether the condition
    // came true within them.
    bool walkUntil(const std::function<bool()>& arrived, float seconds) {
        return lobbyTest::walkFrames(
            [this] {
                step();
                settle();
            },
            arrived, seconds);
    }
    // The condition never holds, so the whole time passes.
    void walk(float seconds) {
        walkUntil([] { return false; }, seconds);
    }
    // One frame, once the servers have answered and the version check under way (a worker in
    // real time) has reported.
    void stepWhileChecking() {
        step();
        settle();
        const qpkUpgrade* panel = qpkUpgrade::getInstance();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The check runs on a worker, which stepped frames would outrun. Waiting ends when the
        // check is over or its result lies in the main-thread queue, where only the next step can
        // deliver it; the 10 s limit keeps a stuck worker from hanging the test.
        while (panel->isCheckingVersion() && engine::MainThreadQueue::getInstance()->pending() == 0 &&
               std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    }
    HallScene* openHall() {
        if (runningScene())
            director()->replaceScene(HallScene::createScene());
        else
            director()->runWithScene(HallScene::createScene());
        // The frames bring the new scene in and let it start; settle then queues the answers to
        // its first requests.
        step();
        step();
        settle();
        return hall();
    }
    // Looked up afresh in the running scene. A pointer kept from openHall dangles once the scene
    // has been replaced, so tests that change scenes ask again.
    HallScene* hall() const { return engine::testing::childOfType<HallScene>(runningScene()); }
    // Counts since the server started, not since the last call: a second hall in the same test
    // adds to the first one's numbers.
    size_t sent(int cmd) { return servers_.logic().framesWithCmd(cmd).size(); }
    bool waiting() const { return runningScene() && runningScene()->getChildByTag(Wait::waitTag) != nullptr; }
    // The name alone is not enough, because during a transition the scenes are still changing.
    bool sceneNamed(const char* name) const {
        return runningScene() && runningScene()->getName() == name && !director()->isRunningSceneTransition();
    }
    // The cast also counts classes derived from HintLayer.
    static int hintCount(HallScene* h) {
        int hints = 0;
        for (engine::Node* child : h->getChildren()) hints += dynamic_cast<HintLayer*>(child) != nullptr;
        return hints;
    }
    // The text of the hall's newest toast; empty when none shows.
    static std::string toastText(HallScene* h) {
        std::string text;
        for (engine::Node* child : h->getChildren()) {
            if (child->getName() != HallScene::kToastName) continue;
            // Emptied for each toast, so the last one decides even if it has no text line.
            text.clear();
            for (engine::Node* line : child->getChildren())
                if (auto* t = dynamic_cast<TextMixtureColor*>(line)) text = t->getString();
        }
        return text;
    }
    // A released touch on the widget, as the remote's OK makes it.
    static void click(engine::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        // pressFromRemote must accept the press, so a disabled button fails the test here. A fatal
        // check leaves only this helper, not the calling test.
        ASSERT_TRUE(widget->pressFromRemote());
        widget->releaseFromRemote();
    }
    template <class Popup>
    Popup* popupOf(HallScene* h) const {
        return engine::testing::childOfType<Popup>(h);
    }

    fakes::FakeDownloadServer download_;
    fakes::FakeSessionServers servers_;
    // Built on servers_'s logic server, so it has to stay declared after it; the same goes for
    // frames_.
    fakes::FakeHallServer hallServer_{servers_.logic()};
    lobbyTest::ServerFrames frames_{&servers_.login(), &servers_.logic()};
    HallScreens savedScreens_;
    std::vector<std::string> openedScreens;
};

TEST(HallText, MoneyGroupsOfThree) {
    // Groups are split by a colon from the right. An inner group keeps its zeros, as 1005000 gives
    // 1:005:000, and the sign is not counted as a digit, as -1500 gives -1:500.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1:000"}, {1005000, "1:005:000"}, {1234567, "1:234:567"}, {-1500, "-1:500"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(HallScene::intToString(n), text) << n;
}

TEST(HallText, HeadPagesAreTheCeiling) {
    // Eight heads to a page, rounded up: 9 heads need 2 pages and 50 need 7. No heads still make
    // one page.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {50, 7}};
    for (const auto& [heads, pages] : cases) EXPECT_EQ(HallScene::headPageCount(heads), pages) << heads;
}

TEST_F(HallTest, ThePlayerPanelShowsTheStores) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(labelText("Label_name"), "Player One");
    // The 5000 of SetUp in the grouping of intToString.
    EXPECT_EQ(labelText("Atlas_money"), "5:000");
    EXPECT_EQ(labelText("Atl_game_number"), "9");
    EXPECT_EQ(labelText("Atl_win_number"), "7");
    EXPECT_FALSE(h->widget("Image_gm")->isVisible()) << "no GM level, no GM mark";
    EXPECT_FALSE(h->widget("Image_gm")->isTouchEnabled());
    EXPECT_FALSE(h->widget("Btn_event")->isVisible()) << "no activity, no activity list";
    for (int r = 0; r < 3; ++r) {
        ASSERT_NE(h->roomCard(r), nullptr);
        // The cards stand 280 apart: 500, 780 and 1060.
        EXPECT_FLOAT_EQ(h->roomCard(r)->getPositionX(), 500.0f + 280 * r);
        EXPECT_EQ(h->roomCard(r)->getTag(), HallScene::kRoomCardTag + r);
    }
    // A money push rewrites the money.
    ASSERT_TRUE(hallServer_.pushMoney(1234567));
    // The push arrives on the socket at its own time, so the test waits for the label and does not
    // check it at once.
    EXPECT_TRUE(walkUntil([&] { return labelText("Atlas_money") == "1:234:567"; }, 1));
}

// The tables lie below the lobby: they go back to the hall the lobby registered, which gives an
// empty single-player purse the starting money again.
TEST_F(HallTest, TheTablesGoBackToTheRegisteredHallWhichRefillsAnEmptySinglePlayerPurse) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey("MyRobotMoney", 0);
    ASSERT_NE(openHall(), nullptr);
    // Read with a default of 0, so 300 can only come from a stored value.
    EXPECT_EQ(settings->getIntegerForKey("MyRobotMoney", 0), 300);

    // Emptied again, so the second 300 must be the work of the hall made through SceneSkipManage.
    settings->setIntegerForKey("MyRobotMoney", 0);
    engine::Scene* back = SceneSkipManage::getInstance()->createHallScene();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getName(), HallScene::kName);
    director()->replaceScene(back);
    step();
    step();
    settle();
    EXPECT_EQ(runningScene(), back);
    EXPECT_NE(hall(), nullptr);
    EXPECT_EQ(settings->getIntegerForKey("MyRobotMoney", 0), 300);
}

TEST_F(HallTest, TheOnlineCountsFollowTheServer) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    parseJsonData* data = parseJsonData::GetInstance();
    // The label shows the server's count times hallVirtulTime, at most hallVirtulMaxNumber. Room 0
    // doubles its count to 20, well below 1000; room 1 is multiplied by 0; room 2 would go far
    // past 50 and stops there.
    data->hallVirtulTime[0] = 2;
    data->hallVirtulMaxNumber[0] = 1000;
    data->hallVirtulTime[1] = 0;  // no multiplier, no one online
    data->hallVirtulTime[2] = 100;
    data->hallVirtulMaxNumber[2] = 50;  // capped
    // Just past one interval of 5 s, so a second request would mean the timer runs too often.
    walk(5.2f);
    EXPECT_EQ(sent(41), 1u) << "one request per interval";
    const std::string suffix = "\xE4\xBA\xBA\xE5\x9C\xA8\xE7\xBA\xBF";  // "人在线"
    EXPECT_EQ(h->onlineLabel(0)->getString(), "20" + suffix);
    EXPECT_EQ(h->onlineLabel(1)->getString(), "0" + suffix);
    EXPECT_EQ(h->onlineLabel(2)->getString(), "50" + suffix);
}

// A room card stacks its title, stars, picture, base score, online count and entry limit: each
// stays clear of the others and inside the card, so the count never lies on the boxes.
TEST_F(HallTest, ARoomCardsPartsStayClearOfEachOtherInsideTheCard) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    walk(5.2f);  // the online counts are filled in
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE("room " + std::to_string(r));
        engine::ImageView* card = h->roomCard(r);
        ASSERT_NE(card, nullptr);
        const engine::Size size = card->getContentSize();
        std::vector<engine::Rect> parts;
        for (engine::Node* part : card->getChildren()) {
            if (!part->isVisible() || dynamic_cast<engine::Armature*>(part)) continue;  // the focus frame
            // The box is in the card's own coordinates, so it can be held against 0 and the card's
            // size directly.
            const engine::Rect box = part->getBoundingBox();
            EXPECT_GE(box.getMinX(), 0.f);
            EXPECT_GE(box.getMinY(), 0.f);
            EXPECT_LE(box.getMaxX(), size.width);
            EXPECT_LE(box.getMaxY(), size.height);
            // Comparing with the parts already seen covers each pair once.
            for (const engine::Rect& other : parts)
                EXPECT_FALSE(box.intersectsRect(other))
                    << "(" << box.getMinX() << ", " << box.getMinY() << ") to (" << box.getMaxX() << ", "
                    << box.getMaxY() << ") overlaps (" << other.getMinX() << ", " << other.getMinY() << ") to ("
                    << other.getMaxX() << ", " << other.getMaxY() << ")";
            parts.push_back(box);
        }
        // Keeps the loop from passing on a card that shows hardly anything.
        EXPECT_GE(parts.size(), 5u) << "title, picture, score, count and limit";
    }
}

struct RoomCase {
    int room;
    int gold;
    bool enters;
};

class HallRoomTest : public HallTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(HallRoomTest, ACardEntersItsTableOrAsksForReliefMoney) {
    const RoomCase c = GetParam();
    // Set before the hall opens, over the 5000 of SetUp.
    RoleControlData::GetInstance()->gold = c.gold;
    // With relief refused, a player who is too poor ends up in the shop, which the second branch
    // checks.
    hallServer_.change([](fakes::HallScript& s) { s.grantRelief = false; });
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    // Calls the button's handler directly with the end of a touch, without the focus or the
    // pointer.
    h->hall_control_model_btn(h->roomCard(c.room), TouchType::ENDED);
    if (c.enters) {
        EXPECT_TRUE(waiting()) << "the may-enter request waits under the overlay";
        ASSERT_TRUE(walkUntil([&] { return sceneNamed(GameSceneNet::kName); }, 5));
        const auto rooms = servers_.logic().framesWithCmd(8);
        ASSERT_EQ(rooms.size(), 1u);
        // The room and its base score are stored for the table, which reads them after the hall
        // has gone.
        EXPECT_EQ(RoleControlData::GetInstance()->roomIndex, c.room);
        EXPECT_EQ(SystemControlData::GetInstance()->baseScore, parseJsonData::GetInstance()->hallLowestScore[c.room]);
        EXPECT_EQ(sent(36), 0u);
    } else {
        EXPECT_FALSE(waiting()) << "too little money shows no overlay";
        walk(0.5f);
        // The money is checked in the hall itself: no may-enter request goes out, only the relief
        // request.
        EXPECT_EQ(sent(26), 0u);
        EXPECT_EQ(sent(36), 1u);
        EXPECT_EQ(openedScreens, std::vector<std::string>{"shop"}) << "refused relief opens the shop";
        EXPECT_NE(h->getChildByTag(HallScene::kRechargeTag), nullptr);
    }
}

// 999 and 19999 are one short of what rooms 0 and 1 ask; the quick-start table below shows 1000
// and 20000 to be enough.
INSTANTIATE_TEST_SUITE_P(Rooms, HallRoomTest,
                         ::testing::Values(RoomCase{0, 5000, true}, RoomCase{1, 20000, true}, RoomCase{2, 200000, true},
                                           RoomCase{0, 999, false}, RoomCase{1, 19999, false},
                                           RoomCase{2, 5000, false}));

TEST_F(HallTest, ARefusedRoomShowsTheToast) {
    // Taken as a copy and handed back whole, so the other settings of the script stay as they are.
    fakes::SessionScript script = servers_.script();
    script.acceptEnterRoom = false;
    servers_.setScript(script);
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    h->hall_control_model_btn(h->roomCard(0), TouchType::ENDED);
    walk(0.5f);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(sceneNamed(HallScene::kName));
    // The overlay must be gone by then too, or the player could not press anything in the hall he
    // stays in.
    EXPECT_EQ(toastText(h), ChineseWord("cannotenterhome"));
}

struct QuickCase {
    int gold;
    int room;  // -1: no room fits
};

class HallQuickStartTest : public HallTest, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(HallQuickStartTest, TheMoneyChoosesTheRoom) {
    const QuickCase c = GetParam();
    RoleControlData::GetInstance()->gold = c.gold;
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    // The handler gets no sender, so it must not use that argument.
    h->hall_quick_start(nullptr, TouchType::ENDED);
    if (c.room >= 0) {
        ASSERT_TRUE(walkUntil([&] { return sceneNamed(GameSceneNet::kName); }, 5));
        EXPECT_EQ(RoleControlData::GetInstance()->roomIndex, c.room);
        EXPECT_EQ(sent(36), 0u);
    } else {
        walk(0.5f);
        // With no room to enter the search ends before the server is asked for one.
        EXPECT_EQ(sent(8), 0u) << "no enter-room request";
        EXPECT_EQ(sent(36), 1u) << "only the relief request";
        EXPECT_FALSE(waiting());
    }
}

// The dearest room the money allows wins: 19999 still means room 0, 20000 moves to room 1, and
// 200000 takes room 2 although it would pay for all three. Below 1000 no room fits.
INSTANTIATE_TEST_SUITE_P(Money, HallQuickStartTest,
                         ::testing::Values(QuickCase{999, -1}, QuickCase{1000, 0}, QuickCase{19999, 0},
                                           QuickCase{20000, 1}, QuickCase{200000, 2}));

TEST_F(HallTest, ARunningGameShowsTheContinueHintOnce) {
    // The server answers the may-enter request with no, which the hall takes as a game still
    // running: it notes the reconnection and shows a hint, and sends no enter-room request.
    hallServer_.change([](fakes::HallScript& s) { s.mayEnter = false; });
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    h->hall_quick_start(nullptr, TouchType::ENDED);
    walk(0.5f);
    EXPECT_TRUE(SystemControlData::GetInstance()->reconnectPending);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(sent(8), 0u);
    EXPECT_EQ(hintCount(h), 1);
}

TEST_F(HallTest, ActivityCardsSitByTheirCount) {
    // The row number is the number of activities, and each row holds the x positions of its cards:
    // one card stands at 780, two at 576 and 966.
    const std::vector<std::vector<float>> cases = {{}, {780}, {576, 966}};
    for (size_t count = 0; count < cases.size(); ++count) {
        SystemControlData* session = SystemControlData::GetInstance();
        session->activityCount = static_cast<int>(count);
        // Activity indexes start at 1 while card positions start at 0; the card's tag is built
        // from the index, hence the + 1 below.
        for (size_t p = 0; p < count; ++p) session->activityInfos[p].index = static_cast<int>(p + 1);
        HallScene* h = openHall();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->widget("Btn_event")->isVisible(), count > 0) << count;
        EXPECT_EQ(h->shownActivityCount, static_cast<int>(count));
        for (size_t p = 0; p < count; ++p) {
            ASSERT_NE(h->activityCard(static_cast<int>(p)), nullptr);
            EXPECT_FLOAT_EQ(h->activityCard(static_cast<int>(p))->getPositionX(), cases[count][p]) << count;
            EXPECT_EQ(h->activityCard(static_cast<int>(p))->getTag(),
                      HallScene::kActivityCardTag + static_cast<int>(p) + 1);
        }
        // The activity list takes the place of the room cards, even when it is empty; the normal
        // button reverses that.
        h->hall_btn_event(nullptr, TouchType::ENDED);
        EXPECT_FALSE(h->roomCard(0)->isVisible());
        if (count) {
            EXPECT_TRUE(h->activityCard(0)->isVisible());
        }
        h->hall_btn_normal(nullptr, TouchType::ENDED);
        EXPECT_TRUE(h->roomCard(0)->isVisible());
    }
}

// The focus marks one widget only: no arrow lies over another widget of the hall's focus list or
// over a shown text, and a focused card's glow is drawn under the card, never over its captions.
TEST_F(HallTest, TheFocusMarksOnlyTheFocusedWidget) {
    SystemControlData* session = SystemControlData::GetInstance();
    // One activity, so the hall has an activity card whose glow can be checked at the end.
    session->activityCount = 1;
    session->activityInfos[0].index = 1;
    // The glows' sheets, as the preloading screen leaves them.
    for (const char* glow : {"normal_BG_l", "event_bg_l"})
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string("vexo_action/") + glow + "/" +
                                                                         glow + "0.plist");
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    auto worldBox = [](const engine::Node* n) {
        const engine::Vec2 a = n->convertToWorldSpace(engine::Vec2(0, 0));
        // Both corners are converted and then sorted, so a node under a mirrored or scaled parent
        // still gives a rectangle with positive sides.
        const engine::Vec2 b =
            n->convertToWorldSpace(engine::Vec2(n->getContentSize().width, n->getContentSize().height));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
        // Strict comparisons: boxes that only share an edge do not overlap.
        return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
               b.getMinY() < a.getMaxY();
    };
    auto checkMarker = [&](engine::Node* focused, const char* what) {
        SCOPED_TRACE(what);
        h->focus.setFocus(focused);
        ASSERT_EQ(h->focus.getFocus(), focused);
        engine::Sprite* arrow = h->focus.getArrow();
        // The arrow hangs on the focused widget as its child, so its world box follows from that
        // widget's place.
        ASSERT_EQ(arrow->getParent(), focused);
        const engine::Rect marker = worldBox(arrow);
        for (engine::Node* other : h->focus.getFocusList()) {
            // Hidden widgets stay in the focus list but cannot be covered.
            if (other == focused || !isShown(other)) continue;
            EXPECT_FALSE(overlaps(marker, worldBox(other))) << "over " << other->getName() << " " << other->getTag();
        }
    };
    for (const char* name : {"Btn_help", "Btn_notice", "Btn_recharge", "Btn_exit", "Btn_normal", "Btn_event"})
        checkMarker(h->widget(name), name);
    for (int r = 0; r < 3; ++r) checkMarker(h->roomCard(r), "room card");

    auto glowUnderCaptions = [&](engine::Node* card) {
        engine::Node* glow = nullptr;
        // The glow is the card's armature child, and it is there only while the card has the
        // focus, so the focus is set before each call.
        for (engine::Node* child : card->getChildren())
            if (dynamic_cast<engine::Armature*>(child)) glow = child;
        ASSERT_NE(glow, nullptr);
        engine::DrawList list;
        director()->drawScene(list);
        // Without this an undrawn glow, with index -1, would count as lying below everything.
        ASSERT_GE(list.indexOf(glow), 0);
        for (engine::Node* child : card->getChildren()) {
            if (child == glow || list.indexOf(child) < 0) continue;
            EXPECT_LT(list.indexOf(glow), list.indexOf(child));
        }
        // The glow comes before its own parent in the drawing order, so it lies behind the card's
        // picture and not only behind the captions.
        EXPECT_LT(list.indexOf(glow), list.indexOf(card));
    };
    h->focus.setFocus(h->roomCard(1));
    glowUnderCaptions(h->roomCard(1));
    // The activity cards have to be shown before one of them can take the focus and be drawn.
    h->hall_btn_event(nullptr, TouchType::ENDED);
    h->focus.setFocus(h->activityCard(0));
    glowUnderCaptions(h->activityCard(0));
}

// Every pop-up opened over the hall (its mask included) is drawn after all three room cards, so
// none of the hall shows through undimmed.
TEST_F(HallTest, PopUpsDrawOverEveryRoomCard) {
    // The GM digit opens its panel only for a GM; without a level that case would find no pop-up.
    RoleControlData::GetInstance()->gmLv = 1;
    struct Case {
        const char* what;
        std::function<void(HallScene*)> open;
    };
    // Goes through the focus and the OK key, the way the remote does, not through the handler.
    auto press = [this](HallScene* h, const char* name) {
        h->focus.setFocus(h->widget(name));
        tapKey(engine::KeyCode::KEY_ENTER);
    };
    const Case cases[] = {
        {"exit hint", [this](HallScene*) { tapKey(engine::KeyCode::KEY_BACK); }},
        {"GM panel", [this](HallScene*) { tapKey(engine::KeyCode::KEY_0); }},
        {"ranking list", [&](HallScene* h) { press(h, "Btn_rank"); }},
        {"help", [&](HallScene* h) { press(h, "Btn_help"); }},
        {"profile", [&](HallScene* h) { press(h, "Btn_seach"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new hall for each case, so the pop-up of the case before is gone with its scene.
        HallScene* h = openHall();
        ASSERT_NE(h, nullptr);
        walk(0.5f);
        h = hall();
        // The visible children before the opening. What is visible afterwards and not in this list
        // belongs to the pop-up, whether it was added or only shown.
        std::vector<const engine::Node*> before;
        for (engine::Node* child : h->getChildren())
            if (child->isVisible()) before.push_back(child);
        c.open(h);
        walk(0.5f);
        std::vector<const engine::Node*> opened;
        for (engine::Node* child : h->getChildren())
            if (child->isVisible() && std::find(before.begin(), before.end(), child) == before.end())
                opened.push_back(child);
        ASSERT_FALSE(opened.empty());
        // Climbs from a drawn node to the root, so the parts of a card or pop-up count as the card
        // or pop-up itself.
        auto within = [](const engine::Node* n, const engine::Node* root) {
            for (; n; n = n->getParent())
                if (n == root) return true;
            return false;
        };
        engine::DrawList list;
        director()->drawScene(list);
        // -1 stands for "not drawn". The last command of any card must come before the first one
        // of the pop-up; the two checks after the loop reject -1, which would make the comparison
        // meaningless.
        long lastCard = -1, firstPopup = -1;
        const auto& commands = list.commands();
        for (size_t i = 0; i < commands.size(); ++i) {
            const engine::Node* n = commands[i].node;
            // Some commands belong to no node and say nothing about the order.
            if (!n) continue;
            for (int r = 0; r < 3; ++r)
                if (within(n, h->roomCard(r))) lastCard = static_cast<long>(i);
            for (const engine::Node* p : opened)
                if (within(n, p) && firstPopup < 0) firstPopup = static_cast<long>(i);
        }
        ASSERT_GE(lastCard, 0);
        ASSERT_GE(firstPopup, 0);
        EXPECT_LT(lastCard, firstPopup);
    }
}

TEST_F(HallTest, ThePopUpQueueShowsItsCodesOneAtATime) {
    qpkConfiguration::getInstance()->sendMoney = 100000;  // the queue's end asks for relief money
    HintOrder* order = HintOrder::GetInstance();
    order->pushPrior(HintOrder::PRIOR_SIGN_IN);
    order->pushPrior(HintOrder::PRIOR_QR_CODE);
    order->pushPrior(999);                               // no pop-up for it: never queued
    order->pushPrior(HintOrder::PRIOR_ACTIVITY_RESULT);  // no result pending: dropped when reached
    order->pushPrior(HintOrder::PRIOR_SIGN_IN);          // queued already
    // Sign-in, QR code and activity result are left of the five pushes: the unknown code and the
    // repeated one were refused. The result code is only dropped later, when its turn comes.
    EXPECT_EQ(order->queued().size(), 3u);
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    // 2.9 s and then 0.2 s lie on either side of the 3 s start.
    walk(2.9f);
    EXPECT_EQ(popupOf<SignIn>(h), nullptr) << "the queue starts 3 s after the hall";
    walk(0.2f);
    SignIn* board = popupOf<SignIn>(h);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(popupOf<TwoDimensionCode>(h), nullptr) << "one at a time";
    // Getting the award sends request 266 but leaves the board open; only the return button closes
    // it and moves the queue on.
    board->onBtnGet(board->getButton(), TouchType::ENDED);
    walk(0.2f);
    EXPECT_EQ(sent(266), 1u);
    board->onBtnReturn(board->getButton(), TouchType::ENDED);
    // Looked up with no frame in between, so the closing itself has to open the next pop-up.
    TwoDimensionCode* code = popupOf<TwoDimensionCode>(h);
    ASSERT_NE(code, nullptr) << "closing the board shows the next at once";
    code->onBtnClose(nullptr, TouchType::ENDED);
    // The relief check must wait until the queue is empty, or it could put the shop over a pop-up.
    EXPECT_EQ(sent(36), 0u);
    walk(0.5f);
    EXPECT_EQ(popupOf<TwoDimensionCode>(h), nullptr);
    EXPECT_TRUE(order->queued().empty()) << "the result code without a result is dropped";
    EXPECT_FALSE(h->popupsRunning);
    EXPECT_EQ(sent(36), 1u) << "the empty queue ends in the relief check";
}

TEST_F(HallTest, TheNoticeBoardIsQueuedOnceWhileUnseen) {
    engine::UserDefault::getInstance()->setIntegerForKey("NoticeCode", 0);
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    // Set as soon as the board is queued, well before it shows after 3 s, so nothing else opens a
    // second one in the meantime.
    EXPECT_TRUE(h->noticeOpen);
    walk(3.1f);
    EXPECT_EQ(openedScreens, std::vector<std::string>{"notice"});
    // Showing the board marks the notices as seen, so the next hall does not queue it again.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("NoticeCode", 0), 1);
}

TEST_F(HallTest, TheActivityAwardOpensTheBoardThroughTheNoticeButton) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    walk(3.1f);  // the empty queue has run
    ASSERT_FALSE(h->popupsRunning);
    engine::UserDefault::getInstance()->setIntegerForKey("NoticeCode", 0);  // newer notices came
    engine::NotificationCenter::getInstance()->postNotification("showActivityAward");
    // The notification is handled during the post, so no frame is needed before this check.
    EXPECT_EQ(openedScreens, std::vector<std::string>{"notice"});
    EXPECT_TRUE(h->noticeOpen);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("NoticeCode", 0), 1) << "the board counts as seen";
    // The open board keeps the notice button from opening a second one.
    h->popupsRunning = false;
    click(h->widget("Btn_notice"));
    engine::NotificationCenter::getInstance()->postNotification("showActivityAward");
    EXPECT_EQ(openedScreens.size(), 1u);
}

TEST_F(HallTest, TheSignInBoardStampsEachDay) {
    // The board is tested without a hall, in a bare scene.
    director()->runWithScene(engine::Scene::create());
    // From nothing signed to a full week. With 2 days, days 1 and 2 are stamped, day 3 carries
    // today's mark and days 4 to 7 are bare; with 7 there is no today left.
    for (unsigned days = 0; days <= 7; ++days) {
        SignIn* board = SignIn::create();
        ASSERT_NE(board, nullptr);
        runningScene()->addChild(board);
        step();  // its key handler joins (and lets the board go) once it runs
        board->setYetSignIn(days);
        for (int day = 1; day <= SignIn::kDays; ++day) {
            engine::Widget* item = board->dayItem(day);
            ASSERT_NE(item, nullptr);
            const bool today = static_cast<int>(days) + 1 == day;
            EXPECT_EQ(item->getChildByTag(SignIn::kTodayMarkTag) != nullptr, today) << days << " day " << day;
            // A stamp and today's mark are both children of the day's item, so an item has
            // children exactly when its day is signed or is today.
            EXPECT_EQ(item->getChildrenCount() > 0, static_cast<int>(days) >= day || today) << days << " day " << day;
        }
        board->removeFromParent();
    }
}

TEST_F(HallTest, TheSignInPressStampsTodayAndGivesTheButtonBackOnce) {
    const struct {
        const char* name;
        const char* stampFile;  // in place of the packaged one; null: the packaged animation
        float ready;            // seconds after the press when the button is back
    } cases[] = {{"the packaged stamp", nullptr, 0.5f},
                 {"a stamp that never ends", R"({"format": "armature", "version": 1, "name": "yqd",
                     "movements": [{"name": "stamp", "duration": 30, "loop": true}]})",
                  SignIn::kStampWaitSeconds}};
    director()->runWithScene(engine::Scene::create());
    // The server's count runs on over both boards, so the expected number grows with each case.
    size_t requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (c.stampFile) {
            // Written under the test's own root, which the search paths name first, so it hides
            // the packaged animation of the same path. The purge below is needed because an
            // earlier lookup may be cached.
            writeResource("vexo_action/yqd/yqd.ExportJson", c.stampFile);
            files->setSearchPaths({resourceRoot(), LL_RESOURCES_DIR});
        }
        files->purgeCachedEntries();
        SignIn* board = SignIn::create();
        ASSERT_NE(board, nullptr);
        runningScene()->addChild(board);
        step();
        // Two days signed: today is day 3, and after the press the glow moves to day 4.
        board->setYetSignIn(2);
        EXPECT_NE(dynamic_cast<engine::Armature*>(board->dayItem(3)->getChildByTag(SignIn::kTodayGlowTag)), nullptr)
            << "today glows";
        board->onBtnGet(board->getButton(), TouchType::ENDED);
        // The second press comes while the stamp runs and must not send a second request.
        board->onBtnGet(board->getButton(), TouchType::ENDED);
        // The checks lie 0.1 s before and 0.1 s after the time the button should return. The
        // looping stamp never reports its end, so there only the waiting limit can give the button
        // back.
        walk(c.ready - 0.1f);
        EXPECT_FALSE(board->getButton()->isTouchEnabled()) << "the stamp is still on its way";
        EXPECT_EQ(board->dayItem(4)->getChildByTag(SignIn::kTodayGlowTag), nullptr);
        walk(0.2f);
        EXPECT_TRUE(board->getButton()->isTouchEnabled());
        EXPECT_NE(dynamic_cast<engine::Armature*>(board->dayItem(4)->getChildByTag(SignIn::kTodayGlowTag)), nullptr)
            << "tomorrow glows";
        EXPECT_EQ(sent(266), ++requests) << "one request per board";
        board->removeFromParent();
        // Puts the packaged files back in front for what follows.
        files->setSearchPaths({});
        files->setDefaultResourceRootPath(LL_RESOURCES_DIR);
    }
}

TEST_F(HallTest, PendingRechargesAreSentInKeyOrderAndClearedOneByOne) {
    // Added as b, a, c, while the records are kept in a sorted map, so the reports go out as a, b,
    // c.
    RechargeFileCache::addRecord("order-b", "shop-2");
    RechargeFileCache::addRecord("order-a", "shop-1");
    RechargeFileCache::addRecord("order-c", "shop-3");
    hallServer_.change([](fakes::HallScript& s) { s.confirmRecharges = false; });
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    walk(3.2f);
    EXPECT_EQ(hallServer_.rechargeOrders(), (std::vector<std::string>{"order-a", "order-b", "order-c"}));
    EXPECT_EQ(RechargeFileCache::getAllRecord().size(), 3u) << "nothing confirmed, nothing removed";
    // Two confirmations clear the two oldest reports.
    for (int i = 0; i < 2; ++i) {
        // The answer sets only success and names no order, so the hall matches answers to reports
        // by the order of sending: the first clears order-a, the second order-b.
        msg::player::STCPlayerRecharge answer;
        answer.set_issucceed(true);
        servers_.logic().sendFrame(51, answer.SerializeAsString());
    }
    walk(0.3f);
    const auto left = RechargeFileCache::getAllRecord();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->first, "order-c");
    // The report for order-c is still waiting for its answer.
    EXPECT_EQ(h->reportsAwaitingAnswer().size(), 1u);
}

TEST_F(HallTest, AHallStartedAgainOnTheSameConnectionSendsNoReportTwice) {
    RechargeFileCache::addRecord("order-a", "shop-1");
    RechargeFileCache::addRecord("order-b", "shop-2");
    hallServer_.change([](fakes::HallScript& s) { s.confirmRecharges = false; });
    const auto answer = [this](bool succeeded) {
        msg::player::STCPlayerRecharge made;
        made.set_issucceed(succeeded);
        servers_.logic().sendFrame(51, made.SerializeAsString());
    };
    ASSERT_NE(openHall(), nullptr);
    walk(3.2f);
    ASSERT_EQ(hallServer_.rechargeOrders(), (std::vector<std::string>{"order-a", "order-b"}));
    // A refusal takes order-a off the list of awaited answers but keeps its record, so it is due
    // to be sent again; order-b is still awaited and must not be.
    answer(false);  // the server refuses the first report; the second one's answer is still due
    walk(0.3f);
    // Back in the hall (from a table) on the same connection: only the refused record goes out.
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    walk(3.2f);
    EXPECT_EQ(hallServer_.rechargeOrders(), (std::vector<std::string>{"order-a", "order-b", "order-a"}));
    // The new hall knows of order-b, which the old one sent: the list has to outlive the scene as
    // long as the connection lasts. The order in it is the order in which answers will come.
    EXPECT_EQ(h->reportsAwaitingAnswer(), (std::deque<std::string>{"order-b", "order-a"}));
    // The answer due for the second report confirms that report, not the refused one.
    answer(true);
    walk(0.3f);
    // Had the list been started afresh, this answer would have cleared order-a and lost a recharge
    // the server had refused.
    EXPECT_EQ(RechargeFileCache::getAllRecord(), (std::map<std::string, std::string>{{"order-a", "shop-1"}}));
}

TEST_F(HallTest, UnconfirmedRechargesAreSentAgainAfterReconnecting) {
    RechargeFileCache::addRecord("order-a", "shop-1");
    hallServer_.change([](fakes::HallScript& s) { s.confirmRecharges = false; });
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    walk(3.2f);
    ASSERT_EQ(hallServer_.rechargeOrders().size(), 1u);
    // The answer to the first report can no longer come on this connection, so the record becomes
    // free to be sent again on the next one.
    servers_.logic().closeConnection();
    ASSERT_TRUE(walkUntil([&] { return h->getChildByTag(HallScene::kOfflineHintTag) != nullptr; }, 3));
    EXPECT_EQ(RechargeFileCache::getAllRecord().size(), 1u) << "kept over the loss";
    // Changed before the reconnection starts, so the repeated report is confirmed.
    hallServer_.change([](fakes::HallScript& s) { s.confirmRecharges = true; });
    h->loadingOnline();
    ASSERT_TRUE(walkUntil([&] { return servers_.logic().framesWithCmd(30).size() == 1; }, 5));
    EXPECT_EQ(h->getChildByTag(HallScene::kOfflineHintTag), nullptr);
    // The same order goes out twice, once for each connection.
    EXPECT_EQ(hallServer_.rechargeOrders(), (std::vector<std::string>{"order-a", "order-a"}));
    // The confirmation arrives some frames after the login, so the test walks until the record is
    // gone.
    EXPECT_TRUE(walkUntil([] { return RechargeFileCache::getAllRecord().empty(); }, 2));
    EXPECT_EQ(h->reconnectOverlay, nullptr);
}

TEST_F(HallTest, TheReconnectionLoopGivesUpAfterFiveTries) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    servers_.logic().closeConnection();
    ASSERT_TRUE(walkUntil([&] { return h->getChildByTag(HallScene::kOfflineHintTag) != nullptr; }, 3));
    walk(0.5f);
    // The hint is already up when the further half second passes; the loss must not stack a second
    // one on it.
    EXPECT_EQ(hintCount(h), 1) << "a second loss notice adds nothing";
    parseJsonData::GetInstance()->serverAddress = "127.0.0.1:1";  // no login server there
    h->loadingOnline();
    EXPECT_NE(h->reconnectOverlay, nullptr);
    // One try a second: four have failed after 4.5 s, and the fifth falls into the next 0.6 s, at
    // 5.1 s in all.
    walk(4.5f);
    EXPECT_NE(h->reconnectOverlay, nullptr) << "four failed tries";
    EXPECT_EQ(h->reconnectTicks, 4);
    walk(0.6f);
    EXPECT_EQ(h->reconnectOverlay, nullptr) << "the fifth gives up";
    // The timer has to go with the overlay, or the tries would go on behind the toast.
    EXPECT_FALSE(h->isScheduled("checkLine"));
    EXPECT_EQ(toastText(h), ChineseWord("checknet"));
}

// Each reconnection decides on a fresh version check: one that failed before says nothing about
// the server now, and only a forced update (this version may not play on) refuses.
TEST_F(HallTest, TheReconnectionDecidesOnAFreshVersionCheck) {
    const std::string version = fakes::FakeDownloadServer::pathOf("version.html");
    qpkUpgrade* panel = qpkUpgrade::getInstance();
    download_.failWith(version, 500);
    bool checked = false;
    panel->checkVersionState([&checked](int) { checked = true; });
    // Steps through stepWhileChecking, since the check answers from a worker and plain frames
    // could run out before it reports.
    ASSERT_TRUE(lobbyTest::walkFrames([this] { stepWhileChecking(); }, [&checked] { return checked; }, 12));
    ASSERT_EQ(panel->getVersionState(), VERSION_MISSING) << "a check that failed";

    // The file is sound again, but the panel still remembers the failed check; a loop that trusted
    // this memory would refuse to log in.
    download_.serve(version, qpkUpgrade::kRunningVersion);
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    servers_.logic().closeConnection();
    frames_.resync();
    ASSERT_TRUE(walkUntil([&] { return h->getChildByTag(HallScene::kOfflineHintTag) != nullptr; }, 3));
    h->loadingOnline();
    ASSERT_TRUE(lobbyTest::walkFrames([this] { stepWhileChecking(); }, [&] { return sent(30) == 1; }, 5))
        << "the server is sound again: the hall logs in again";
    EXPECT_FALSE(sceneNamed(RegistLayer::versionHintSceneName));
    EXPECT_EQ(servers_.login().framesWithCmd(40961).size(), 1u);

    // A version the running one may not play on with, unlike the failed check above.
    download_.serve(version, "1.2.0");
    servers_.logic().closeConnection();
    frames_.resync();
    ASSERT_TRUE(walkUntil([&] { return h->getChildByTag(HallScene::kOfflineHintTag) != nullptr; }, 3));
    h->loadingOnline();
    EXPECT_TRUE(lobbyTest::walkFrames([this] { stepWhileChecking(); },
                                      [&] { return sceneNamed(RegistLayer::versionHintSceneName); }, 5))
        << "a forced update ends the loop in the out-of-service hint";
    // The count is still that of the first reconnection: the version is decided before the login
    // server is asked.
    EXPECT_EQ(servers_.login().framesWithCmd(40961).size(), 1u) << "no login for this version";
}

TEST_F(HallTest, TheBannerScrollsEachNoticeOnceThroughItsWindow) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    walk(3.1f);
    auto* banner = dynamic_cast<RollNotice*>(h->getChildByTag(HallScene::kRollNoticeTag));
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->background()->isVisible()) << "an empty queue shows no banner";
    // The parts of one notice are joined into a single line, here "first notice"; the second push
    // is a notice of its own and waits.
    ASSERT_TRUE(hallServer_.pushRollNotice({"first", " notice"}));
    ASSERT_TRUE(hallServer_.pushRollNotice({"second"}));
    // The banner is ready while it has nothing to scroll, so not ready means a notice is running.
    ASSERT_TRUE(walkUntil([&] { return !banner->isReady(); }, 1));
    EXPECT_TRUE(banner->background()->isVisible());
    EXPECT_EQ(banner->textLine()->getString(), "first notice");
    const float window = banner->background()->getContentSize().width;
    // The line's position is counted from the window's left edge, so an x equal to the window's
    // width places it just outside on the right.
    EXPECT_FLOAT_EQ(banner->textLine()->getPositionX(), window) << "it starts at the window's right edge";
    ASSERT_TRUE(walkUntil([&] { return banner->textLine()->getString() == "second"; }, 10));
    EXPECT_TRUE(banner->background()->isVisible()) << "it stays up while notices follow";
    // The banner is ready again only after the last notice has left, and then hides its
    // background.
    ASSERT_TRUE(walkUntil([&] { return banner->isReady(); }, 10));
    EXPECT_FALSE(banner->background()->isVisible());
    EXPECT_EQ(SystemControlData::GetInstance()->rollNoticeCount(), 0u);
    walk(1);
    EXPECT_TRUE(banner->isReady()) << "each notice runs once";
}

TEST_F(HallTest, TheSinglePlayerButtonOpensItsTableAndTheTableComesBack) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    // A weak token, which tells whether the hall still lives without touching the hall; h itself
    // must not be used after the scene has changed.
    const auto alive = h->hintOwnerToken();
    h->hall_DanJi(nullptr, TouchType::ENDED);
    ASSERT_TRUE(walkUntil([&] { return sceneNamed("SingleTable"); }, 5));
    // A few more frames, since the old scene is let go only after the new one has taken over.
    walk(0.1f);
    EXPECT_TRUE(alive.expired()) << "the hall goes with its scene";
    // -1 stands for no online room, which sets the single-player table apart from rooms 0 to 2.
    EXPECT_EQ(RoleControlData::GetInstance()->roomIndex, -1);
    EXPECT_EQ(RoleControlData::GetInstance()->activityIndex, 0);
    SceneSkipManage::getInstance()->replaceScene(HallScene::createScene());
    ASSERT_TRUE(walkUntil([&] { return sceneNamed(HallScene::kName); }, 5));
    EXPECT_NE(hall(), nullptr);
    walk(0.1f);
}

TEST_F(HallTest, BackFromAnActivityTableReentersItOnce) {
    RoleControlData::GetInstance()->lastActivityRoom = 5;
    // Unseen notices would normally be queued at once. The queue stays empty here because going
    // back to the activity comes first.
    engine::UserDefault::getInstance()->setIntegerForKey("NoticeCode", 0);
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->activityReturnPending);
    EXPECT_TRUE(HintOrder::GetInstance()->queued().empty()) << "the notice board waits";
    // Nothing may be sent in the first 1.9 s; by 3.9 s exactly one request has gone out.
    walk(1.9f);
    EXPECT_EQ(sent(161), 0u);
    walk(2.0f);
    const auto entries = servers_.logic().framesWithCmd(161);
    ASSERT_EQ(entries.size(), 1u);
    msg::world::CTSEnterActivity asked;
    ASSERT_TRUE(asked.ParseFromString(entries[0].payload));
    // The request names the activity the player came from, taken from lastActivityRoom.
    EXPECT_EQ(asked.index(), 5);
    EXPECT_FALSE(waiting()) << "no overlay on the way back";
}

TEST_F(HallTest, TheLotteryOpensOrShowsItsToast) {
    // Refused first, accepted second: openedScreens is never emptied in between, so it holds 0 and
    // then 1 entry.
    for (const bool accept : {false, true}) {
        hallServer_.change([accept](fakes::HallScript& s) { s.acceptLottery = accept; });
        HallScreens::get().lottery = [this](HallScene*) { return opened("lottery"); };
        HallScene* h = openHall();
        ASSERT_NE(h, nullptr);
        QPKClient::GetInstance()->Client_CallMethod_SendCanEnterLottery();
        walk(0.3f);
        EXPECT_EQ(openedScreens.size(), accept ? 1u : 0u);
        EXPECT_EQ(toastText(h), accept ? "" : ChineseWord("bunengchoujiang"));
    }
}

// The hall's feature buttons with the screens they really open.
class HallButtonTest : public HallTest {
protected:
    void SetUp() override {
        HallTest::SetUp();
        // The base SetUp has just put its stubs in, so the saved real openers have to be restored
        // after it.
        HallScreens::get() = savedScreens_;
    }
    template <class Screen>
    static Screen* screenOn(HallScene* h) {
        return engine::testing::childOfType<Screen>(h);
    }
};

TEST_F(HallButtonTest, EachFeatureButtonOpensItsScreenOnceAndBackClosesIt) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    walk(3.2f);  // the hall's own start has run
    const struct {
        const char* button;
        // Looks for the screen by its type each time, so the same call tells that it opened and,
        // later, that it closed.
        std::function<engine::Node*()> shown;
        int tag;  // -1: found by its type only
    } cases[] = {{"Btn_help", [h] { return screenOn<GameHelp>(h); }, GameHelp::kTag},
                 {"Btn_notice", [h] { return screenOn<GameNotice>(h); }, -1},
                 {"Btn_recharge", [h] { return screenOn<GameShop>(h); }, GameShop::kTag},
                 {"Btn_rank", [h] { return screenOn<RankingListLayer>(h); }, RankingListLayer::kTag}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        click(h->widget(c.button));
        engine::Node* screen = c.shown();
        ASSERT_NE(screen, nullptr);
        if (c.tag >= 0) {
            EXPECT_EQ(h->getChildByTag(c.tag), screen);
        }
        // The button still takes the press while its screen is open, so it is the hall that must
        // refuse a second one.
        click(h->widget(c.button));  // pressed again while it is open
        size_t open = 0;
        const engine::Node& first = *screen;
        for (engine::Node* child : h->getChildren()) {
            const engine::Node& other = *child;
            // typeid on a reference gives the real class of the node, so only screens of exactly
            // this class are counted, not derived ones.
            open += typeid(other) == typeid(first);
        }
        EXPECT_EQ(open, 1u) << "one at a time";
        walk(0.3f);  // its opening animation
        tapKey(engine::KeyCode::KEY_BACK);
        walk(0.5f);
        EXPECT_EQ(c.shown(), nullptr) << "BACK closes it";
    }
    // Closing the notice board has to clear this flag; left set, it would block the notice button
    // for the rest of the hall's life.
    EXPECT_FALSE(h->noticeOpen);
}

class HallHeadTest : public HallTest {
protected:
    HallScene* openPanel() {
        RoleControlData* role = RoleControlData::GetInstance();
        role->headIcon = 1;
        // No portrait is bought at the start. Set before openHall, so the panel is built from it.
        role->headUnlocked.fill(0);
        HallScene* h = openHall();
        if (!h) return nullptr;
        h->hall_head_btn(nullptr, TouchType::ENDED);
        return h;
    }
    // The slot showing head index h on the current page.
    engine::Widget* slotOf(HallScene* h, int head) const {
        // The slots are reused from page to page and their tags change with the head they show, so
        // a head is found by its tag and not by its slot. Null means that the head is not on the
        // current page.
        for (int s = 0; s < HallScene::kHeadsPerPage; ++s)
            if (h->headSlot(s) && h->headSlot(s)->getTag() == HallScene::kHeadSlotTag + head) return h->headSlot(s);
        return nullptr;
    }
    void pick(HallScene* h, int head) { h->hall_control_head(slotOf(h, head), TouchType::ENDED); }
};

TEST_F(HallHeadTest, BackLeavesThePortraitAndSendsNothing) {
    HallScene* h = openPanel();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->widget("Panel_head")->isVisible());
    // The panel takes the place of the room cards and the quick start, which come back when it
    // closes.
    EXPECT_FALSE(h->widget("Btn_quick_start")->isVisible());
    EXPECT_FALSE(h->roomCard(0)->isVisible());
    walk(0.1f);
    tapKey(engine::KeyCode::KEY_BACK);
    walk(0.2f);
    EXPECT_FALSE(h->widget("Panel_head")->isVisible());
    EXPECT_TRUE(h->roomCard(0)->isVisible());
    EXPECT_EQ(RoleControlData::GetInstance()->headIcon, 1);
    // Request 5 tells the server of a new portrait; leaving without a pick must not send it.
    EXPECT_EQ(sent(5), 0u);
}

TEST_F(HallHeadTest, PickingAnUnlockedPortraitAppliesIt) {
    HallScene* h = openPanel();
    ASSERT_NE(h, nullptr);
    // Head 2 can be picked although headUnlocked is all 0, so not each portrait has to be bought;
    // head 4 in the next test has to be.
    pick(h, 2);
    walk(0.2f);
    EXPECT_EQ(sent(5), 1u);
    EXPECT_EQ(RoleControlData::GetInstance()->headIcon, 2);
    EXPECT_EQ(h->currentHead, 2);
    EXPECT_FALSE(h->widget("Panel_head")->isVisible());
    EXPECT_EQ(h->focus.getFocus(), h->widget("Btn_change_head")) << "back on the button that opened the panel";
    // Opened again, because the mark of the current portrait can only be seen in the panel.
    h->hall_head_btn(nullptr, TouchType::ENDED);
    EXPECT_TRUE(engine::Helper::seekWidgetByName(slotOf(h, 2), "Image_head_current")->isVisible())
        << "the current mark moved";
    EXPECT_FALSE(engine::Helper::seekWidgetByName(slotOf(h, 1), "Image_head_current")->isVisible());
}

TEST_F(HallHeadTest, ALockedPortraitCostsMoneyOrOpensTheShopOnce) {
    RoleControlData::GetInstance()->gold = 1000;
    HallScene* h = openPanel();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(engine::Helper::seekWidgetByName(slotOf(h, 4), "Image_head_gray")->isVisible());
    pick(h, 4);
    // The second pick comes while the shop is open and must not open another.
    pick(h, 4);
    walk(0.2f);
    EXPECT_EQ(openedScreens, std::vector<std::string>{"shop"});
    // Request 145 buys the portrait; with 1000 gold it is not enough, so the server is not even
    // asked.
    EXPECT_EQ(sent(145), 0u);
    RoleControlData::GetInstance()->gold = 60000;
    // The shop stub stays in the hall under this tag, so it is removed by hand before the pick
    // that has the money.
    h->removeChildByTag(HallScene::kRechargeTag);
    pick(h, 4);
    // One pick makes a chain: 145 asks for the unlock, the answer marks head 4 as bought and sends
    // 144, and the portrait is then applied with request 5.
    ASSERT_TRUE(walkUntil([&] { return sent(144) == 1; }, 2)) << "the unlock answer announces the portrait";
    walk(0.1f);
    EXPECT_EQ(sent(145), 1u);
    EXPECT_EQ(RoleControlData::GetInstance()->headUnlocked[4], 1);
    EXPECT_EQ(RoleControlData::GetInstance()->headIcon, 4) << "and the pick is applied";
    EXPECT_EQ(sent(5), 1u);
}

TEST_F(HallHeadTest, PagesRunToTheLastHead) {
    HallScene* h = openPanel();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(labelText("Image_page_2"), "2") << "16 heads, two pages";
    h->hallnextPage(nullptr, TouchType::ENDED);
    EXPECT_EQ(labelText("Image_page_1"), "2");
    // Head 15 is the last of the 16, counted from 0, so it has to be on the second page.
    EXPECT_NE(slotOf(h, 15), nullptr);
    h->hallnextPage(nullptr, TouchType::ENDED);
    EXPECT_EQ(h->headPage, 2) << "no empty page after the last";
    h->hallbackPage(nullptr, TouchType::ENDED);
    h->hallbackPage(nullptr, TouchType::ENDED);
    // Two steps back from page 2 end on page 1: pages count from 1 and stop there.
    EXPECT_EQ(h->headPage, 1);
}

}  // namespace
