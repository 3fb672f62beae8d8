// The hall against the scripted logic server, on the stepped frame clock: the player panel, the
// rooms and quick start, the activity cards, the pop-up queue with the sign-in board, the pending
// recharge reports, the notice banner and the reconnection loop.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ChineseWord.h"
#include "FakeDownloadServer.h"
#include "FakeHallServer.h"
#include "FakeSessionServers.h"
#include "GameSceneNet.h"
#include "GameTest.h"
#include "HallPopups.h"
#include "HallScene.h"
#include "HallScreens.h"
#include "HintLayer.h"
#include "HintOrder.h"
#include "QPKClient.h"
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
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "player/PlayerCommand.pb.h"
#include "qpkConfiguration.h"
#include "qpkUpgrade.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"

namespace {

using TouchType = engine::Widget::TouchEventType;

class HallTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        ReceiveMessagePool::GetInstance()->takeAll();
        QPKClient::GetInstance()->Disconnect();
        SceneSkipManage::getInstance()->cancelPending();
        HintOrder::GetInstance()->clearPrior();
        savedScreens_ = HallScreens::get();
        HallScreens& screens = HallScreens::get();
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
        for (int r = 0; r < parseJsonData::hallCapacity; ++r) data->hallVirtulMin[r] = data->hallVirtulMax[r] = 0;
        qpkConfiguration* config = qpkConfiguration::getInstance();
        config->updateOnlineTime = 5;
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
        engine::UserDefault::getInstance()->setIntegerForKey("NoticeCode", 1);
        parseJsonData::GetInstance()->serverAddress = servers_.loginAddress();
        download_.serve(fakes::FakeDownloadServer::pathOf("version.html"), qpkUpgrade::kRunningVersion);
        setDownloadServerAddress(download_.baseAddress());
        ASSERT_EQ(QPKClient::GetInstance()->setHost(servers_.logic().address()), 1);
    }
    void TearDown() override {
        lobbyTest::closeSession();
        HintOrder::GetInstance()->clearPrior();
        GameTest::TearDown();
        HallScreens::get() = savedScreens_;
    }

    engine::Node* opened(const std::string& screen) {
        openedScreens.push_back(screen);
        return engine::Node::create();
    }

    // Lets both servers answer what the last frame sent and the client queue the answers, so the
    // frame clock alone decides every time-out.
    void settle() { frames_.settle(); }
    bool walkUntil(const std::function<bool()>& arrived, float seconds) {
        return lobbyTest::walkFrames(
            [this] {
                step();
                settle();
            },
            arrived, seconds);
    }
    void walk(float seconds) {
        walkUntil([] { return false; }, seconds);
    }
    HallScene* openHall() {
        if (runningScene())
            director()->replaceScene(HallScene::createScene());
        else
            director()->runWithScene(HallScene::createScene());
        step();
        step();
        settle();
        return hall();
    }
    HallScene* hall() const { return engine::testing::childOfType<HallScene>(runningScene()); }
    size_t sent(int cmd) { return servers_.logic().framesWithCmd(cmd).size(); }
    bool waiting() const { return runningScene() && runningScene()->getChildByTag(Wait::waitTag) != nullptr; }
    bool sceneNamed(const char* name) const {
        return runningScene() && runningScene()->getName() == name && !director()->isRunningSceneTransition();
    }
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
            text.clear();
            for (engine::Node* line : child->getChildren())
                if (auto* t = dynamic_cast<TextMixtureColor*>(line)) text = t->getString();
        }
        return text;
    }
    template <class Popup>
    Popup* popupOf(HallScene* h) const {
        return engine::testing::childOfType<Popup>(h);
    }

    fakes::FakeDownloadServer download_;
    fakes::FakeSessionServers servers_;
    fakes::FakeHallServer hallServer_{servers_.logic()};
    lobbyTest::ServerFrames frames_{&servers_.login(), &servers_.logic()};
    HallScreens savedScreens_;
    std::vector<std::string> openedScreens;
};

