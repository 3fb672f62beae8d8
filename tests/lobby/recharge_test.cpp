// The recharge shop over a plain screen: its pages of offers, the host's payment call per offer,
// closing back to the screen with the keys; and the road of a payment against the logic-server
// double: the host's result on its own thread, the pending record stored before the report, keys
// that never collide, re-sending after a crash or a reconnection, and each confirmation settling
// exactly one record.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "CallJavaStaticFunctionVoid.h"
#include "ChineseWord.h"
#include "CommandRoute.h"
#include "ConnectedScreens.h"
#include "FakeGameServer.h"
#include "FakeRechargeDesk.h"
#include "FeatureScreen.h"
#include "GameShop.h"
#include "MD5.h"
#include "NoticeTip.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "RechargeFileCache.h"
#include "RechargeReports.h"
#include "TextMixtureColor.h"
#include "base/Subscription.h"
#include "host/HostBridge.h"
#include "parseJsonData.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextAtlas.h"

namespace {

using fakes::FakeRechargeDesk;

constexpr int kRechargeCmd = 51;
constexpr int64_t kPaidAt = 1700000000;  // "16553f100"
const char* const kPayDescriptor = "(Ljava/lang/String;Ljava/lang/String;)V";

TEST(RechargeAmountText, GroupsDigitsInThrees) {
    const struct {
        int amount;
        const char* text;
    } cases[] = {{0, "0"},
                 {7, "7"},
                 {999, "999"},
                 {1000, "1:000"},
                 {20000, "20:000"},
                 {1234567, "1:234:567"},
                 {1000005, "1:000:005"},
                 {2147483647, "2:147:483:647"},
                 {-5, "0"}};
    for (const auto& c : cases) EXPECT_EQ(GameShop::intToString(c.amount), c.text) << c.amount;
}

TEST(RechargeShopId, IsTheMd5OfThePaymentData) {
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {{"", "d41d8cd98f00b204e9800998ecf8427e"},
                 {"a", "0cc175b9c0f1b6a831c399e269772661"},
                 {"abc", "900150983cd24fb0d6963f7d28e17f72"},
                 {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                 {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                 {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
                 {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                  "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& c : cases) EXPECT_EQ(MD5(c.text), c.digest) << c.text;
}

TEST(RechargeOrderKey, IsOneAndTheTimeInEightHexDigits) {
    EXPECT_EQ(RechargeReports::orderKeyAt(kPaidAt), "16553f100");
    EXPECT_EQ(RechargeReports::orderKeyAt(0), "100000000");
    EXPECT_EQ(RechargeReports::orderKeyAt(255), "1000000ff");
}

// The shop opened over the fixture's owner screen, with the packaged offer table.
class RechargeShopTest : public lobbyTest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        parseJsonData::GetInstance()->init();
        parseJsonData::GetInstance()->parse_Recharge_Data();
        rows = parseJsonData::GetInstance()->rechargeCount;
        engine::HostBridge::registerStaticMethod(
            appActivityClassPath(), "pay", kPayDescriptor,
            [this](const engine::HostCall& call) { pays.push_back(call.arguments); });
    }
    void TearDown() override {
        parseJsonData::GetInstance()->rechargeCount = rows;
        LobbyTest::TearDown();
    }
    GameShop* openShop() {
        GameShop* shop = GameShop::open(owner);
        advance(0.25f);  // the opening animation
        return shop;
    }
    engine::Widget* slot(GameShop* shop, int i) const {
        return dynamic_cast<engine::Widget*>(
            featureScreen::child(shop->getLayout(), "Panel_re")->getChildByTag(GameShop::kFirstSlotTag + i));
    }
    engine::Button* price(GameShop* shop, int i) const {
        return dynamic_cast<engine::Button*>(featureScreen::child(slot(shop, i), "Button_re"));
    }
    static void click(engine::Widget* widget) {
        ASSERT_TRUE(widget->pressFromRemote());
        widget->releaseFromRemote();
    }
    std::vector<int> shownSlots(GameShop* shop) const {
        std::vector<int> shown;
        for (int i = 0; i < GameShop::kSlots; ++i)
            if (slot(shop, i)->isVisible()) shown.push_back(i);
        return shown;
    }

    int rows = 0;
    std::vector<std::vector<std::string>> pays;
};

TEST_F(RechargeShopTest, OpensOnceOverItsParentWithTheFirstOfferFocused) {
    ASSERT_EQ(rows, 8);
    GameShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(owner->getChildByTag(GameShop::kTag), shop);
    EXPECT_EQ(GameShop::open(owner), nullptr);  // a second press while it is open
    EXPECT_EQ(GameShop::make(owner), nullptr);
    EXPECT_TRUE(isShown(shop->getLayout()));
    EXPECT_EQ(shop->focus().getFocus(), price(shop, 0));
    EXPECT_EQ(dynamic_cast<engine::TextAtlas*>(featureScreen::child(slot(shop, 0), "Atl_dis"))->getString(), "20:000");
    EXPECT_FALSE(okReachesOwner());
}

TEST_F(RechargeShopTest, PagesShowTheRowsOfTheTable) {
    const struct {
        const char* name;
        int rows;
        std::vector<int> secondPage;
    } cases[] = {{"eight rows", 8, {0, 1, 2, 3}}, {"five rows", 5, {0}}, {"four rows", 4, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parseJsonData::GetInstance()->rechargeCount = c.rows;
        GameShop* shop = openShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shownSlots(shop), (std::vector<int>{0, 1, 2, 3}));
        click(featureScreen::child(shop->getLayout(), "Btn_next_0"));
        EXPECT_EQ(shop->getPage(), 2);
        EXPECT_EQ(shownSlots(shop), c.secondPage);
        click(featureScreen::child(shop->getLayout(), "Btn_next_0"));  // there is no third page
        EXPECT_EQ(shop->getPage(), 2);
        click(featureScreen::child(shop->getLayout(), "Btn_back_0"));
        EXPECT_EQ(shop->getPage(), 1);
        EXPECT_EQ(shownSlots(shop), (std::vector<int>{0, 1, 2, 3}));
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.25f);
        ASSERT_EQ(owner->getChildByTag(GameShop::kTag), nullptr);
    }
}

TEST_F(RechargeShopTest, EachOfferShowsItsMoneyPictureAndOnlyAFreeOneItsTag) {
    parseJsonData* table = parseJsonData::GetInstance();
    const auto saved = table->rechargeIsFree;
    table->rechargeIsFree[1] = 1;  // one free offer on each page
    table->rechargeIsFree[6] = 1;
    GameShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        for (int i = 0; i < GameShop::kSlots; ++i) {
            const auto row = static_cast<size_t>((page - 1) * GameShop::kSlots + i);
            auto* picture = dynamic_cast<engine::ImageView*>(featureScreen::child(slot(shop, i), "Image_dis_pic"));
            auto* tag = dynamic_cast<engine::ImageView*>(featureScreen::child(slot(shop, i), "Image_dis"));
            ASSERT_TRUE(picture && tag);
            EXPECT_EQ(picture->getPicture().getName(), table->rechargeMoneyPic[row]) << row;
            EXPECT_EQ(tag->isVisible(), table->rechargeIsFree[row] == 1) << row;
            if (tag->isVisible()) {
                EXPECT_EQ(tag->getPicture().getName(), table->rechargeFreeTagPic[row]);
            }
        }
        click(featureScreen::child(shop->getLayout(), "Btn_next_0"));
    }
    table->rechargeIsFree = saved;
}

TEST_F(RechargeShopTest, EachOfferAsksTheHostToPayWithItsCodes) {
    GameShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    click(price(shop, 0));
    click(featureScreen::child(shop->getLayout(), "Btn_next_0"));
    click(price(shop, 2));  // row 6
    click(price(shop, 3));  // row 7
    EXPECT_EQ(pays, (std::vector<std::vector<std::string>>{{"918", "p1001"}, {"932", "p1007"}, {"925", "p1008"}}));
    std::string product, code;
    EXPECT_FALSE(GameShop::offerCodes(GameShop::kFirstOfferTag - 1, product, code));
    EXPECT_FALSE(GameShop::offerCodes(GameShop::kFirstOfferTag + 8, product, code));
}

TEST_F(RechargeShopTest, BackClosesItAndTheParentHasTheKeysAgain) {
    GameShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    click(featureScreen::child(shop->getLayout(), "Btn_next_0"));
    engine::Widget* layout = shop->getLayout();
    tapKey(engine::KeyCode::KEY_BACK);
    tapKey(engine::KeyCode::KEY_BACK);  // a second BACK while it closes changes nothing
    advance(0.25f);
    EXPECT_EQ(owner->getChildByTag(GameShop::kTag), nullptr);
    EXPECT_FALSE(layout->isVisible());
    EXPECT_EQ(layout->getParent(), owner);  // kept for the next shop
    EXPECT_TRUE(okReachesOwner());

    GameShop* again = openShop();  // the next shop starts on page 1 on the same tree
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getLayout(), layout);
    EXPECT_EQ(again->getPage(), 1);
    EXPECT_EQ(again->focus().getFocus(), price(again, 0));
}

// A networked screen talks to the logic-server double; recharge answers settle reports as the
// hall's handler does.
class RechargeRoadTest : public lobbyTest::ConnectedLobbyTest {
protected:
    void SetUp() override {
        ConnectedLobbyTest::SetUp();
        RechargeReports::reset();
        RechargeReports::setClock([this] { return now; });
        answers = CommandRoute::sharedCommandRoute()->subscribe(
            kRechargeCmd, [this](Message* message) { confirmed.push_back(RechargeReports::confirm(message)); });
    }
    void TearDown() override {
        answers = engine::Subscription();
        RechargeReports::setClock(nullptr);
        RechargeReports::reset();
        ConnectedLobbyTest::TearDown();
    }
    // The host's answer as it comes: on a thread of its own, handled on the next frame.
    void hostPays(const std::string& result, const std::string& data) {
        engine::HostThread answer([&](engine::JNIEnv* env) {
            engine::jstring r = env->NewStringUTF(result.c_str());
            engine::jstring d = env->NewStringUTF(data.c_str());
            JNI_FUNCTION(ResultCPP, backPay)(env, nullptr, r, d);
            env->DeleteLocalRef(r);
            env->DeleteLocalRef(d);
        });
        answer.join();
        step();
    }
    // Waits until the double has answered n reports and the answers have been handled.
    bool answered(size_t n) {
        return desk.waitForReports(n, kWait) && stepUntil([&] { return confirmed.size() >= n; });
    }
    static std::map<std::string, std::string> records() { return RechargeFileCache::getAllRecord(); }

