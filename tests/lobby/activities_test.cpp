// The activity screens in the hall against the logic-server double, on the stepped frame clock:
// the activity card opening the panel with the server's detail, joining (or being told why not),
// the countdown, the hearts, the rule panel and closing back to the hall's keys; the invitation
// and the result pop-ups of the hall's queue; the power banner of an activity table.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "AchievementFactory.h"
#include "ActiveLayer.h"
#include "ActivePopups.h"
#include "ActiveResiduePower.h"
#include "ChineseWord.h"
#include "CommandRoute.h"
#include "ConnectedScreens.h"
#include "FakeActivityDesk.h"
#include "FakeHallServer.h"
#include "FakeSessionServers.h"
#include "FeatureScreen.h"
#include "HallPopups.h"
#include "HallScene.h"
#include "HallScreens.h"
#include "HintOrder.h"
#include "LabelMultiLineMixture.h"
#include "NoticeTip.h"
#include "ReceiveMessagePool.h"
#include "RoleControlData.h"
#include "SystemControlData.h"
#include "TelecontrolBoardEventManage.h"
#include "TextMixtureColor.h"
#include "Wait.h"
#include "achievement/AchievementCommand.pb.h"
#include "base/NotificationCenter.h"
#include "platform/UserDefault.h"
#include "player/PlayerCommand.pb.h"
#include "qpkConfiguration.h"
#include "renderer/Texture2D.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

using TouchType = engine::Widget::TouchEventType;
using fakes::ActivityPlan;
using fakes::JoinAnswer;

constexpr int kActivity = 3;  // the scripted activity's index, a row of the packaged event table
// These numbers select frames the client sent: the tests pass them to server.framesWithCmd, which
// looks through what the double received. The numbers subscribed in SetUp go the other way and
// count answers.
constexpr int kMayEnterCmd = 26;
constexpr int kEnterRoomCmd = 8;
constexpr int kUnlockAchievementCmd = 131;

// Fixture of the activity tests. It runs the client against the scripted desk and counts answers
// in `arrived` as the client handles them, so a test can wait for an effect instead of a fixed
// time. The client keeps its state in process-wide singletons, which is why the stores are reset
// on both sides of a test.
class ActivityTest : public lobbyTest::ConnectedLobbyTest {
protected:
    void SetUp() override {
        ConnectedLobbyTest::SetUp();
        // The tests compare the panel's pictures with eventTitlePic and eventIcon from these
        // tables, so the tables have to be loaded before a panel is built.
        parseJsonData* tables = parseJsonData::GetInstance();
        tables->init();
        tables->parse_Hall_Data();
        tables->parse_Title_Data();
        tables->parse_Head_Data();
        qpkConfiguration::getInstance()->updateOnlineTime = 0;
        qpkConfiguration::getInstance()->sendMoney = 0;
        engine::UserDefault::getInstance()->setIntegerForKey("NoticeCode", 1);
        resetStores();
        // One default plan is the starting point, so tests may edit s.activities[0] without
        // checking the size. A test with a second activity adds it to the script itself.
        desk.change([](fakes::ActivityScript& s) { s.activities = {ActivityPlan{}}; });
        // What came back, counted as it is handled: routed answers and the notices' notifications.
        for (int cmd : {162, 164, 166})
            seen.add(CommandRoute::sharedCommandRoute()->subscribe(
                cmd, [this, cmd](Message*) { ++arrived[std::to_string(cmd)]; }));
        // Both kinds of event share one map: answers are keyed by their command number as text,
        // such as "164", and notifications by their own name. The callbacks capture `this`, so
        // they must be dropped before the fixture dies.
        for (const char* name : {"updateActivity", "updateActivePower", "showActivityAward"})
            seen.add(engine::NotificationCenter::getInstance()->observe(
                name, [this, name](engine::Ref*) { ++arrived[name]; }));
        // HallScreens::get() is shared by the whole process. The copy is put back in TearDown,
        // since the replacement below captures this fixture and must not be called after it is
        // gone.
        savedScreens_ = HallScreens::get();
        // Stands in for the recharge shop: it counts the request and returns an empty node, so a
        // test can tell that the shop was asked for without building the real screen.
        HallScreens::get().rechargeShop = [this](HallScene*) {
            ++shopsOpened;
            return engine::Node::create();
        };
    }
    // The order matters: the subscriptions go while the fixture is still whole, the screens are
    // restored before the base shuts down, and the stores are reset last, so nothing written
    // during the shutdown reaches the next test.
    void TearDown() override {
        AchievementFactory::getInstance()->clear();
        seen.clear();
        // The pop-up queue is a singleton too; a code left in it by one test would be waiting in
        // the next test's hall.
        HintOrder::GetInstance()->clearPrior();
        HallScreens::get() = savedScreens_;
        ConnectedLobbyTest::TearDown();
        resetStores();
    }
    // Clears the player and system fields these tests read or write. Values such as gold and the
    // bonus lists would otherwise carry over, and a check like "tiketNum became 2" could pass on
    // an old value.
    static void resetStores() {
        RoleControlData* role = RoleControlData::GetInstance();
        role->activityIndex = 0;
        role->lastActivityRoom = 0;
        role->activitySp.fill(0);
        role->tiketNum = 0;
        role->gold = 0;
        role->activityResultPending = false;
        // A braced list of pointers needs a single element type, which these two lists share; the
        // other lists are cleared one by one.
        for (auto* list : {&role->activityBonusIds, &role->activityBonusDates}) list->clear();
        role->activityBonusTitles.clear();
        role->activityBonusRankTexts.clear();
        role->activityBonusTexts.clear();
        role->activityBonusRanks.clear();
        SystemControlData::GetInstance()->activityCount = 0;
    }

