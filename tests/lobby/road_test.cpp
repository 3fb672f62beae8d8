// The road from the logo to the hall, walked on the stepped frame clock against the local download,
// login and logic server doubles: each road ends where it should, and every failure ends in the
// out-of-service hint with input back on.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "FakeDownloadServer.h"
#include "FakeSessionServers.h"
#include "GameSceneNet.h"
#include "GameTest.h"
#include "HallScene.h"
#include "LineUp.h"
#include "LoadingScene.h"
#include "LobbyScreens.h"
#include "PreloadLayer.h"
#include "QPKClient.h"
#include "RankingListLayer.h"
#include "ReceiveMessagePool.h"
#include "RemoteKeyEntry.h"
#include "RoleControlData.h"
#include "SceneChild.h"
#include "SceneSkipManage.h"
#include "SelectHeadPortraitScene.h"
#include "ServerAddress.h"
#include "ServerFrames.h"
#include "SystemControlData.h"
#include "TelecontrolBoardEventManage.h"
#include "UiChecks.h"
#include "UpdatePreloadLayer.h"
#include "base/MainThreadQueue.h"
#include "host/HostBridge.h"
#include "input/EventDispatcher.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "qpkUpgrade.h"
#include "qxHint.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

using fakes::FakeDownloadServer;
using fakes::FakeSessionServers;
using fakes::SessionScript;

// Edits a copy of the current script and hands the whole of it back, so fields the edit leaves
// alone keep their values. Two changes in a row therefore add up: a step failed by one call can be
// mended by the next without touching the rest.
void change(FakeSessionServers& servers, const std::function<void(SessionScript&)>& edit) {
    SessionScript script = servers.script();
    edit(script);
    servers.setScript(script);
}