    FakeRechargeDesk desk{server};
    int64_t now = kPaidAt;
    engine::Subscription answers;
    std::vector<std::string> confirmed;
};

TEST_F(RechargeRoadTest, HostResultsShowTheirToastAndOnlySuccessIsRecorded) {
    const struct {
        const char* name;
        const char* result;
        int toast;
        bool recorded;
    } cases[] = {{"paid", "1", GameShop::kSuccessToast, true},
                 {"refused", "0", GameShop::kFailureToast, false},
                 {"empty result", "", GameShop::kFailureToast, false},
                 {"other text", "10", GameShop::kFailureToast, false}};
    size_t reports = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk.setSilent(true);
        const size_t before = toasts().size();
        hostPays(c.result, "order data");
        ASSERT_EQ(toasts().size(), before + 1);
        EXPECT_EQ(toasts().back(), toast(c.toast));
        if (c.recorded) ++reports;
        EXPECT_EQ(records().size(), reports);
        if (c.recorded) {
            ASSERT_TRUE(desk.waitForReports(reports, kWait));
        } else {
            EXPECT_TRUE(server.waitIdle(kWait));
        }
        EXPECT_EQ(desk.reports().size(), reports);
        ++now;
    }
}

TEST_F(RechargeRoadTest, PaymentIsStoredThenReportedAndItsConfirmationRemovesIt) {
    hostPays("1", "trade-42");
    const std::string shopId = MD5("trade-42");
    // The record is in the file by the time the report leaves.
    EXPECT_EQ(records(), (std::map<std::string, std::string>{{"16553f100", shopId}}));
    ASSERT_TRUE(answered(1));
    ASSERT_EQ(desk.reports().size(), 1u);
    EXPECT_EQ(desk.reports()[0].orderId, "16553f100");
    EXPECT_EQ(desk.reports()[0].shopId, shopId);
    EXPECT_EQ(confirmed, (std::vector<std::string>{"16553f100"}));
    EXPECT_TRUE(records().empty());
    // Another payment in the same second does not take the confirmed payment's key again.
    hostPays("1", "trade-43");
    EXPECT_EQ(records(), (std::map<std::string, std::string>{{"16553f101", MD5("trade-43")}}));
    EXPECT_FALSE(log().contains("trade-42"));  // payment data is never logged
}