    // Replaces the running scene with a new hall and remembers the hall layer. The scene owns the
    // layer, so `hall` is good until the next scene change, and a test that opens several halls
    // must use the latest pointer. Returns null when the scene holds no hall.
    HallScene* openHall() {
        director()->replaceScene(HallScene::createScene());
        step();
        step();
        // Cleared before the search so that a failed opening yields null and not the hall of the
        // replaced scene.
        hall = nullptr;
        for (engine::Node* node : runningScene()->getChildren())
            if (auto* h = dynamic_cast<HallScene*>(node)) hall = h;
        return hall;
    }
    // Until the condition holds, steps a frame whenever the double's answers wait to be handled
    // and otherwise yields, so the frame clock hardly moves while the network is slow and no
    // frame-clock timer (the hall's queue, the waiting overlay) fires early. At most kWait s.
    bool handled(const std::function<bool()>& condition) {
        // The limit is measured on the real clock, because the frame clock stands still while this
        // loop yields and would never reach it.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWait);
        // The condition is tested before the first step, so one that already holds costs no frame
        // and leaves the timers untouched.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            if (ReceiveMessagePool::GetInstance()->pendingCount() > 0)
                step();
            else
                std::this_thread::yield();
        }
        return true;
    }
    // Steps until one more of what is counted has come (the answers come from the double's thread).
    bool arrives(const std::string& what) {
        // Counting starts at this call. If the triggering action can step frames itself, the
        // answer may already have been counted and this would wait for a second one until the
        // limit; arrivesAfter is meant for that case.
        return arrivesAfter(what, [] {});
    }
    // The same for what an action brings, counted from before the action (which may step frames).
    bool arrivesAfter(const std::string& what, const std::function<void()>& action, int count = 1) {
        // The target is fixed before the action runs. With 2 already counted and a count of 3, the
        // wait ends at 5, however many of the three are handled during the action. A name not seen
        // yet starts at 0.
        const int wanted = arrived[what] + count;
        action();
        return handled([&] { return arrived[what] >= wanted; });
    }
    // The hall with the desk's activity list and the player's power and tickets delivered.
    HallScene* openHallWithActivities() {
        if (!openHall()) return nullptr;
        // EXPECT is used since ASSERT cannot stand in a function that returns a value. A push that
        // fails skips its wait, so the test does not also sit through the time limit.
        EXPECT_TRUE(desk.pushList() && arrives("updateActivity"));
        EXPECT_TRUE(desk.pushPower() && arrives("updateActivePower"));
        return hall;
    }
    // Looked up by tag on each call, so it turns null once the panel has left the hall, while a
    // pointer kept by a test would dangle.
    ActiveLayer* panel() const {
        return hall ? dynamic_cast<ActiveLayer*>(hall->getChildByTag(ActiveLayer::kTag)) : nullptr;
    }
    // Presses the hall's card of the activity (the activity list's button) and lets the answers
    // arrive (the detail too when one is to come); the panel, if it opened, has finished its
    // opening animation.
    ActiveLayer* pressCard(int activity = kActivity, bool detail = true) {
        // Cards are tagged by activity index, not by position in the list: activity 5 has the tag
        // kActivityCardTag + 5 even when it is the second one sent.
        engine::Widget* card =
            dynamic_cast<engine::Widget*>(hall->layoutRoot()->getChildByTag(HallScene::kActivityCardTag + activity));
        EXPECT_NE(card, nullptr) << "no card for activity " << activity;
        if (!card) return nullptr;
        hall->hall_btn_event(nullptr, TouchType::ENDED);
        // Taken before the press, because the detail (164) may be handled in the same frames that
        // bring the join answer (162). Counted after that wait, a detail already handled would be
        // missed and the wait would run out.
        const int details = arrived["164"];
        hall->hall_control_Actve_model_btn(card, TouchType::ENDED);
        EXPECT_TRUE(arrives("162"));
        // Cases in which no detail will come pass false; otherwise this would wait for the full
        // limit and fail.
        if (detail) {
            EXPECT_TRUE(handled([&] { return arrived["164"] > details; }));
        }
        advance(0.25f);
        return panel();
    }
    // The overlay hangs on the running scene, not on the hall.
    bool waiting() const { return runningScene()->getChildByTag(Wait::waitTag) != nullptr; }
    // The texts of the toasts on show: the hall's own and the numbered ones.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        auto collect = [&texts](engine::Node* plate) {
            for (engine::Node* line : plate->getChildren())
                if (auto* text = dynamic_cast<TextMixtureColor*>(line)) texts.push_back(text->getString());
        };
        // The scene's toasts are collected first and the hall's second, so the last entry of the
        // result is a hall toast whenever the hall shows one. The refusal test relies on this
        // order.
        for (engine::Node* node : runningScene()->getChildren())
            if (node->getLocalZOrder() == kNoticeTipZOrder) collect(node);
        for (engine::Node* node : hall->getChildren())
            if (node->getName() == HallScene::kToastName) collect(node);
        return texts;
    }
    // A missing or wrongly typed child gives "<missing name>" and not an empty string. A check for
    // "" therefore still proves that the label exists, and a failure names the widget.
    static std::string textOf(engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(featureScreen::child(root, name));
        return label ? label->getString() : "<missing " + name + ">";
    }
    static std::string pictureOf(engine::Node* root, const std::string& name) {
        auto* image = dynamic_cast<engine::ImageView*>(featureScreen::child(root, name));
        return image ? image->getPicture().getName() : "<missing " + name + ">";
    }
    // The heart widgets are numbered from 1, so the loop runs up to and including kHearts.
    static std::vector<std::string> hearts(ActiveLayer* p) {
        std::vector<std::string> pictures;
        for (int i = 1; i <= ActiveLayer::kHearts; ++i)
            pictures.push_back(pictureOf(p, "Image_power_" + std::to_string(i)));
        return pictures;
    }
    static engine::Button* buttonOf(engine::Node* root, const std::string& name) {
        return dynamic_cast<engine::Button*>(featureScreen::child(root, name));
    }
    void press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->pressFromRemote());
        button->releaseFromRemote();
    }
    // Keys go to one registered focus at a time, and its address tells who holds them: the hall's,
    // the panel's, the rule panel's or a pop-up's.
    bool hallHasTheKeys() const { return TelecontrolBoardEventManage::getInstance()->getActivity() == &hall->focus; }
    // The room indexes asked for, in the order the frames are listed. A frame that does not parse
    // is left out, so the size counts readable requests.
    std::vector<int> enterRoomRequests() const {
        std::vector<int> rooms;
        for (const fakes::ReceivedFrame& frame : server.framesWithCmd(kEnterRoomCmd)) {
            msg::player::CTSEnterRoom asked;
            if (asked.ParseFromString(frame.payload)) rooms.push_back(asked.roomindex());
        }
        return rooms;
    }

    // Both desks are built on the inherited server, which as part of the base is constructed
    // before them and destroyed after them.
    fakes::FakeHallServer hallDesk{server};
    fakes::FakeActivityDesk desk{server};
    HallScene* hall = nullptr;
    int shopsOpened = 0;
    std::map<std::string, int> arrived;
    engine::Subscriptions seen;
    HallScreens savedScreens_;
};