// The fixture each road shares. SetUp leaves a world in which the road succeeds; a test then bends
// the doubles and calls start(), and walks frames until a predicate about the running screen
// holds. Anything the road reads early must be arranged before start().
class RoadTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        // From here on the shared instances are emptied. They are reached through their getters
        // and not owned by the fixture, so messages, a pending scene change, addresses or a role
        // name left by one test would otherwise be met by the next.
        ReceiveMessagePool::GetInstance()->takeAll();
        QPKClient::GetInstance()->Disconnect();
        SceneSkipManage::getInstance()->cancelPending();
        parseJsonData::GetInstance()->serverAddress.clear();
        parseJsonData::GetInstance()->buildId = "";
        RoleControlData::GetInstance()->notices.clear();
        RoleControlData::GetInstance()->name.clear();
        // The new-device road ends with this flag false, so it has to be raised again before the
        // next test.
        SystemControlData::GetInstance()->roleCreationAllowed = true;
        PreloadLayer::setTaskPause(0);

        // The address file comes from the session double itself, which lets the client find the
        // local servers. A test that wants another answer serves the same path again before
        // start().
        download_.serve(FakeDownloadServer::pathOf("ipPort_info.json"), session_.ipPortFile());
        download_.serve(FakeDownloadServer::pathOf("notice_info.json"), R"({"version": 1, "context": []})");
        download_.serve(FakeDownloadServer::pathOf("version.html"), "1.1.45626");
        download_.serve(FakeDownloadServer::pathOf("update_info.json"), "[]");
        setDownloadServerAddress(download_.baseAddress());

        const std::string activity = engine::HostBridge::classPath("AppActivity");
        // The serial number is answered from inside the call, through backId. It is what the login
        // road later uses as the account, so "SERIAL-7" turns up again in RoleControlData.
        engine::HostBridge::registerStaticMethod(activity, "getSerialNumber", "(Ljava/lang/String;)V",
                                                 [](const engine::HostCall&) { backId("SERIAL-7"); });
    }
    void TearDown() override {
        // The session is closed while the engine side of the fixture still stands; the base class
        // tears that down afterwards.
        lobbyTest::closeSession();
        GameTest::TearDown();
    }

    // While connected, lets the servers answer what the last frame sent and the client queue the
    // answers before the next frame, so the frame clock alone decides every time-out.
    void settle() {
        // The loading worker runs in real time: its tasks are done before the frames go on.
        if (auto* loading = screen<PreloadLayer>(); loading && loading->isLoading()) {
            // The bound is real time, not frame time. A worker that hangs costs ten seconds here,
            // and then the frames go on and the test fails at its own limit instead of blocking
            // the run.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (loading->completedTasks() < loading->totalTasks() && std::chrono::steady_clock::now() < limit)
                std::this_thread::yield();
        }
        // So do the update screen's version checks: each frame waits until they have reported.
        if (screen<UpdatePreloadLayer>()) {
            const qpkUpgrade* panel = qpkUpgrade::getInstance();
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // The wait also breaks off as soon as something is queued for the main thread. Such a
            // task needs a frame to run, and no frame comes before settle() returns, so waiting on
            // for the panel could use up the whole limit.
            while ((panel->isCheckingVersion() || panel->assetManager()->isBusy()) &&
                   engine::MainThreadQueue::getInstance()->pending() == 0 && std::chrono::steady_clock::now() < limit)
                std::this_thread::yield();
        }
        // Comes last, after the workers above have reported, so that requests already sent get
        // their answers before the next frame.
        frames_.settle();
    }
    // Each round is one frame followed by settle(), so answers are in place before the clock moves
    // again. The result tells whether the predicate came true within the given seconds. With a
    // predicate that returns false it serves as a plain wait, and callers then ignore the result.
    bool walkUntil(const std::function<bool()>& arrived, float seconds) {
        return lobbyTest::walkFrames(
            [this] {
                step();
                settle();
            },
            arrived, seconds);
    }
    void start() { director()->runWithScene(LoadingScene::createScene()); }

    // False while a transition runs, so a true result means the scene has fully arrived and not
    // just begun to appear.
    bool sceneNamed(const char* name) const {
        return runningScene() && runningScene()->getName() == name && !director()->isRunningSceneTransition();
    }
    bool atHall() const { return sceneNamed(HallScene::kName); }
    bool atTable() const { return sceneNamed(GameSceneNet::kName); }
    // Recognises the hint by its shape, not its text: a qxHint directly under the running scene,
    // with content and exactly one button. A hint offering two choices does not count, and neither
    // does one seen during a transition.
    bool outOfService() const {
        if (!runningScene() || director()->isRunningSceneTransition()) return false;
        for (engine::Node* child : runningScene()->getChildren()) {
            auto* hint = dynamic_cast<qxHint*>(child);
            if (hint && hint->getContent() && hint->getButtons().size() == 1) return true;
        }
        return false;
    }
    // Null both when the running scene holds no such screen and while a transition runs. The
    // pointer belongs to the scene, so fetch it again after walking on to another screen.
    template <class Screen>
    Screen* screen() const {
        if (director()->isRunningSceneTransition()) return nullptr;
        return engine::testing::childOfType<Screen>(runningScene());
    }
    bool inputOn() const { return director()->getEventDispatcher()->isEnabled(); }

    // Role creation of a new device, its keys live; null when the road did not get there.
    SelectHeadPortraitScene* toRoleCreation() {
        // Must precede start(): the double decides by this flag whether the road leads to role
        // creation or on to the hall.
        session_.setHasRole(false);
        start();
        if (!walkUntil([&] { return screen<SelectHeadPortraitScene>() != nullptr; }, 30)) return nullptr;
        walkUntil([] { return false; }, 0.1f);  // its key handler joins once its scene runs
        return screen<SelectHeadPortraitScene>();
    }
    // Counts over the whole test, not since the last call, so repeated requests show up as a
    // higher total.
    size_t sentToLogic(int cmd) { return session_.logic().framesWithCmd(cmd).size(); }
    // Looks at the toasts on the running scene at this moment and compares their text with the
    // wording for tip n. A toast that has already gone is not found, so ask soon after it is due.
    bool toastShown(int n) const {
        for (const std::string& text : lobbyTest::toastsOn(runningScene()))
            if (text == ChineseWord(noticeTipKey(static_cast<unsigned>(n)))) return true;
        return false;
    }
    // Waits (in real time, bounded) until the network threads have queued a message.
    static bool somethingQueued() {
        // The frame clock stands still during this wait, so it uses up none of the seconds a test
        // later allows its walk. False means five real seconds passed with the pool still empty.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (ReceiveMessagePool::GetInstance()->pendingCount() == 0) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::yield();
        }
        return true;
    }

    FakeDownloadServer download_;
    FakeSessionServers session_;
    // Holds the addresses of the two servers inside session_, so it must stay declared after it:
    // members are built in this order and destroyed in reverse.
    lobbyTest::ServerFrames frames_{&session_.login(), &session_.logic()};
};