TEST(HallText, MoneyGroupsOfThree) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1:000"}, {1005000, "1:005:000"}, {1234567, "1:234:567"}, {-1500, "-1:500"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(HallScene::intToString(n), text) << n;
}

TEST(HallText, HeadPagesAreTheCeiling) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {50, 7}};
    for (const auto& [heads, pages] : cases) EXPECT_EQ(HallScene::headPageCount(heads), pages) << heads;
}

TEST_F(HallTest, ThePlayerPanelShowsTheStores) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(labelText("Label_name"), "Player One");
    EXPECT_EQ(labelText("Atlas_money"), "5:000");
    EXPECT_EQ(labelText("Atl_game_number"), "9");
    EXPECT_EQ(labelText("Atl_win_number"), "7");
    EXPECT_FALSE(h->widget("Image_gm")->isVisible()) << "no GM level, no GM mark";
    EXPECT_FALSE(h->widget("Image_gm")->isTouchEnabled());
    EXPECT_FALSE(h->widget("Btn_event")->isVisible()) << "no activity, no activity list";
    for (int r = 0; r < 3; ++r) {
        ASSERT_NE(h->roomCard(r), nullptr);
        EXPECT_FLOAT_EQ(h->roomCard(r)->getPositionX(), 500.0f + 280 * r);
        EXPECT_EQ(h->roomCard(r)->getTag(), HallScene::kRoomCardTag + r);
    }
    // A money push rewrites the money.
    ASSERT_TRUE(hallServer_.pushMoney(1234567));
    EXPECT_TRUE(walkUntil([&] { return labelText("Atlas_money") == "1:234:567"; }, 1));
}

TEST_F(HallTest, TheOnlineCountsFollowTheServer) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    parseJsonData* data = parseJsonData::GetInstance();
    data->hallVirtulTime[0] = 2;
    data->hallVirtulMaxNumber[0] = 1000;
    data->hallVirtulTime[1] = 0;  // no multiplier, no one online
    data->hallVirtulTime[2] = 100;
    data->hallVirtulMaxNumber[2] = 50;  // capped
    walk(5.2f);
    EXPECT_EQ(sent(41), 1u) << "one request per interval";
    const std::string suffix = "\xE4\xBA\xBA\xE5\x9C\xA8\xE7\xBA\xBF";  // "人在线"
    EXPECT_EQ(h->onlineLabel(0)->getString(), "20" + suffix);
    EXPECT_EQ(h->onlineLabel(1)->getString(), "0" + suffix);
    EXPECT_EQ(h->onlineLabel(2)->getString(), "50" + suffix);
}

struct RoomCase {
    int room;
    int gold;
    bool enters;
};