// Kept as std::string because the banner test needs their length to compare the end of a texture
// path.
const std::string kFull = ActiveLayer::kFullHeart;
const std::string kEmpty = ActiveLayer::kEmptyHeart;

// 3725 s is 1 x 3600 + 2 x 60 + 5, hence 01:02:05. Hours do not roll over into days, so 90000 s
// gives 25, and a negative time is shown as zero.
TEST(ActivityText, TheTimeLeftIsHoursMinutesSeconds) {
    const std::pair<int, const char*> cases[] = {{0, "00:00:00"},    {59, "00:00:59"},    {3600, "01:00:00"},
                                                 {3725, "01:02:05"}, {90000, "25:00:00"}, {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ActiveLayer::timeText(seconds), text) << seconds;
}

TEST_F(ActivityTest, TheActivityCardOpensThePanelWithTheServersDetail) {
    ASSERT_NE(openHallWithActivities(), nullptr);
    ActiveLayer* p = pressCard();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(waiting()) << "the detail removes the waiting overlay";
    EXPECT_EQ(desk.joins(), std::vector<int>{kActivity});
    EXPECT_EQ(RoleControlData::GetInstance()->activityIndex, kActivity);
    EXPECT_EQ(textOf(p, "Label_time"), "01:02:05");
    EXPECT_EQ(textOf(p, "Label_my_score"), "40");
    EXPECT_EQ(textOf(p, "Label_my_rank"), "7");
    EXPECT_EQ(textOf(p, "Label_activeAward_1"), "1st");
    EXPECT_EQ(textOf(p, "Label_activeAward_1_0"), "5000 gold");
    EXPECT_EQ(textOf(p, "Label_activeAward_4"), "") << "three award lines sent";
    EXPECT_EQ(textOf(p, "Label_condition"), "0" + ChineseWord("zhangyishaijuan"));
    // With no power the cost line falls back to money. The test of joining goes through all three
    // forms of this line.
    EXPECT_EQ(textOf(p, "Label_tiaojian"), ChineseWord("huafei") + "500" + ChineseWord("huanglejuan"));
    EXPECT_EQ(pictureOf(p, "Image_active_title"), parseJsonData::GetInstance()->eventTitlePic[kActivity]);
    EXPECT_EQ(pictureOf(p, "Image_active_gg_icon"), parseJsonData::GetInstance()->eventIcon[kActivity]);
    EXPECT_EQ(pictureOf(p, "Image_show_acitiveBg"), ActiveLayer::kUnpaidBackground);
    // Empty hearts go with the unpaid background checked above: both follow from a power of 0.
    EXPECT_EQ(hearts(p), (std::vector<std::string>{kEmpty, kEmpty, kEmpty}));
    // Ranking: three rows, the other seven empty with their place hidden.
    EXPECT_EQ(textOf(p, "Label_rank_name_1"), "Ada");
    EXPECT_EQ(textOf(p, "Label_rank_score_3"), "60");
    // Names and scores are numbered from 1 but the place pictures from 0, so the third row's
    // picture is Image_active_num_2 and the empty fourth row's is Image_active_num_3.
    EXPECT_TRUE(featureScreen::child(p, "Image_active_num_2")->isVisible());
    EXPECT_FALSE(featureScreen::child(p, "Image_active_num_3")->isVisible());
    EXPECT_EQ(textOf(p, "Label_rank_name_4"), "");
    // Score rules: one line per rule, their runs joined.
    std::vector<std::string> scoreLines;
    for (engine::Node* node : featureScreen::child(p, "Image_active_gg")->getChildren())
        if (auto* line = dynamic_cast<TextMixtureColor*>(node)) scoreLines.push_back(line->getString());
    EXPECT_EQ(scoreLines, (std::vector<std::string>{"Win +10 points", "Lose -5"}));
    // Keys: the join button, and the hall has given them up.
    EXPECT_TRUE(buttonOf(p, "Button_join")->isVisible());
    EXPECT_FALSE(buttonOf(p, "Button_Injoin")->isVisible());
    EXPECT_EQ(p->focus().getFocus(), buttonOf(p, "Button_join"));
    EXPECT_EQ(TelecontrolBoardEventManage::getInstance()->getActivity(), &p->focus());
}

// Four ways for a card press to end without a panel. They differ in whether the hall shows a
// toast, and in whether the overlay goes at once or has to time out.
TEST_F(ActivityTest, ARefusedOrBrokenEntryOpensNoPanel) {
    const struct {
        const char* name;
        JoinAnswer answer;
        int activity;
        bool toast;         // the hall's "the activity refused"
        bool overlayStays;  // until its own time-out
        // Whether pressCard should wait for a 164 answer. It is true for the bad index as well:
        // that detail does arrive and takes the overlay away, but opens no panel.
        bool detail;
    } cases[] = {{"refused", JoinAnswer::REFUSED, kActivity, true, true, false},
                 {"accepted, detail never comes", JoinAnswer::NO_DETAIL, kActivity, false, true, false},
                 {"detail of an index outside the store", JoinAnswer::BAD_DETAIL, kActivity, false, false, true},
                 {"an activity the server does not run", JoinAnswer::OPEN, 5, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both activities are scripted in every round, so the hall builds a card for 5 as well;
        // pressCard could not press it otherwise.
        desk.change([&c](fakes::ActivityScript& s) {
            ActivityPlan shown;
            shown.join = c.answer;
            ActivityPlan other;
            other.index = 5;
            s.activities = {shown, other};
        });
        ASSERT_NE(openHallWithActivities(), nullptr);
        // Removed after the list was delivered: the hall still has the card of activity 5, but the
        // desk no longer runs it and refuses the join. pop_back takes `other`, the last one
        // pushed.
        if (c.activity == 5) desk.change([](fakes::ActivityScript& s) { s.activities.pop_back(); });
        EXPECT_EQ(pressCard(c.activity, c.detail), nullptr);
        EXPECT_EQ(waiting(), c.overlayStays);
        const std::vector<std::string> shown = toasts();
        // The empty check guards back(), which is undefined on an empty vector. The last text is
        // the hall's toast, as toasts() collects the hall's after the scene's.
        EXPECT_EQ(!shown.empty() && shown.back() == ChineseWord("eventHot"), c.toast);
        // Runs the overlay's whole time-out on the frame clock. In the three cases where it
        // stayed, this is what removes it.
        advance(Wait::offlineSeconds);
        EXPECT_FALSE(waiting()) << "every wait ends";
        EXPECT_EQ(panel(), nullptr);
    }
}

// Walks the limits of joining. Ten seconds left is too late even with power, eleven is enough; 500
// money meets the price of 500, 499 leads to the shop. One ticket lets the request go out even at
// a price of two and without money; the price still decides which cost text is shown.
TEST_F(ActivityTest, JoiningAsksForARoomOrSaysWhyNot) {
    enum Outcome { SENT, ENDING, SHOP };
    const struct {
        const char* name;
        double secondsLeft;
        int power;
        int tickets;
        int ticketPrice;
        int gold;
        Outcome outcome;
    } cases[] = {{"10 s left", 10, 1, 0, 1, 0, ENDING},
                 {"11 s left, power", 11, 1, 0, 1, 0, SENT},
                 {"no power or ticket, money equal to the price", 600, 0, 0, 1, 500, SENT},
                 {"no power or ticket, money one short", 600, 0, 0, 1, 499, SHOP},
                 {"one ticket of a price of two", 600, 0, 1, 2, 0, SENT},
                 {"one ticket of a price of one", 600, 0, 1, 1, 0, SENT}};
    // Runs across the rounds, because the server keeps the frames of earlier rounds and the counts
    // below are totals.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripted before the hall opens, since the power and tickets are delivered while it opens
        // and the detail when the card is pressed. The end is in milliseconds: 11 s becomes 11000.
        desk.change([&c](fakes::ActivityScript& s) {
            s.activities[0].endMilliseconds = c.secondsLeft * 1000;
            s.activities[0].ticketCost = c.ticketPrice;
            s.tickets = c.tickets;
            s.power = {{kActivity, c.power}};
        });
        // Money is written straight into the store; the desk's script has no part in it here.
        RoleControlData::GetInstance()->gold = c.gold;
        shopsOpened = 0;
        // A new hall in each round also starts with no toasts, which lets the checks below demand
        // exactly one.
        ASSERT_NE(openHallWithActivities(), nullptr);
        ActiveLayer* p = pressCard();
        ASSERT_NE(p, nullptr);
        // The panel has two join buttons and the power decides which one is used: Button_Injoin
        // from a power of 1, Button_join below that. The focus has to start on that one, as ENTER
        // is pressed without moving first.
        engine::Button* join = buttonOf(p, c.power >= 1 ? "Button_Injoin" : "Button_join");
        EXPECT_EQ(p->focus().getFocus(), join);
        // What the join costs: nothing more with power, else a ticket when there are enough, else
        // money (the plan's 500); the background tells paid from unpaid.
        const std::string cost = c.power != 0 ? ChineseWord("lijicanyu")
                                 : c.tickets >= c.ticketPrice
                                     ? ChineseWord("xiaohaobishaijuan")
                                     : ChineseWord("huafei") + "500" + ChineseWord("huanglejuan");
        EXPECT_EQ(textOf(p, "Label_tiaojian"), cost);
        EXPECT_EQ(pictureOf(p, "Image_show_acitiveBg"),
                  c.power >= 1 ? ActiveLayer::kPaidBackground : ActiveLayer::kUnpaidBackground);
        tapKey(engine::KeyCode::KEY_ENTER);
        if (c.outcome == SENT) ++sent;
        // The count is taken once the server is idle, so a request wrongly sent in an ENDING or
        // SHOP round would have arrived and made the total too high.
        ASSERT_TRUE(server.waitIdle(kWait));
        EXPECT_EQ(server.framesWithCmd(kMayEnterCmd).size(), sent);
        const std::vector<std::string> shown = toasts();
        switch (c.outcome) {
            case SENT:
                // The hall takes the answer on into the activity's room.
                ASSERT_TRUE(handled([&] { return enterRoomRequests().size() == sent; }));
                EXPECT_EQ(enterRoomRequests().back(), kActivity);
                EXPECT_TRUE(waiting());
                break;
            case ENDING:
                // Comparing the whole list shows that this toast came and that no other did.
                EXPECT_EQ(shown, std::vector<std::string>{ChineseWord(noticeTipKey(ActiveLayer::kEndingToast))});
                break;
            case SHOP:
                EXPECT_EQ(shown, std::vector<std::string>{ChineseWord("cannotactivity")});
                EXPECT_EQ(shopsOpened, 1);
                break;
        }
    }
}

// From 2.5 s the label is read at about 0.25, 1.25 and 2.25 s, when 2, 1 and 0 whole seconds are
// left. A further second must stop the timer and leave the rest at 0, not below it.
TEST_F(ActivityTest, TheCountdownStopsAtZero) {
    desk.change([](fakes::ActivityScript& s) { s.activities[0].endMilliseconds = 2500; });
    ASSERT_NE(openHallWithActivities(), nullptr);
    ActiveLayer* p = pressCard();  // 0.25 s gone
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(textOf(p, "Label_time"), "00:00:02");
    advance(1.0f);
    EXPECT_EQ(textOf(p, "Label_time"), "00:00:01");
    advance(1.0f);
    EXPECT_EQ(textOf(p, "Label_time"), "00:00:00");
    advance(1.0f);
    EXPECT_FALSE(p->isScheduled(ActiveLayer::kTimerKey));
    EXPECT_EQ(p->getResidueSeconds(), 0);
}

// Panel and banner draw their hearts separately, so each has its own column. They agree from 0 to
// 3; at 5 the panel fills all its hearts while the banner leaves all of them empty.
TEST_F(ActivityTest, HeartsFollowThePower) {
    const struct {
        int power;
        std::vector<std::string> panel;
        std::vector<std::string> banner;
    } cases[] = {{0, {kEmpty, kEmpty, kEmpty}, {kEmpty, kEmpty, kEmpty}},
                 {1, {kFull, kEmpty, kEmpty}, {kFull, kEmpty, kEmpty}},
                 {2, {kFull, kFull, kEmpty}, {kFull, kFull, kEmpty}},
                 {3, {kFull, kFull, kFull}, {kFull, kFull, kFull}},
                 {5, {kFull, kFull, kFull}, {kEmpty, kEmpty, kEmpty}}};
    ASSERT_NE(openHallWithActivities(), nullptr);
    ActiveLayer* p = pressCard();
    ASSERT_NE(p, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.power);
        p->showPower(c.power);
        EXPECT_EQ(hearts(p), c.panel);
        p->showPower(-1);
        EXPECT_EQ(hearts(p), c.panel) << "a negative power changes nothing";
        // The banner is given no power: it reads the store, so the value has to be there before
        // initUI.
        RoleControlData::GetInstance()->activitySp[kActivity] = c.power;
        ActiveResiduePower* banner = ActiveResiduePower::create();
        banner->initUI();
        std::vector<std::string> shown;
        for (int i = 0; i < ActiveResiduePower::kHearts; ++i) {
            // The texture may report a longer path than the constant, so only the end is compared.
            // The size test comes first because the subtraction is unsigned and would wrap on a
            // shorter path. Whatever is not the full heart is recorded as empty.
            const std::string& path = banner->heart(i)->getTexture()->getPath();
            shown.push_back(path.size() >= kFull.size() &&
                                    path.compare(path.size() - kFull.size(), kFull.size(), kFull) == 0
                                ? kFull
                                : kEmpty);
        }
        EXPECT_EQ(shown, c.banner);
    }
}