TEST_F(RoadTest, FromTheLogoToTheHallWithAnExistingRole) {
    start();
    ASSERT_TRUE(walkUntil([&] { return atHall(); }, 30)) << sceneTree();
    EXPECT_TRUE(inputOn());
    // One frame exactly: the road logs in once and does not repeat the request while it waits for
    // the answer.
    const auto accountLogins = session_.login().framesWithCmd(40961);
    ASSERT_EQ(accountLogins.size(), 1u);
    EXPECT_EQ(RoleControlData::GetInstance()->account, "SERIAL-7");
    EXPECT_EQ(RoleControlData::GetInstance()->name, "Player One");
    EXPECT_EQ(session_.logic().framesWithCmd(34952).size(), 1u);
    EXPECT_EQ(session_.logic().framesWithCmd(1).size(), 1u);
    EXPECT_EQ(session_.logic().framesWithCmd(30).size(), 1u);
    // Checked after the whole road has run, so every step up to the hall had its chance to write
    // these values to the log.
    EXPECT_FALSE(log().contains(deviceLoginPassword())) << "the password is never logged";
    EXPECT_FALSE(log().contains("session-1")) << "the session id is never logged";
}

TEST_F(RoadTest, TheServersRankingsFillTheHallsRankingList) {
    start();
    ASSERT_TRUE(walkUntil([&] { return atHall(); }, 30)) << sceneTree();
    // The role (5000 money, 7 of 9 won) among the server's players; the all-time list gathers
    // three times the money of each.
    const RoleControlData* role = RoleControlData::GetInstance();
    // Place 1 plus one for each player whose tripled gold is strictly greater than the role's.
    // With 5000, a player with 1667 counts (5001) and one with 1666 does not (4998); a tie leaves
    // the role ahead.
    int moneyPlace = 1;
    for (const fakes::RankedPlayer& player : session_.script().rankedPlayers)
        moneyPlace += player.gold * 3 > session_.script().gold;
    // The lists lie flat, three to a group: 2 * 3 + 0 is entry 6, the all-time money list, and 2 *
    // 3 + 1 is entry 7, the win rate. The extra row is the role itself, added to the server's
    // players.
    EXPECT_EQ(role->rankLists[2 * 3 + 0].size(), session_.script().rankedPlayers.size() + 1);
    EXPECT_EQ(role->selfRank[2 * 3 + 0], moneyPlace);
    EXPECT_EQ(role->selfRank[2 * 3 + 1], 1) << "77 % is the best rate";
    EXPECT_EQ(role->achievementRank, 0) << "no achievement points, not ranked";
    HallScene* hall = screen<HallScene>();
    ASSERT_NE(hall, nullptr);
    walkUntil([] { return false; }, 3.5f);  // the hall's own pop-ups have run
    engine::Widget* button = hall->widget("Btn_rank");
    ASSERT_NE(button, nullptr);
    // Press and release go as a pair, as a remote key would send them. The press reports whether
    // the button took it, and a refusal stops the test here and not at the missing list below.
    ASSERT_TRUE(button->pressFromRemote());
    button->releaseFromRemote();
    walkUntil([] { return false; }, 0.3f);
    // The list is looked up by its tag on the hall; the cast also gives null when nothing carries
    // the tag, so one check covers both failures.
    auto* list = dynamic_cast<RankingListLayer*>(hall->getChildByTag(RankingListLayer::kTag));
    ASSERT_NE(list, nullptr);
    auto* first = dynamic_cast<engine::Text*>(engine::Helper::seekWidgetByName(list->getLayout(), "Label_name_1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), session_.script().rankedPlayers[0].name);
    auto* place =
        dynamic_cast<engine::TextAtlas*>(engine::Helper::seekWidgetByName(list->getLayout(), "AtlasLabel_myranking"));
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getString(), std::to_string(moneyPlace));
}

TEST_F(RoadTest, QueuePositionsThenThrough) {
    SessionScript script = session_.script();
    script.queuePositions = {12, 3};
    script.queueStepSeconds = 0.2;
    session_.setScript(script);
    start();
    ASSERT_TRUE(walkUntil([&] { return screen<LineUp>() != nullptr; }, 30)) << sceneTree();
    // Waiting for the second position shows that the label follows the queue and does not just
    // keep the first value, 12.
    EXPECT_TRUE(walkUntil([&] { return labelText("Label_show_line") == "3"; }, 10));
    // Read straight after the label turned to 3, so this is the time that goes with that position.
    EXPECT_EQ(labelText("Label_show_time"), "30\xE7\xA7\x92");
    ASSERT_TRUE(walkUntil([&] { return atHall(); }, 30)) << sceneTree();
    EXPECT_TRUE(inputOn());
}

TEST_F(RoadTest, ANewDeviceCreatesItsRoleAndSitsAtItsFirstTable) {
    session_.setHasRole(false);
    start();
    ASSERT_TRUE(walkUntil([&] { return screen<SelectHeadPortraitScene>() != nullptr; }, 30)) << sceneTree();
    SelectHeadPortraitScene* roles = screen<SelectHeadPortraitScene>();
    walkUntil([] { return false; }, 0.1f);  // its key handler joins once its scene runs
    EXPECT_EQ(roles->getSelectName(), "Brave Bear") << "the first figure is a man";
    // The digit keys count from one and the figures from zero, so key 2 selects figure 1.
    tapKey(engine::KeyCode::KEY_2);
    EXPECT_EQ(roles->selectedFigure(), 1);
    EXPECT_EQ(roles->getSelectName(), "Quiet Lark");

    tapKey(engine::KeyCode::KEY_0);  // the dice
    EXPECT_TRUE(roles->isRolling());
    // Two waits, since the name can show while the dice still roll; start is pressed after the
    // rolling has ended.
    ASSERT_TRUE(walkUntil([&] { return roles->getSelectName() == "Swift Wren"; }, 5));
    ASSERT_TRUE(walkUntil([&] { return !roles->isRolling(); }, 5));

    tapKey(engine::KeyCode::KEY_9);  // start
    walkUntil([] { return false; }, 0.1f);
    tapKey(engine::KeyCode::KEY_9);  // a second press once the role exists creates nothing
    ASSERT_TRUE(walkUntil([&] { return atTable(); }, 10)) << sceneTree();
    EXPECT_TRUE(inputOn());
    // Start was pressed twice, yet one creation request may have gone out; a second would be an
    // attempt to create another role.
    const auto created = session_.logic().framesWithCmd(3);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(session_.logic().framesWithCmd(8).size(), 1u) << "room 0 is asked for once";
    EXPECT_EQ(RoleControlData::GetInstance()->roomIndex, 0);
    // Creating the role withdraws the permission that SetUp gave.
    EXPECT_FALSE(SystemControlData::GetInstance()->roleCreationAllowed);
}

// The focus walk and the layout check on every screen of the road, each once it shows: the first
// screen, the preloading screen, the queue, role creation (for a new device) and the hall.
class RoadChecksTest : public RoadTest {
protected:
    // Both checks of the running screen; the walk only where a button handler has the keys.
    void checkHere(const std::string& screen) {
        // Findings of both checks are gathered and reported together, so a focus problem does not
        // hide a layout problem on the same screen. When the key handler is not a FocusButton the
        // cast gives null and the layout check runs alone.
        std::vector<std::string> found;
        if (auto* handler = dynamic_cast<FocusButton*>(TelecontrolBoardEventManage::getInstance()->getActivity()))
            found = engine::testing::walkFocus(screen, handler, [this] { step(); }).findings;
        engine::testing::append(found, engine::testing::checkLayout(screen));
        engine::testing::expectNoFindings(screen, found);
        checked.push_back(screen);
    }
    // The screens that went through checkHere, in order. The closing count catches a check that
    // was dropped from the road.
    std::vector<std::string> checked;
};

TEST_F(RoadChecksTest, EveryScreenOfTheRoad) {
    SessionScript script = session_.script();
    // Queue positions bring up the queue screen, and the missing role brings up role creation;
    // without them the road would pass both by.
    script.queuePositions = {12, 3};
    script.queueStepSeconds = 0.2;
    session_.setScript(script);
    session_.setHasRole(false);
    start();
    // A single frame, so the first screen is up but the road has not moved on from it.
    step();
    checkHere("road-first-screen");
    ASSERT_TRUE(walkUntil([&] { return screen<PreloadLayer>() != nullptr; }, 30)) << sceneTree();
    checkHere("road-preloading");
    ASSERT_TRUE(walkUntil([&] { return screen<LineUp>() != nullptr; }, 30)) << sceneTree();
    // Gives the screen a few frames for its key handler to join; checked sooner, the focus walk
    // might find no handler and be skipped.
    walkUntil([] { return false; }, 0.1f);
    checkHere("road-queue");
    ASSERT_TRUE(walkUntil([&] { return screen<SelectHeadPortraitScene>() != nullptr; }, 30)) << sceneTree();
    walkUntil([] { return false; }, 0.1f);
    checkHere("road-role-creation");
    EXPECT_EQ(checked.size(), 4u);
}

TEST_F(RoadTest, AFailedAddressFileSkipsTheNoticeFile) {
    // Replaces the good file SetUp served under the same path.
    download_.serve(FakeDownloadServer::pathOf("ipPort_info.json"), "not json");
    start();
    ASSERT_TRUE(walkUntil([&] { return outOfService(); }, 10));
    // One request shows that a broken file is not fetched again, and zero for the notice file that
    // the road stops before asking for it.
    EXPECT_EQ(download_.requestCount(FakeDownloadServer::pathOf("ipPort_info.json")), 1);
    EXPECT_EQ(download_.requestCount(FakeDownloadServer::pathOf("notice_info.json")), 0);
}

TEST_F(RoadTest, TheQueueScreensCloseButtonQuits) {
    change(session_, [](SessionScript& x) {
        x.queuePositions = {9, 8, 7};
        // Long enough that the first position, 9, still stands when the label is read and the key
        // pressed.
        x.queueStepSeconds = 30;
    });
    start();
    ASSERT_TRUE(walkUntil([&] { return screen<LineUp>() != nullptr; }, 30)) << sceneTree();
    walkUntil([] { return false; }, 0.1f);
    EXPECT_EQ(labelText("Label_show_line"), "9");
    tapKey(engine::KeyCode::KEY_ENTER);  // OK on the focused close button
    EXPECT_TRUE(director()->isEnded());
}

// The login server's connection carries no heartbeat while the queue waits on it: its loss, or a
// login server that says nothing more, must still end the wait.
TEST_F(RoadTest, TheQueueEndsWhenTheLoginServerDrops) {
    change(session_, [](SessionScript& x) {
        x.queuePositions = {9, 8, 7};
        // No new position arrives within the test, so the lost connection is what ends the wait.
        x.queueStepSeconds = 60;
    });
    start();
    ASSERT_TRUE(walkUntil([&] { return screen<LineUp>() != nullptr; }, 30)) << sceneTree();
    walkUntil([] { return false; }, 0.1f);
    session_.login().closeConnection();
    // The loss is noticed on a network thread in real time. Without this wait the two seconds of
    // frames below could be stepped through before the message is even queued.
    ASSERT_TRUE(somethingQueued());
    EXPECT_TRUE(walkUntil([&] { return outOfService(); }, 2)) << sceneTree();
    EXPECT_TRUE(inputOn());
}

TEST_F(RoadTest, ASilentQueueGivesUpAfterItsLimit) {
    change(session_, [](SessionScript& x) {
        x.queuePositions = {9};
        x.queueStepSeconds = 600;  // the hand-over never comes within the test
    });
    start();
    ASSERT_TRUE(walkUntil([&] { return screen<LineUp>() != nullptr; }, 30)) << sceneTree();
    // Stops one second short of the limit, and the next two seconds then straddle it. The little
    // frame time spent since the queue screen appeared must stay below that one second, or the
    // hint would come too early for the check.
    advance(kQueueSilenceLimitSeconds - 1);
    EXPECT_NE(screen<LineUp>(), nullptr) << "the queue waits up to its limit";
    EXPECT_FALSE(outOfService());
    EXPECT_TRUE(advanceUntil([&] { return outOfService(); }, 2)) << sceneTree();
    EXPECT_TRUE(inputOn());
}

// A figure file built to exhaust the parser leaves plain figures, with a line.
TEST_F(RoadTest, AFigureFileNestedAThousandDeepLeavesPlainFigures) {
    SelectHeadPortraitScene* roles = toRoleCreation();
    ASSERT_NE(roles, nullptr) << sceneTree();
    // Makes sure there is something to lose: if the figures were plain from the start, the checks
    // below would prove nothing.
    ASSERT_FALSE(roles->figure(0).image.empty()) << "the packaged figures";
    const std::string path = writablePath() + "CreateRole.json";
    // The file is well-formed JSON with one figure whose gender is an array nested 1000 levels
    // deep, so it is the depth and not a syntax error that is put to the test.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        "[{\"image\": \"a.png\", \"gender\": " + std::string(1000, '[') + std::string(1000, ']') + "}]", path));
    // Cleared right before the read, so the line looked for at the end must come from this file.
    log().clear();
    roles->readsFigureConfiguration(path);
    // Every figure must be plain, although the file lists just one: the packaged values may not
    // linger in the others.
    for (int i = 0; i < SelectHeadPortraitScene::kFigureCount; ++i) {
        EXPECT_EQ(roles->figure(i).image, "") << i;
        EXPECT_EQ(roles->figure(i).gender, 0) << i;
    }
    EXPECT_TRUE(log().contains("nested"));
}

// Start goes on from the step of the road that failed: a refused or unanswered request, in any
// step, leaves start working, and a role once created is never asked for again.
struct RoleStepCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // Applied before the road starts, while mend is applied between the two presses of start. Each
    // mend must undo its fail, or the second press cannot reach the table.
    std::function<void(SessionScript&)> fail;
    std::function<void(SessionScript&)> mend;
    // Must be at least 0.5, since the test walks half a second first and advances by the rest.
    float waitSeconds;                         // after the first press, before start is pressed again
    int toast;                                 // shown after the first press; 0 none
    size_t creates, hallEntries, roomEntries;  // requests sent on the whole way to the table
};