class HallRoomTest : public HallTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(HallRoomTest, ACardEntersItsTableOrAsksForReliefMoney) {
    const RoomCase c = GetParam();
    RoleControlData::GetInstance()->gold = c.gold;
    hallServer_.change([](fakes::HallScript& s) { s.grantRelief = false; });
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    h->hall_control_model_btn(h->roomCard(c.room), TouchType::ENDED);
    if (c.enters) {
        EXPECT_TRUE(waiting()) << "the may-enter request waits under the overlay";
        ASSERT_TRUE(walkUntil([&] { return sceneNamed(GameSceneNet::kName); }, 5));
        const auto rooms = servers_.logic().framesWithCmd(8);
        ASSERT_EQ(rooms.size(), 1u);
        EXPECT_EQ(RoleControlData::GetInstance()->roomIndex, c.room);
        EXPECT_EQ(SystemControlData::GetInstance()->baseScore, parseJsonData::GetInstance()->hallLowestScore[c.room]);
        EXPECT_EQ(sent(36), 0u);
    } else {
        EXPECT_FALSE(waiting()) << "too little money shows no overlay";
        walk(0.5f);
        EXPECT_EQ(sent(26), 0u);
        EXPECT_EQ(sent(36), 1u);
        EXPECT_EQ(openedScreens, std::vector<std::string>{"shop"}) << "refused relief opens the shop";
        EXPECT_NE(h->getChildByTag(HallScene::kRechargeTag), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, HallRoomTest,
                         ::testing::Values(RoomCase{0, 5000, true}, RoomCase{1, 20000, true}, RoomCase{2, 200000, true},
                                           RoomCase{0, 999, false}, RoomCase{1, 19999, false},
                                           RoomCase{2, 5000, false}));

TEST_F(HallTest, ARefusedRoomShowsTheToast) {
    fakes::SessionScript script = servers_.script();
    script.acceptEnterRoom = false;
    servers_.setScript(script);
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    h->hall_control_model_btn(h->roomCard(0), TouchType::ENDED);
    walk(0.5f);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(sceneNamed(HallScene::kName));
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
    h->hall_quick_start(nullptr, TouchType::ENDED);
    if (c.room >= 0) {
        ASSERT_TRUE(walkUntil([&] { return sceneNamed(GameSceneNet::kName); }, 5));
        EXPECT_EQ(RoleControlData::GetInstance()->roomIndex, c.room);
        EXPECT_EQ(sent(36), 0u);
    } else {
        walk(0.5f);
        EXPECT_EQ(sent(8), 0u) << "no enter-room request";
        EXPECT_EQ(sent(36), 1u) << "only the relief request";
        EXPECT_FALSE(waiting());
    }
}

INSTANTIATE_TEST_SUITE_P(Money, HallQuickStartTest,
                         ::testing::Values(QuickCase{999, -1}, QuickCase{1000, 0}, QuickCase{19999, 0},
                                           QuickCase{20000, 1}, QuickCase{200000, 2}));

TEST_F(HallTest, ARunningGameShowsTheContinueHintOnce) {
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
    const std::vector<std::vector<float>> cases = {{}, {780}, {576, 966}};
    for (size_t count = 0; count < cases.size(); ++count) {
        SystemControlData* session = SystemControlData::GetInstance();
        session->activityCount = static_cast<int>(count);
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
        h->hall_btn_event(nullptr, TouchType::ENDED);
        EXPECT_FALSE(h->roomCard(0)->isVisible());
        if (count) {
            EXPECT_TRUE(h->activityCard(0)->isVisible());
        }
        h->hall_btn_normal(nullptr, TouchType::ENDED);
        EXPECT_TRUE(h->roomCard(0)->isVisible());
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
    EXPECT_EQ(order->queued().size(), 3u);
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    walk(2.9f);
    EXPECT_EQ(popupOf<SignIn>(h), nullptr) << "the queue starts 3 s after the hall";
    walk(0.2f);
    SignIn* board = popupOf<SignIn>(h);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(popupOf<TwoDimensionCode>(h), nullptr) << "one at a time";
    board->onBtnGet(board->getButton(), TouchType::ENDED);
    walk(0.2f);
    EXPECT_EQ(sent(266), 1u);
    board->onBtnReturn(board->getButton(), TouchType::ENDED);
    TwoDimensionCode* code = popupOf<TwoDimensionCode>(h);
    ASSERT_NE(code, nullptr) << "closing the board shows the next at once";
    code->onBtnClose(nullptr, TouchType::ENDED);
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
    EXPECT_TRUE(h->noticeOpen);
    walk(3.1f);
    EXPECT_EQ(openedScreens, std::vector<std::string>{"notice"});
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("NoticeCode", 0), 1);
}

TEST_F(HallTest, TheSignInBoardStampsEachDay) {
    director()->runWithScene(engine::Scene::create());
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
            EXPECT_EQ(item->getChildrenCount() > 0, static_cast<int>(days) >= day || today) << days << " day " << day;
        }
        board->removeFromParent();
    }
}

TEST_F(HallTest, PendingRechargesAreSentInKeyOrderAndClearedOneByOne) {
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
        msg::player::STCPlayerRecharge answer;
        answer.set_issucceed(true);
        servers_.logic().sendFrame(51, answer.SerializeAsString());
    }
    walk(0.3f);
    const auto left = RechargeFileCache::getAllRecord();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->first, "order-c");
    EXPECT_EQ(h->reportsAwaitingAnswer().size(), 1u);
}