TEST_F(ActivityTest, ThePowerBannerSlidesInRestsAndLeaves) {
    qpkConfiguration* config = qpkConfiguration::getInstance();
    // Set before initUI, the call that starts the movement.
    config->moveTime = 0.5f;
    config->delayTime = 2.0f;
    ActiveResiduePower* banner = ActiveResiduePower::create();
    runningScene()->addChild(banner, ActiveResiduePower::kZOrder);
    banner->initUI();
    engine::Sprite* plate = banner->plate();
    ASSERT_NE(plate, nullptr);
    // 720 is the top edge. The position is the plate's centre, so half its height more puts its
    // lower edge on that line: a plate 80 high would start at 760.
    const float top = 720 + plate->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(plate->getPositionY(), top) << "just above the top edge";
    advance(0.5f);
    // Compared with a tolerance, since the position is the sum of many small frame steps.
    EXPECT_NEAR(plate->getPositionY(), top - ActiveResiduePower::kSlide, 0.01f);
    advance(2.0f);
    EXPECT_NEAR(plate->getPositionY(), top - ActiveResiduePower::kSlide, 0.01f) << "resting";
    advance(0.6f);
    EXPECT_EQ(banner->plate(), nullptr) << "the plate has removed itself";
    EXPECT_EQ(banner->getChildrenCount(), 0u);
    EXPECT_EQ(banner->getParent(), runningScene()) << "the empty layer stays";
}

