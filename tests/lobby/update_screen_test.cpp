// The update and preloading screen with the process-wide self-update panel, against the
// download-server double. The panel lives for the whole process, as on the device, so one
// scenario walks it through its states in order.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "FakeDownloadServer.h"
#include "GameTest.h"
#include "LabelMultiLineMixture.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "RemoteKeyEntry.h"
#include "ServerAddress.h"
#include "StepAsReported.h"
#include "UpdatePreloadLayer.h"
#include "base/Log.h"
#include "host/HostBridge.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "qpkUpgrade.h"
#include "qxHint.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace {

using fakes::FakeDownloadServer;

const std::string kVersion = FakeDownloadServer::pathOf("version.html");
const std::string kPackage = FakeDownloadServer::pathOf("qpk.zip");
const std::string kNotes = FakeDownloadServer::pathOf("update_info.json");

// The panel takes the download server's address once, when it is first made: one server serves
// the whole program.
FakeDownloadServer& server() {
    static FakeDownloadServer* s = new FakeDownloadServer();  // ends with the process
    return *s;
}

class UpdateScreenTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        parseJsonData::GetInstance()->serverAddress = "127.0.0.1:1";
        setDownloadServerAddress(server().baseAddress());
        // "\n" between the words is a line break; the text is GBK (plain ASCII here).
        server().serve(kNotes, R"([{"text": "Faster\\nrounds", "size": 22, "r": 255, "g": 255, "b": 255}])");
        engine::HostBridge::registerStaticMethod(engine::HostBridge::classPath("AppActivity"), "updateversion",
                                                 "(Ljava/lang/String;)V", [](const engine::HostCall&) {});
    }
    void TearDown() override {
        ReceiveMessagePool::GetInstance()->takeAll();
        QPKClient::GetInstance()->Disconnect();
        GameTest::TearDown();
    }

    // The screen, once its version check has answered (or at once, with waitForTheCheck false).
    UpdatePreloadLayer* open(bool waitForTheCheck = true) {
        engine::Scene* scene = UpdatePreloadLayer::createScene();
        director()->runWithScene(scene);
        step();
        step();
        auto* layer = dynamic_cast<UpdatePreloadLayer*>(scene->getChildren().at(0));
        if (waitForTheCheck) {
            untilReported([layer] { return layer->versionAnswered(); });
            step();  // a panel added then shows in this frame
        }
        return layer;
    }
    bool untilReported(const std::function<bool()>& condition) {
        return stepAsReported([this] { step(); }, condition);
    }
    void untilChecked() {
        untilReported([] { return !qpkUpgrade::getInstance()->isCheckingVersion(); });
        step();
    }
    // Frames until the panel's download or check has reported (the manager works in real time).
    void finishTransfer() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            step();
            std::this_thread::yield();
        } while (qpkUpgrade::getInstance()->assetManager()->isBusy() && std::chrono::steady_clock::now() < limit);
        step();
        step();
    }
    qxHint* hint() const {
        return dynamic_cast<qxHint*>(qpkUpgrade::getInstance()->getChildByTag(qpkUpgrade::kHintTag));
    }
    std::string hintContent() const {
        return hint() && hint()->getContent() ? hint()->getContent()->getPicture().getName() : std::string();
    }
    size_t handedOver() const {
        size_t n = 0;
        for (const auto& call : engine::HostBridge::recordedCalls()) n += call.methodName == "updateversion";
        return n;
    }
    // The loading worker of a screen is done (one worker at a time writes the data tables).
    static void finishLoading(const UpdatePreloadLayer* layer) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (layer->completedTasks() < layer->totalTasks() && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    }
    bool panelOn(UpdatePreloadLayer* layer) const { return layer->getChildByTag(UpdatePreloadLayer::kPanelTag); }
    void press(engine::KeyCode key) {
        tapKey(key);
        step();
    }
};