TEST_F(HallTest, UnconfirmedRechargesAreSentAgainAfterReconnecting) {
    RechargeFileCache::addRecord("order-a", "shop-1");
    hallServer_.change([](fakes::HallScript& s) { s.confirmRecharges = false; });
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    walk(3.2f);
    ASSERT_EQ(hallServer_.rechargeOrders().size(), 1u);
    servers_.logic().closeConnection();
    ASSERT_TRUE(walkUntil([&] { return h->getChildByTag(HallScene::kOfflineHintTag) != nullptr; }, 3));
    EXPECT_EQ(RechargeFileCache::getAllRecord().size(), 1u) << "kept over the loss";
    hallServer_.change([](fakes::HallScript& s) { s.confirmRecharges = true; });
    h->loadingOnline();
    ASSERT_TRUE(walkUntil([&] { return servers_.logic().framesWithCmd(30).size() == 1; }, 5));
    EXPECT_EQ(h->getChildByTag(HallScene::kOfflineHintTag), nullptr);
    EXPECT_EQ(hallServer_.rechargeOrders(), (std::vector<std::string>{"order-a", "order-a"}));
    EXPECT_TRUE(walkUntil([] { return RechargeFileCache::getAllRecord().empty(); }, 2));
    EXPECT_EQ(h->reconnectOverlay, nullptr);
}

TEST_F(HallTest, TheReconnectionLoopGivesUpAfterFiveTries) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    servers_.logic().closeConnection();
    ASSERT_TRUE(walkUntil([&] { return h->getChildByTag(HallScene::kOfflineHintTag) != nullptr; }, 3));
    walk(0.5f);
    EXPECT_EQ(hintCount(h), 1) << "a second loss notice adds nothing";
    parseJsonData::GetInstance()->serverAddress = "127.0.0.1:1";  // no login server there
    h->loadingOnline();
    EXPECT_NE(h->reconnectOverlay, nullptr);
    walk(4.5f);
    EXPECT_NE(h->reconnectOverlay, nullptr) << "four failed tries";
    EXPECT_EQ(h->reconnectTicks, 4);
    walk(0.6f);
    EXPECT_EQ(h->reconnectOverlay, nullptr) << "the fifth gives up";
    EXPECT_FALSE(h->isScheduled("checkLine"));
    EXPECT_EQ(toastText(h), ChineseWord("checknet"));
}

TEST_F(HallTest, TheBannerScrollsEachNoticeOnceThroughItsWindow) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    walk(3.1f);
    auto* banner = dynamic_cast<RollNotice*>(h->getChildByTag(HallScene::kRollNoticeTag));
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->background()->isVisible()) << "an empty queue shows no banner";
    ASSERT_TRUE(hallServer_.pushRollNotice({"first", " notice"}));
    ASSERT_TRUE(hallServer_.pushRollNotice({"second"}));
    ASSERT_TRUE(walkUntil([&] { return !banner->isReady(); }, 1));
    EXPECT_TRUE(banner->background()->isVisible());
    EXPECT_EQ(banner->textLine()->getString(), "first notice");
    const float window = banner->background()->getContentSize().width;
    EXPECT_FLOAT_EQ(banner->textLine()->getPositionX(), window) << "it starts at the window's right edge";
    ASSERT_TRUE(walkUntil([&] { return banner->textLine()->getString() == "second"; }, 10));
    EXPECT_TRUE(banner->background()->isVisible()) << "it stays up while notices follow";
    ASSERT_TRUE(walkUntil([&] { return banner->isReady(); }, 10));
    EXPECT_FALSE(banner->background()->isVisible());
    EXPECT_EQ(SystemControlData::GetInstance()->rollNoticeCount(), 0u);
    walk(1);
    EXPECT_TRUE(banner->isReady()) << "each notice runs once";
}