TEST_F(ActivityTest, TheRulesTakeTheKeysAndClosingGivesThemToTheHall) {
    ASSERT_NE(openHallWithActivities(), nullptr);
    ActiveLayer* p = pressCard();
    ASSERT_NE(p, nullptr);
    // The remote moves over the panel's two rows.
    tapKey(engine::KeyCode::KEY_DOWN_ARROW);
    EXPECT_EQ(p->focus().getFocus(), buttonOf(p, "Button_close"));
    tapKey(engine::KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(p->focus().getFocus(), buttonOf(p, "Button_rule"));
    tapKey(engine::KeyCode::KEY_ENTER);
    advance(0.25f);
    ASSERT_TRUE(p->rulePanel()->isVisible());
    // The rules have a focus of their own. While it is registered, BACK goes to it and not to the
    // panel, which is what the next key press tests.
    EXPECT_EQ(TelecontrolBoardEventManage::getInstance()->getActivity(), &p->ruleFocus());
    auto* rules = dynamic_cast<LabelMultiLineMixture*>(p->rulePanel()->getChildByName(ActiveLayer::kRuleTextName));
    ASSERT_NE(rules, nullptr);
    // The rules are joined into one text, with a line break after each of them, the last included.
    EXPECT_EQ(rules->getString(), "Play three hands.\nThe best score wins.\n");
    tapKey(engine::KeyCode::KEY_BACK);  // closes the rules, not the panel
    advance(0.25f);
    EXPECT_FALSE(p->rulePanel()->isVisible());
    EXPECT_EQ(panel(), p);
    EXPECT_EQ(TelecontrolBoardEventManage::getInstance()->getActivity(), &p->focus());
    tapKey(engine::KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(p->focus().getFocus(), buttonOf(p, "Button_join"));
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.25f);
    EXPECT_EQ(panel(), nullptr);
    // Closing also resets the current activity in the store; 0 stands for none.
    EXPECT_EQ(RoleControlData::GetInstance()->activityIndex, 0);
    EXPECT_TRUE(hallHasTheKeys());
    // ENTER was pressed in this test, but on the rule button, so no join request may have gone
    // out.
    EXPECT_EQ(server.framesWithCmd(kMayEnterCmd).size(), 0u);
}

// The panel's widget tree is kept and used again, so rows, rules and score lines of the first
// detail have to be cleared before the second is filled in.
TEST_F(ActivityTest, AReopenedPanelShowsOnlyTheNewDetail) {
    ASSERT_NE(openHallWithActivities(), nullptr);
    ActiveLayer* first = pressCard();
    ASSERT_NE(first, nullptr);
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.25f);
    ASSERT_EQ(panel(), nullptr);
    // The second opening: eleven ranking rows and one rule.
    desk.change([](fakes::ActivityScript& s) {
        s.activities[0].ranking.clear();
        // Rows P1 with 100 down to P11 with 90, one more than the panel's ten places. The tenth
        // must show P10 and the eleventh must do no harm.
        for (int i = 0; i < 11; ++i) s.activities[0].ranking.push_back({"P" + std::to_string(i + 1), 100 - i});
        s.activities[0].rules = {"One rule."};
        s.activities[0].scoreRules = {{"Only", " this"}};
    });
    ActiveLayer* second = pressCard();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textOf(second, "Label_rank_name_10"), "P10");
    EXPECT_TRUE(featureScreen::child(second, "Image_active_num_9")->isVisible());
    int ruleLabels = 0;
    for (engine::Node* node : second->rulePanel()->getChildren())
        ruleLabels += node->getName() == ActiveLayer::kRuleTextName;
    // The rule text is added to the kept tree as a child, so a label left from the first opening
    // would make this 2.
    EXPECT_EQ(ruleLabels, 1);
    int scoreLines = 0;
    for (engine::Node* node : featureScreen::child(second, "Image_active_gg")->getChildren())
        scoreLines += dynamic_cast<TextMixtureColor*>(node) != nullptr;
    // The first detail had two score lines; without clearing there would be three here.
    EXPECT_EQ(scoreLines, 1);
    EXPECT_TRUE(buttonOf(second, "Button_close")->isTouchEnabled()) << "the kept tree's close button works again";
}