class RoleStepTest : public RoadTest, public ::testing::WithParamInterface<RoleStepCase> {};

TEST_P(RoleStepTest, StartGoesOnFromTheStepThatFailed) {
    const RoleStepCase& c = GetParam();
    // Set before the walk to role creation, which has to succeed all the same: the cases may spoil
    // only requests that follow the press of start.
    change(session_, c.fail);
    SelectHeadPortraitScene* roles = toRoleCreation();
    ASSERT_NE(roles, nullptr) << sceneTree();
    tapKey(engine::KeyCode::KEY_9);
    walkUntil([] { return false; }, 0.5f);  // what answers comes meanwhile
    // A wait of 1 leaves 0.5 to advance. For the lost answer the rest is the full
    // kRoleAnswerLimitSeconds, which puts the second press half a second past the limit.
    advance(c.waitSeconds - 0.5f);
    EXPECT_FALSE(atTable());
    // With 0 no toast is looked for at all; the case does not claim that none was shown.
    if (c.toast) {
        EXPECT_TRUE(toastShown(c.toast)) << c.toast;
    }
    change(session_, c.mend);
    tapKey(engine::KeyCode::KEY_9);
    ASSERT_TRUE(walkUntil([&] { return atTable(); }, 10)) << sceneTree();
    EXPECT_TRUE(inputOn());
    // Totals of both presses. The step that failed reads 2 and the others 1: a refused hall gives
    // 1, 2, 1, so the second press went on from the hall without another creation.
    EXPECT_EQ(sentToLogic(3), c.creates);
    EXPECT_EQ(sentToLogic(30), c.hallEntries);
    EXPECT_EQ(sentToLogic(8), c.roomEntries);
}