TEST_F(UpdateScreenTest, ThePanelThroughItsStates) {
    qpkUpgrade* panel = nullptr;
    {
        SCOPED_TRACE("no newer version: no panel, the loading starts");
        server().serve(kVersion, "1.1.45626");
        UpdatePreloadLayer* layer = open();
        panel = qpkUpgrade::getInstance();
        EXPECT_FALSE(panelOn(layer));
        step();
        EXPECT_TRUE(layer->isLoading());
        finishLoading(layer);
        untilReported([panel] { return !panel->notesLabel()->getString().empty(); });
        EXPECT_EQ(panel->notesLabel()->getString(), "Faster\nrounds");
    }
    {
        SCOPED_TRACE("an optional update declined: the panel goes and the loading starts");
        server().serve(kVersion, "1.1.45627");
        UpdatePreloadLayer* layer = open();
        ASSERT_TRUE(panelOn(layer));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(layer->isLoading());
        finishTransfer();  // the manager's own check
        EXPECT_TRUE(panelOn(layer));
        press(engine::KeyCode::KEY_RIGHT_ARROW);  // from download to cancel
        press(engine::KeyCode::KEY_ENTER);
        untilChecked();
        EXPECT_FALSE(panelOn(layer));
        step();
        EXPECT_TRUE(layer->isLoading());
        finishLoading(layer);
    }
    {
        SCOPED_TRACE("a forced update cannot be declined; a failed download offers a retry");
        server().serve(kVersion, "1.2.0");
        server().failWith(kPackage, 500);
        UpdatePreloadLayer* layer = open();
        ASSERT_TRUE(panelOn(layer));
        finishTransfer();
        panel->onBtnCancel(nullptr, engine::Widget::TouchEventType::ENDED);
        untilChecked();
        EXPECT_EQ(hintContent(), "update/must_update_hint.png");
        EXPECT_TRUE(panelOn(layer)) << "cancel does not decline a forced update";
        EXPECT_FALSE(layer->isLoading());
        press(engine::KeyCode::KEY_LEFT_ARROW);  // the hint starts on quit; its first button downloads
        press(engine::KeyCode::KEY_ENTER);
        EXPECT_TRUE(panel->progressPanel()->isVisible());
        finishTransfer();
        EXPECT_EQ(hintContent(), "update/network_error_hint.png");
        EXPECT_EQ(handedOver(), 0u);

        server().serve(kPackage, FakeDownloadServer::packageOf({{"qpk-debug.apk", "APK"}}));
        press(engine::KeyCode::KEY_ENTER);  // retry, focused first
        EXPECT_EQ(hint(), nullptr);
        advance(0.5f);
        finishTransfer();
        EXPECT_EQ(handedOver(), 1u) << "the package goes to the host";
        EXPECT_EQ(panel->percent(), 100);
        EXPECT_FALSE(layer->isLoading()) << "start-up goes no further";
    }
}

// After the walk through the states: the panel starts each new screen waiting for the player.
TEST_F(UpdateScreenTest, AStalledVersionServerHoldsTheScreenNotTheFrames) {
    qpkUpgrade* panel = qpkUpgrade::getInstance();
    panel->setVersion(qpkUpgrade::kRunningVersion);  // as at a start: the running version is the installed one
    {
        SCOPED_TRACE("a late answer: the frames go on meanwhile, then the panel proceeds");
        server().stall(kVersion, "1.1.45627");
        UpdatePreloadLayer* layer = open(false);
        advance(2.0f);
        EXPECT_FALSE(layer->versionAnswered()) << "the frames went on while the check waits";
        EXPECT_FALSE(panelOn(layer));
        EXPECT_FALSE(layer->isLoading()) << "the loading waits for the check";
        server().release();
        untilReported([layer] { return layer->versionAnswered(); });
        EXPECT_EQ(panel->getVersionState(), VERSION_OPTIONAL);
        ASSERT_TRUE(panelOn(layer));
        finishTransfer();                         // the manager's own check
        press(engine::KeyCode::KEY_RIGHT_ARROW);  // from download to cancel
        press(engine::KeyCode::KEY_ENTER);
        untilChecked();
        EXPECT_FALSE(panelOn(layer));
        step();
        EXPECT_TRUE(layer->isLoading());
        finishLoading(layer);
    }
    {
        SCOPED_TRACE("the screen's check times out: nothing known, so the manager's check decides");
        server().stall(kVersion);
        UpdatePreloadLayer* layer = open(false);
        ASSERT_TRUE(
            advanceUntil([layer] { return layer->versionAnswered(); }, qpkUpgrade::kVersionCheckTimeout + 0.5f));
        EXPECT_EQ(panel->getVersionState(), VERSION_MISSING);
        ASSERT_TRUE(panelOn(layer));
        server().serve(kVersion, "1.1.45626");
        server().release();
        finishTransfer();  // no newer version: the panel goes
        EXPECT_FALSE(panelOn(layer));
        step();
        EXPECT_TRUE(layer->isLoading());
        finishLoading(layer);
    }
    {
        SCOPED_TRACE("a button's check times out: the network-error hint, input on");
        server().serve(kVersion, "1.1.45627");
        UpdatePreloadLayer* layer = open();
        ASSERT_TRUE(panelOn(layer));
        finishTransfer();  // the manager's own check
        server().stall(kVersion);
        press(engine::KeyCode::KEY_RIGHT_ARROW);  // from download to cancel
        press(engine::KeyCode::KEY_ENTER);
        EXPECT_FALSE(panel->cancelButton()->isTouchEnabled()) << "no input while the check runs";
        advance(1.0f);
        EXPECT_EQ(hint(), nullptr);
        EXPECT_TRUE(panelOn(layer));
        advance(qpkUpgrade::kVersionCheckTimeout);
        EXPECT_EQ(hintContent(), "update/network_error_hint.png");
        EXPECT_TRUE(panel->cancelButton()->isTouchEnabled());
        server().serve(kVersion, "1.1.45626");
        server().release();
        press(engine::KeyCode::KEY_ENTER);  // retry: the manager checks again, no newer version
        advance(0.5f);
        finishTransfer();
        EXPECT_FALSE(panelOn(layer));
        step();
        EXPECT_TRUE(layer->isLoading());
        finishLoading(layer);
    }
}