// The end arrives at the worst moment, while the rule panel is still opening. Neither the keys nor
// the rule panel's visibility may be left behind in the kept tree.
TEST_F(ActivityTest, TheActivitysEndTakesThePanelAwayAndTheHallHasTheKeys) {
    ASSERT_NE(openHallWithActivities(), nullptr);
    ASSERT_NE(pressCard(), nullptr);
    tapKey(engine::KeyCode::KEY_DOWN_ARROW);
    tapKey(engine::KeyCode::KEY_LEFT_ARROW);
    tapKey(engine::KeyCode::KEY_ENTER);  // the rules are opening when the end comes
    ASSERT_TRUE(desk.pushEnd(kActivity));
    ASSERT_TRUE(handled([&] { return panel() == nullptr; }));
    // Long enough for the rules' opening animation to have finished if it were still running, so a
    // late handover of the keys would show in the checks below.
    advance(0.5f);
    EXPECT_EQ(RoleControlData::GetInstance()->activityIndex, 0);
    EXPECT_TRUE(hallHasTheKeys());
    ActiveLayer* again = pressCard();  // the kept tree serves the next panel
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->rulePanel()->isVisible());
    EXPECT_EQ(TelecontrolBoardEventManage::getInstance()->getActivity(), &again->focus());
}

// Uses a server group of its own and the client's real way in. The test pushes nothing itself: the
// list and the tickets have to come because the player entered.
TEST_F(ActivityTest, TheSessionServersAnnounceTheirActivitiesWhenTheHallIsEntered) {
    fakes::FakeSessionServers servers;
    servers.activities().change([](fakes::ActivityScript& s) {
        s.activities = {ActivityPlan{}};
        s.tickets = 2;
    });
    QPKClient* client = QPKClient::GetInstance();
    // The fixture's connection is dropped first, since the client is a singleton and is now
    // pointed at another server.
    client->Disconnect();
    parseJsonData::GetInstance()->serverPort = servers.logic().port();  // no heartbeat thread here
    ASSERT_EQ(client->setHost(servers.logic().address()), 1);
    client->Client_CallMethod_Player("Player One");
    // The stores were reset to 0, so an activity count of 1 and two tickets can only come from
    // these servers.
    EXPECT_TRUE(handled([] {
        return SystemControlData::GetInstance()->activityCount == 1 && RoleControlData::GetInstance()->tiketNum == 2;
    }));
    EXPECT_EQ(SystemControlData::GetInstance()->activityInfos[0].index, kActivity);
    client->Disconnect();  // before the servers go
}