TEST_F(RechargeRoadTest, PaymentsInOneSecondGetKeysOfTheirOwn) {
    desk.setSilent(true);
    hostPays("1", "first");
    hostPays("1", "second");
    hostPays("1", "");  // empty data still makes a record
    EXPECT_EQ(records(), (std::map<std::string, std::string>{
                             {"16553f100", MD5("first")}, {"16553f101", MD5("second")}, {"16553f102", MD5("")}}));
    ASSERT_TRUE(desk.waitForReports(3, kWait));
    std::vector<std::string> keys;
    for (const auto& report : desk.reports()) keys.push_back(report.orderId);
    EXPECT_EQ(keys, (std::vector<std::string>{"16553f100", "16553f101", "16553f102"}));
}

TEST_F(RechargeRoadTest, AResultArrivingWithNoShopOpenIsHandledTheSame) {
    // The shop was opened and closed before the host answered.
    GameShop::open(owner);
    advance(0.25f);
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.25f);
    ASSERT_EQ(owner->getChildByTag(GameShop::kTag), nullptr);
    hostPays("1", "late");
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(desk.reports()[0].shopId, MD5("late"));
    EXPECT_TRUE(records().empty());
}

TEST_F(RechargeRoadTest, EachConfirmationSettlesExactlyTheOldestReport) {
    desk.setAnswers({true, false, true});
    hostPays("1", "a");
    ++now;
    hostPays("1", "b");
    ++now;
    hostPays("1", "c");
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(confirmed, (std::vector<std::string>{"16553f100", "", "16553f102"}));
    EXPECT_EQ(records(), (std::map<std::string, std::string>{{"16553f101", MD5("b")}}));
    EXPECT_TRUE(RechargeReports::waiting().empty());
    // An answer with nothing waiting removes nothing.
    EXPECT_EQ(RechargeReports::confirm(true), "");
    EXPECT_EQ(records().size(), 1u);

    // The next hall start reports the refused one again, and its confirmation clears it.
    RechargeReports::sendPending();
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(desk.reports()[3].orderId, "16553f101");
    EXPECT_TRUE(records().empty());
}