// The refused role and the lost answer both expect two creations, as neither left the client
// knowing of a role; the later failures expect one. Their toasts differ, 10 for the refusal and 13
// for the silence.
INSTANTIATE_TEST_SUITE_P(
    Table, RoleStepTest,
    ::testing::Values(RoleStepCase{"RoleRefused", [](SessionScript& x) { x.acceptCreateRole = false; },
                                   [](SessionScript& x) { x.acceptCreateRole = true; }, 1, 10, 2, 1, 1},
                      RoleStepCase{"CreateAnswerLost", [](SessionScript& x) { x.answerCreateRole = false; },
                                   [](SessionScript& x) { x.answerCreateRole = true; }, kRoleAnswerLimitSeconds + 0.5f,
                                   13, 2, 1, 1},
                      RoleStepCase{"HallRefusedAfterTheRoleWasMade",
                                   [](SessionScript& x) { x.acceptEnterHall = false; },
                                   [](SessionScript& x) { x.acceptEnterHall = true; }, 1, 0, 1, 2, 1},
                      RoleStepCase{"RoomRefused", [](SessionScript& x) { x.acceptEnterRoom = false; },
                                   [](SessionScript& x) { x.acceptEnterRoom = true; }, 1, 0, 1, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    // Runs after SetUp and before start(), so it spoils a world that would otherwise lead to the
    // hall.
    std::function<void(FakeDownloadServer&, FakeSessionServers&)> arrange;
    // The most frame time the road may take to reach the hint. Failures of the downloaded files
    // get 10 seconds, those on the servers 30 or more, as the road reaches them later.
    float limitSeconds;
};

class RoadFailureTest : public RoadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RoadFailureTest, EndsInTheOutOfServiceHintWithInputOn) {
    GetParam().arrange(download_, session_);
    start();
    ASSERT_TRUE(walkUntil([&] { return outOfService(); }, GetParam().limitSeconds)) << sceneTree();
    EXPECT_TRUE(inputOn());
    // The hint alone could also appear over the hall, so the scene is checked as well.
    EXPECT_FALSE(atHall());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoadFailureTest,
    ::testing::Values(
        FailureCase{"DownloadServerDown", [](FakeDownloadServer& d, FakeSessionServers&) { d.stop(); }, 10},
        FailureCase{"MalformedAddressFile",
                    [](FakeDownloadServer& d, FakeSessionServers&) {
                        // Valid JSON, but the port is a bare number, where the LoginServerDown
                        // case gives it as a string.
                        d.serve(FakeDownloadServer::pathOf("ipPort_info.json"), R"({"ip": "127.0.0.1", "port": 978})");
                    },
                    10},
        FailureCase{"NoticeFileMissing",
                    [](FakeDownloadServer& d, FakeSessionServers&) {
                        // The address file stays in place, so the road passes that step and fails
                        // on the next file.
                        d.forget(FakeDownloadServer::pathOf("notice_info.json"));
                    },
                    10},
        FailureCase{"LoginServerDown",
                    [](FakeDownloadServer& d, FakeSessionServers&) {
                        // Well-formed, so the file is accepted and it is the connection to port 1
                        // that has to fail.
                        d.serve(FakeDownloadServer::pathOf("ipPort_info.json"), R"({"ip": "127.0.0.1", "port": "1"})");
                    },
                    30},
        FailureCase{"QueuedThenLogicServerUnreachable",
                    [](FakeDownloadServer&, FakeSessionServers& s) {
                        change(s, [](SessionScript& x) {
                            // A single position makes the road pass through the queue before the
                            // hand-over to port 1; LogicServerUnreachable meets the same port
                            // without queueing.
                            x.queuePositions = {4};
                            x.handOverPort = 1;
                        });
                    },
                    30},
        FailureCase{"LoginRefused",
                    [](FakeDownloadServer&, FakeSessionServers& s) {
                        change(s, [](SessionScript& x) { x.acceptAccount = false; });
                    },
                    30},
        FailureCase{"HandOverAddressMalformed",
                    [](FakeDownloadServer&, FakeSessionServers& s) {
                        // 300 is beyond the 255 that a part of an IPv4 address can hold, so the
                        // address is bad before any connection is tried.
                        change(s, [](SessionScript& x) { x.handOverIp = "10.0.0.300"; });
                    },
                    30},
        FailureCase{
            "LogicServerUnreachable",
            [](FakeDownloadServer&, FakeSessionServers& s) { change(s, [](SessionScript& x) { x.handOverPort = 1; }); },
            30},
        FailureCase{"SessionLoginRefused",
                    [](FakeDownloadServer&, FakeSessionServers& s) {
                        change(s, [](SessionScript& x) { x.acceptSession = false; });
                    },
                    30},
        FailureCase{"WorldTimeNeverAnswered",
                    [](FakeDownloadServer&, FakeSessionServers& s) {
                        // Nothing refuses the client here, so a time-out has to end the road;
                        // hence the longest limit in the table.
                        change(s, [](SessionScript& x) { x.answerWorldTime = false; });
                    },
                    40},
        FailureCase{"EnterHallRefused",
                    [](FakeDownloadServer&, FakeSessionServers& s) {
                        // The role exists in this case, so the refusal meets the road itself and
                        // ends in the hint, unlike the refusal after role creation, where start
                        // can be pressed again.
                        change(s, [](SessionScript& x) { x.acceptEnterHall = false; });
                    },
                    30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