TEST_F(HallTest, TheSinglePlayerButtonOpensItsTableAndTheTableComesBack) {
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    const auto alive = h->hintOwnerToken();
    h->hall_DanJi(nullptr, TouchType::ENDED);
    ASSERT_TRUE(walkUntil([&] { return sceneNamed("SingleTable"); }, 5));
    walk(0.1f);
    EXPECT_TRUE(alive.expired()) << "the hall goes with its scene";
    EXPECT_EQ(RoleControlData::GetInstance()->roomIndex, -1);
    EXPECT_EQ(RoleControlData::GetInstance()->activityIndex, 0);
    SceneSkipManage::getInstance()->replaceScene(HallScene::createScene());
    ASSERT_TRUE(walkUntil([&] { return sceneNamed(HallScene::kName); }, 5));
    EXPECT_NE(hall(), nullptr);
    walk(0.1f);
}

TEST_F(HallTest, BackFromAnActivityTableReentersItOnce) {
    RoleControlData::GetInstance()->lastActivityRoom = 5;
    engine::UserDefault::getInstance()->setIntegerForKey("NoticeCode", 0);
    HallScene* h = openHall();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->activityReturnPending);
    EXPECT_TRUE(HintOrder::GetInstance()->queued().empty()) << "the notice board waits";
    walk(1.9f);
    EXPECT_EQ(sent(161), 0u);
    walk(2.0f);
    const auto entries = servers_.logic().framesWithCmd(161);
    ASSERT_EQ(entries.size(), 1u);
    msg::world::CTSEnterActivity asked;
    ASSERT_TRUE(asked.ParseFromString(entries[0].payload));
    EXPECT_EQ(asked.index(), 5);
    EXPECT_FALSE(waiting()) << "no overlay on the way back";
}

TEST_F(HallTest, TheLotteryOpensOrShowsItsToast) {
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

class HallHeadTest : public HallTest {
protected:
    HallScene* openPanel() {
        RoleControlData* role = RoleControlData::GetInstance();
        role->headIcon = 1;
        role->headUnlocked.fill(0);
        HallScene* h = openHall();
        if (!h) return nullptr;
        h->hall_head_btn(nullptr, TouchType::ENDED);
        return h;
    }
    // The slot showing head index h on the current page.
    engine::Widget* slotOf(HallScene* h, int head) const {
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
    EXPECT_FALSE(h->widget("Btn_quick_start")->isVisible());
    EXPECT_FALSE(h->roomCard(0)->isVisible());
    walk(0.1f);
    tapKey(engine::KeyCode::KEY_BACK);
    walk(0.2f);
    EXPECT_FALSE(h->widget("Panel_head")->isVisible());
    EXPECT_TRUE(h->roomCard(0)->isVisible());
    EXPECT_EQ(RoleControlData::GetInstance()->headIcon, 1);
    EXPECT_EQ(sent(5), 0u);
}

TEST_F(HallHeadTest, PickingAnUnlockedPortraitAppliesIt) {
    HallScene* h = openPanel();
    ASSERT_NE(h, nullptr);
    pick(h, 2);
    walk(0.2f);
    EXPECT_EQ(sent(5), 1u);
    EXPECT_EQ(RoleControlData::GetInstance()->headIcon, 2);
    EXPECT_EQ(h->currentHead, 2);
    EXPECT_FALSE(h->widget("Panel_head")->isVisible());
    EXPECT_EQ(h->focus.getFocus(), h->widget("Btn_change_head")) << "back on the button that opened the panel";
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
    pick(h, 4);
    walk(0.2f);
    EXPECT_EQ(openedScreens, std::vector<std::string>{"shop"});
    EXPECT_EQ(sent(145), 0u);
    RoleControlData::GetInstance()->gold = 60000;
    h->removeChildByTag(HallScene::kRechargeTag);
    pick(h, 4);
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
    EXPECT_NE(slotOf(h, 15), nullptr);
    h->hallnextPage(nullptr, TouchType::ENDED);
    EXPECT_EQ(h->headPage, 2) << "no empty page after the last";
    h->hallbackPage(nullptr, TouchType::ENDED);
    h->hallbackPage(nullptr, TouchType::ENDED);
    EXPECT_EQ(h->headPage, 1);
}

}  // namespace