// A version file that is no version is a failed check: the screen shows the network-error hint
// (retry or quit), not a panel whose buttons do nothing.
TEST_F(UpdateScreenTest, AVersionFileThatIsNoVersionOffersRetryOrQuit) {
    qpkUpgrade* panel = qpkUpgrade::getInstance();
    panel->setVersion(qpkUpgrade::kRunningVersion);
    server().serve(kVersion, "<html><body>Service 2.0 unavailable</body></html>");
    UpdatePreloadLayer* layer = open();
    EXPECT_EQ(panel->getVersionState(), VERSION_MISSING);
    ASSERT_TRUE(panelOn(layer));
    finishTransfer();  // the manager reads the same file
    EXPECT_EQ(hintContent(), "update/network_error_hint.png");
    EXPECT_FALSE(layer->isLoading());

    server().serve(kVersion, qpkUpgrade::kRunningVersion);
    press(engine::KeyCode::KEY_ENTER);  // retry, focused first
    advance(0.5f);
    finishTransfer();  // the manager: no newer version, the panel goes
    EXPECT_FALSE(panelOn(layer));
    step();
    EXPECT_TRUE(layer->isLoading());
    finishLoading(layer);
}

TEST_F(UpdateScreenTest, BackDeclinesAnOptionalUpdate) {
    server().serve(kVersion, "1.1.45627");
    UpdatePreloadLayer* layer = open();
    ASSERT_TRUE(panelOn(layer));
    finishTransfer();  // the manager's own check
    press(engine::KeyCode::KEY_BACK);
    untilChecked();
    EXPECT_FALSE(panelOn(layer));
    step();
    EXPECT_TRUE(layer->isLoading());
    finishLoading(layer);
}

TEST_F(UpdateScreenTest, BackQuitsFromTheMustUpdateHint) {
    server().serve(kVersion, "1.2.0");
    UpdatePreloadLayer* layer = open();
    ASSERT_TRUE(panelOn(layer));
    finishTransfer();
    press(engine::KeyCode::KEY_BACK);  // cancel: a forced update cannot be declined
    untilChecked();
    EXPECT_EQ(hintContent(), "update/must_update_hint.png");
    EXPECT_FALSE(director()->isEnded());
    press(engine::KeyCode::KEY_BACK);
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(UpdateScreenTest, BackQuitsADownloadUnderWay) {
    server().serve(kVersion, "1.1.45627");
    server().stall(kPackage);
    UpdatePreloadLayer* layer = open();
    ASSERT_TRUE(panelOn(layer));
    finishTransfer();
    press(engine::KeyCode::KEY_ENTER);  // download, focused first
    untilChecked();
    ASSERT_TRUE(qpkUpgrade::getInstance()->progressPanel()->isVisible());
    press(engine::KeyCode::KEY_BACK);
    EXPECT_TRUE(director()->isEnded());
    server().release();
    finishTransfer();
}

// The notes of a local file that cannot be read show nothing and say why; a file built to
// exhaust the parser does the same.
TEST_F(UpdateScreenTest, MalformedNotesShowNothingAndSaySo) {
    qpkUpgrade* panel = qpkUpgrade::getInstance();
    const std::string folder = writablePath() + "notes/";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->createDirectory(folder);
    files->addSearchPath(folder, true);
    for (const std::string& notes :
         {std::string("[{\"text\": \"cut"),
          "[{\"text\": \"deep\", \"size\": " + std::string(1000, '[') + std::string(1000, ']') + "}]",
          std::string(R"([{"text": "red", "r": 300}])"), std::string(R"({"text": "no list"})")}) {
        SCOPED_TRACE(notes.substr(0, 30));
        ASSERT_TRUE(files->writeStringToFile(notes, folder + "update_info.json"));
        files->purgeCachedEntries();
        engine::LogCapture log;
        panel->showUpdateInfo();
        EXPECT_EQ(panel->notesLabel()->getString(), "");
        EXPECT_TRUE(log.contains("update notes"));
    }
    ASSERT_TRUE(files->writeStringToFile(R"([{"text": "Sound", "size": 20, "r": 1, "g": 2, "b": 3}])",
                                         folder + "update_info.json"));
    files->purgeCachedEntries();
    panel->showUpdateInfo();
    EXPECT_EQ(panel->notesLabel()->getString(), "Sound");
}

}  // namespace