TEST_F(RechargeRoadTest, ARecordStoredBeforeACrashIsReportedAtTheNextHallStart) {
    // The process ended between storing and reporting: only the file is left.
    RechargeFileCache::addRecord("16553f0ff", MD5("before the crash").c_str());
    RechargeFileCache::addRecord("16553f100", MD5("also pending").c_str());
    RechargeReports::reset();
    // A payment made now does not take a key that is still pending.
    desk.setSilent(true);
    hostPays("1", "new");
    EXPECT_EQ(records().count("16553f101"), 1u);
    ASSERT_TRUE(desk.waitForReports(1, kWait));

    // The hall starts: every pending record is reported in key order, none twice on this
    // connection.
    RechargeReports::sendPending();
    ASSERT_TRUE(desk.waitForReports(3, kWait));
    std::vector<std::string> keys;
    for (const auto& report : desk.reports()) keys.push_back(report.orderId);
    EXPECT_EQ(keys, (std::vector<std::string>{"16553f101", "16553f0ff", "16553f100"}));
    EXPECT_EQ(desk.reports()[1].shopId, MD5("before the crash"));
    EXPECT_TRUE(server.waitIdle(kWait));
    EXPECT_EQ(desk.reports().size(), 3u);
}

TEST_F(RechargeRoadTest, UnansweredReportsAreSentAgainAfterAReconnection) {
    desk.setSilent(true);
    hostPays("1", "lost answer");
    ASSERT_TRUE(desk.waitForReports(1, kWait));
    // The connection drops before the answer; the hall connects again and re-sends.
    QPKClient::GetInstance()->Disconnect();
    ASSERT_EQ(QPKClient::GetInstance()->setHost(server.address()), 1);
    ASSERT_TRUE(server.waitForConnections(2, kWait));
    desk.setSilent(false);
    RechargeReports::sendPending();
    ASSERT_TRUE(desk.waitForReports(2, kWait));
    EXPECT_EQ(desk.reports()[1].orderId, "16553f100");
    EXPECT_TRUE(stepUntil([&] { return !confirmed.empty(); }));
    EXPECT_EQ(confirmed, (std::vector<std::string>{"16553f100"}));
    EXPECT_TRUE(records().empty());
}

}  // namespace