// The invitation and the results come through the hall's pop-up queue, which starts 3 s after
// the hall.
class ActivityPopupTest : public ActivityTest {
protected:
    // The hall's first pop-up of the given type, or null. A closing pop-up stays a child while its
    // animation runs, so it is passed over and the next of the same type can be found. The check
    // is compiled only for types derived from FeaturePopup, as others need not have isClosing.
    template <class Popup>
    Popup* shown() const {
        for (engine::Node* node : hall->getChildren()) {
            auto* popup = dynamic_cast<Popup*>(node);
            if constexpr (std::is_base_of_v<FeaturePopup, Popup>) {
                if (popup && popup->isClosing()) continue;
            }
            if (popup) return popup;
        }
        return nullptr;
    }
    // The hall, with the desk's invitations queued before its queue starts.
    HallScene* openHallWithInvitations(const std::vector<int>& activities) {
        desk.change([&activities](fakes::ActivityScript& s) { s.invitations = activities; });
        if (!openHallWithActivities()) return nullptr;
        EXPECT_TRUE(desk.pushInvitations());
        // All invitations must be queued before the hall starts its queue. This wait hardly moves
        // the frame clock, so the three seconds are still ahead.
        EXPECT_TRUE(handled([&] { return HintOrder::GetInstance()->queued().size() == activities.size(); }));
        advance(3.1f);
        return hall;
    }
};

TEST_F(ActivityPopupTest, AnInvitationShowsItsNoticeAndCheckOpensTheActivity) {
    // Two ranking lines against three award lines: the third row then has an award but no rank,
    // which the checks below look at.
    desk.change([](fakes::ActivityScript& s) { s.activities[0].rankLines = {"1st", "2nd"}; });
    ASSERT_NE(openHallWithInvitations({kActivity}), nullptr);
    CompetitionHint* hint = shown<CompetitionHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint, hall->getChildByTag(18));
    EXPECT_EQ(hint->getSlot(), kActivity);
    EXPECT_EQ(textOf(hint, "Label_title"), "Activity 3 has started");
    EXPECT_EQ(textOf(hint, "Label_ranking_2"), "2nd");
    EXPECT_EQ(textOf(hint, "Label_award_3"), "500 gold");
    EXPECT_EQ(textOf(hint, "Label_ranking_3"), "") << "two ranking lines sent";
    auto* third = dynamic_cast<engine::Text*>(featureScreen::child(hint, "Label_ranking_3"));
    EXPECT_EQ(third->getTextColor(), engine::Color4B(0, 0, 0, 255)) << "a missing line is empty and black";
    EXPECT_EQ(pictureOf(hint, "Image_advertisement"), parseJsonData::GetInstance()->eventIcon[kActivity]);
    EXPECT_EQ(hint->focus().getFocus(), hint->checkButton());

    // The key press may step frames and have the detail handled at once, so the count has to start
    // before it. ENTER works without moving because the check button has the focus.
    ASSERT_TRUE(arrivesAfter("164", [this] { tapKey(engine::KeyCode::KEY_ENTER); }));
    advance(0.25f);
    EXPECT_EQ(desk.joins(), std::vector<int>{kActivity});
    EXPECT_TRUE(HintOrder::GetInstance()->queued().empty());
    EXPECT_EQ(shown<CompetitionHint>(), nullptr);
    ASSERT_NE(panel(), nullptr);
    // The keys must pass from the closed invitation to the panel and not fall back to the hall.
    EXPECT_EQ(TelecontrolBoardEventManage::getInstance()->getActivity(), &panel()->focus());
}

TEST_F(ActivityPopupTest, CheckEndsTheSequenceSoLaterResultsStillShow) {
    desk.change([](fakes::ActivityScript& s) {
        s.results = {{"bonus-a", "Daily match", "1st", "5000 gold", "2026-12-27", 1}};
    });
    ASSERT_NE(openHallWithActivities(), nullptr);
    advance(3.1f);  // the queue has run empty
    // An invitation waits; the results start the sequence and the invitation, queued first, shows.
    desk.change([](fakes::ActivityScript& s) { s.invitations = {kActivity}; });
    // The invitation is only queued at this point. The hall's sequence has ended, and it is the
    // results notice below that starts it again.
    ASSERT_TRUE(desk.pushInvitations() && handled([] { return HintOrder::GetInstance()->queued().size() == 1; }));
    ASSERT_TRUE(desk.pushResults() && arrives("showActivityAward"));
    ASSERT_NE(shown<CompetitionHint>(), nullptr);
    EXPECT_TRUE(hall->popupsRunning);
    // Check: the results waiting behind it are dropped.
    ASSERT_TRUE(arrivesAfter("164", [this] { tapKey(engine::KeyCode::KEY_ENTER); }));
    // If this stayed true, the hall would take its sequence as still running and the second
    // results notice further down would open nothing.
    EXPECT_FALSE(hall->popupsRunning) << "the hall's pop-up sequence is over";
    tapKey(engine::KeyCode::KEY_BACK);  // the panel
    advance(0.25f);
    ASSERT_TRUE(desk.pushResults() && arrives("showActivityAward"));
    advance(0.25f);
    EXPECT_NE(shown<ActiveResult>(), nullptr) << "a later result notice opens its pop-up";
}

// The two invitations show in the order they were sent, 3 and then 4. BACK closes one and lets the
// next come up; after the last, the hall's sequence is over and no join was sent.
TEST_F(ActivityPopupTest, CancelPassesToTheNextInvitationAndThenToTheHall) {
    desk.change([](fakes::ActivityScript& s) {
        ActivityPlan second;
        second.index = 4;
        s.activities.push_back(second);
    });
    ASSERT_NE(openHallWithInvitations({kActivity, 4}), nullptr);
    for (const int activity : {kActivity, 4}) {
        SCOPED_TRACE(activity);
        CompetitionHint* hint = shown<CompetitionHint>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getSlot(), activity);
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.25f);
    }
    EXPECT_EQ(shown<CompetitionHint>(), nullptr);
    EXPECT_FALSE(hall->popupsRunning);
    EXPECT_TRUE(hallHasTheKeys());
    EXPECT_TRUE(desk.joins().empty());
}

TEST_F(ActivityPopupTest, ResultsShowNewestFirstAndEachClaimsItsOwnAward) {
    // Needed before the first claim, because each claim is checked against this catalogue.
    // TearDown clears it again.
    AchievementFactory::getInstance()->createAchieves();  // the packaged catalogue
    desk.change([](fakes::ActivityScript& s) {
        // Sent oldest first; the pop-up starts from the end of the list, so the pages below run
        // from bonus-c to bonus-a.
        s.results = {{"bonus-a", "Daily match", "You came 1st", "5000 gold", "2026-12-27", 1},
                     {"bonus-b", "Weekend cup", "You came 2nd", "2000 gold", "2026-12-28", 2},
                     {"bonus-c", "Night race", "You came 9th", "100 gold", "2026-12-29", 9}};
    });
    ASSERT_NE(openHallWithActivities(), nullptr);
    advance(3.1f);  // the queue has run empty
    ASSERT_FALSE(hall->popupsRunning);
    ASSERT_TRUE(desk.pushResults() && arrives("showActivityAward"));
    advance(0.25f);
    ActiveResult* result = shown<ActiveResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result->getLayout()->getChildByName(ActiveResult::kAnimationName), nullptr)
        << "the award's animation plays";
    // Queued while the results are on show, to prove that claiming the last one lets the queue go
    // on.
    HintOrder::GetInstance()->pushPrior(HintOrder::PRIOR_QR_CODE);  // waits behind the results
    EXPECT_EQ(TelecontrolBoardEventManage::getInstance()->getActivity(), &result->focus());
    const struct {
        const char* id;
        const char* rank;
        const char* date;
        const char* award;
    } pages[] = {{"bonus-c", "You came 9th", "2026-12-29", "100 gold"},
                 {"bonus-b", "You came 2nd", "2026-12-28", "2000 gold"},
                 {"bonus-a", "You came 1st", "2026-12-27", "5000 gold"}};
    // A lambda without a return value, so ASSERT may be used; a failure leaves just the lambda.
    // One pop-up serves all three results and changes its contents after each ENTER, hence the
    // check that it is still the same object.
    auto claimEach = [&] {
        for (const auto& page : pages) {
            SCOPED_TRACE(page.id);
            ASSERT_EQ(shown<ActiveResult>(), result);
            EXPECT_EQ(result->bonusId(), page.id);
            EXPECT_EQ(textOf(result, "Label_rank"), page.rank);
            EXPECT_EQ(textOf(result, "Label_time"), page.date);
            EXPECT_EQ(textOf(result, "Label_award"), page.award);
            tapKey(engine::KeyCode::KEY_ENTER);
        }
    };
    // Three answers, counted from before the first key press, since the early ones may be handled
    // while later pages are still being claimed.
    ASSERT_TRUE(arrivesAfter("166", claimEach, 3));
    advance(0.25f);
    EXPECT_EQ(desk.claims(), (std::vector<std::string>{"bonus-c", "bonus-b", "bonus-a"}));
    // Each claim checks its place against the ranking achievements: only first place completes
    // the catalogue's one (id 11, "first place").
    ASSERT_TRUE(server.waitIdle(kWait));
    std::vector<int> unlocks;
    for (const fakes::ReceivedFrame& frame : server.framesWithCmd(kUnlockAchievementCmd)) {
        msg::world::CTSAchievementUnlock asked;
        ASSERT_TRUE(asked.ParseFromString(frame.payload));
        unlocks.push_back(asked.index());
    }
    // The places claimed are 9, 2 and 1, and a single unlock request goes out, for the last of
    // them.
    EXPECT_EQ(unlocks, std::vector<int>{11});
    EXPECT_EQ(shown<ActiveResult>(), nullptr);
    EXPECT_FALSE(RoleControlData::GetInstance()->activityResultPending);
    EXPECT_NE(shown<TwoDimensionCode>(), nullptr) << "the next queued pop-up follows";
}

TEST_F(ActivityPopupTest, TheResultsCodeWithNothingPendingShowsNothing) {
    ASSERT_NE(openHall(), nullptr);
    // The flag alone is set; resetStores has left the bonus lists empty, so the queued code finds
    // nothing to show.
    RoleControlData::GetInstance()->activityResultPending = true;  // but every result was claimed
    HintOrder::GetInstance()->pushPrior(HintOrder::PRIOR_ACTIVITY_RESULT);
    // Just past the 3 s after which the hall starts its queue, so the code has been taken up by
    // now.
    advance(3.1f);
    EXPECT_EQ(shown<ActiveResult>(), nullptr);
    EXPECT_TRUE(HintOrder::GetInstance()->queued().empty()) << "the code is dropped, the queue goes on";
    EXPECT_FALSE(hall->popupsRunning);
}

}  // namespace
