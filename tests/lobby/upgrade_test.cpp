// The self-update's download, checks and hand-over to the host, against the download-server
// double and the engine's asset manager.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "FakeDownloadServer.h"
#include "GameTest.h"
#include "StepAsReported.h"
#include "Upgrade.h"
#include "host/HostBridge.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"

namespace {

using fakes::FakeDownloadServer;

const std::string kVersionPath = FakeDownloadServer::pathOf("version.html");
const std::string kPackagePath = FakeDownloadServer::pathOf("qpk.zip");

// The panel's engine side with the double's addresses; it records what it was told.
class RecordingUpgrade : public Upgrade {
public:
    static RecordingUpgrade* create(const std::string& base) {
        auto* u = new RecordingUpgrade(base);
        u->init();
        u->autorelease();
        return u;
    }
    std::string getApkAddr() const override { return base_ + kPackagePath; }
    std::string getVersionAddr() const override { return base_ + kVersionPath; }
    std::string getDownloadFile() const override { return "qpk-debug.apk"; }
    std::string getCurrentVersion() const override { return "1.1.45626"; }
    void onError(int code) override {
        errors.push_back(code);
        Upgrade::onError(code);
    }
    std::vector<int> errors;

private:
    explicit RecordingUpgrade(std::string base) : base_(std::move(base)) {}
    std::string base_;
};

class UpgradeTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::HostBridge::registerStaticMethod(engine::HostBridge::classPath("AppActivity"), "updateversion",
                                                 "(Ljava/lang/String;)V", [](const engine::HostCall&) {});
        upgrade_ = RecordingUpgrade::create(server_.baseAddress());
        upgrade_->retain();
    }
    void TearDown() override {
        upgrade_->release();
        GameTest::TearDown();
    }

    // Frames until the manager has reported its end (its worker runs in real time).
    void finish() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            step();
            std::this_thread::yield();
        } while (upgrade_->assetManager()->isBusy() && std::chrono::steady_clock::now() < limit);
        step();
    }
    bool untilReported(const std::function<bool()>& condition) {
        return stepAsReported([this] { step(); }, condition);
    }
    std::vector<std::string> handedOver() const {
        std::vector<std::string> paths;
        for (const auto& call : engine::HostBridge::recordedCalls()) {
            if (call.methodName == "updateversion") paths.push_back(call.arguments.at(0));
        }
        return paths;
    }
    std::string apkPath() const { return writablePath() + "qpk-debug.apk"; }
    std::string installed() const {
        return engine::UserDefault::getInstance()->getStringForKey(upgrade_->assetManager()->getVersionKey().c_str());
    }

    FakeDownloadServer server_;
    RecordingUpgrade* upgrade_ = nullptr;
};

TEST_F(UpgradeTest, AWholeNewerPackageIsUnpackedAndHandedToTheHost) {
    EXPECT_EQ(installed(), "1.1.45626") << "the running version is the installed one at first";
    server_.serve(kVersionPath, "1.1.45627\n");
    server_.serve(kPackagePath, FakeDownloadServer::packageOf({{"qpk-debug.apk", "APK-BYTES"}}));
    upgrade_->upgrade();
    EXPECT_TRUE(upgrade_->isDownloading());
    finish();
    EXPECT_TRUE(upgrade_->errors.empty());
    EXPECT_EQ(handedOver(), std::vector<std::string>{apkPath()});
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(apkPath()));
}

TEST_F(UpgradeTest, NoNewerVersionIsCodeTwo) {
    server_.serve(kVersionPath, "1.1.45626");
    upgrade_->checkUpdate();
    finish();
    EXPECT_EQ(upgrade_->errors, std::vector<int>{Upgrade::kErrorNoNewVersion});
}

// A version file that is no version is a failed download, for the panel's own check and for the
// manager's, which reads the same file: the player gets the failure's way on, never a state in
// which nothing is known and nothing happens.
struct VersionFileCase {
    const char* name;
    const char* body;
    bool isVersion;
};

class VersionFileTest : public UpgradeTest, public ::testing::WithParamInterface<VersionFileCase> {};

TEST_P(VersionFileTest, OnlyAVersionIsTakenAsOne) {
    const VersionFileCase& c = GetParam();
    server_.serve(kVersionPath, c.body);
    std::string newest = "unset";
    upgrade_->fetchNewestVersion([&newest](const std::string& text) { newest = text; });
    ASSERT_TRUE(untilReported([&newest] { return newest != "unset"; }));
    EXPECT_EQ(newest, c.isVersion ? c.body : "");
    EXPECT_EQ(upgrade_->errors, c.isVersion ? std::vector<int>{} : std::vector<int>{Upgrade::kErrorNetwork});

    upgrade_->errors.clear();
    upgrade_->checkUpdate();
    finish();
    EXPECT_EQ(upgrade_->errors, c.isVersion ? std::vector<int>{} : std::vector<int>{Upgrade::kErrorNetwork})
        << "the manager's check of the same file";
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionFileTest,
    ::testing::Values(VersionFileCase{"Newer", "1.1.45627", true}, VersionFileCase{"TrailingLineFeed", "1.2.0\n", true},
                      VersionFileCase{"NoPatch", "1.1", true}, VersionFileCase{"Words", "version", false},
                      VersionFileCase{"APageOfTheServer", "<html><body>Error 2.0.1</body></html>", false},
                      VersionFileCase{"Zeros", "0.0.0", false}, VersionFileCase{"OtherSeparators", "v1-1_45627", false},
                      VersionFileCase{"FourNumbers", "1.1.45627.2", false}, VersionFileCase{"OneNumber", "2", false},
                      VersionFileCase{"TooManyDigits", "1.1.99999999999", false},
                      VersionFileCase{"EmptyPart", "1..2", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* version;
    std::function<void(FakeDownloadServer&)> package;
};

class RefusedPackageTest : public UpgradeTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPackageTest, NothingReachesTheHost) {
    server_.serve(kVersionPath, GetParam().version);
    GetParam().package(server_);
    upgrade_->upgrade();
    finish();
    ASSERT_EQ(upgrade_->errors.size(), 1u);
    EXPECT_NE(upgrade_->errors[0], Upgrade::kErrorNoNewVersion);
    EXPECT_FALSE(upgrade_->isDownloading());
    EXPECT_TRUE(handedOver().empty());
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(apkPath()));
    EXPECT_EQ(installed(), "1.1.45626") << "a retry must download again";
}

const std::string kGoodPackage = FakeDownloadServer::packageOf({{"qpk-debug.apk", std::string(4000, 'a')}});

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedPackageTest,
    ::testing::Values(
        RefusedCase{"Truncated", "1.1.45627",
                    [](FakeDownloadServer& s) { s.truncate(kPackagePath, kGoodPackage, kGoodPackage.size() / 2); }},
        RefusedCase{
            "ShorterThanItsArchive", "1.1.45627",
            [](FakeDownloadServer& s) { s.serve(kPackagePath, kGoodPackage.substr(0, kGoodPackage.size() - 30)); }},
        RefusedCase{"HttpError", "1.1.45627", [](FakeDownloadServer& s) { s.failWith(kPackagePath, 500); }},
        RefusedCase{"LowerVersion", "1.1.1", [](FakeDownloadServer& s) { s.serve(kPackagePath, kGoodPackage); }},
        RefusedCase{"NoInstallableFile", "1.1.45627",
                    [](FakeDownloadServer& s) {
                        s.serve(kPackagePath, FakeDownloadServer::packageOf({{"readme.txt", "x"}}));
                    }},
        RefusedCase{"EmptyInstallableFile", "1.2.0",
                    [](FakeDownloadServer& s) {
                        s.serve(kPackagePath, FakeDownloadServer::packageOf({{"qpk-debug.apk", ""}}));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeTest, ARetryAfterANetworkErrorDownloadsAgain) {
    server_.serve(kVersionPath, "1.2.0");
    server_.failWith(kPackagePath, 503);
    upgrade_->upgrade();
    finish();
    ASSERT_EQ(upgrade_->errors.size(), 1u);

    server_.serve(kPackagePath, kGoodPackage);
    upgrade_->upgrade();
    finish();
    EXPECT_EQ(upgrade_->errors.size(), 1u);
    EXPECT_EQ(handedOver(), std::vector<std::string>{apkPath()});
    EXPECT_EQ(server_.requestCount(kPackagePath), 2);
}

struct VersionCheckCase {
    const char* name;
    std::function<void(FakeDownloadServer&)> behaviour;
    bool stalls;  // answered only by the check's time-out
    const char* newest;
    std::vector<int> errors;
};

class VersionCheckTest : public UpgradeTest, public ::testing::WithParamInterface<VersionCheckCase> {};

TEST_P(VersionCheckTest, RunsOnAWorkerWhileTheFramesGoOn) {
    const VersionCheckCase& c = GetParam();
    c.behaviour(server_);
    EXPECT_EQ(upgrade_->getNewestVersion(), "") << "nothing is known before the first check";
    std::vector<std::string> answers;
    upgrade_->fetchNewestVersion([&](const std::string& text) { answers.push_back("first:" + text); });
    upgrade_->fetchNewestVersion([&](const std::string& text) { answers.push_back("second:" + text); });
    EXPECT_TRUE(upgrade_->isCheckingVersion());
    if (c.stalls) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (server_.requestCount(kVersionPath) == 0 && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
        advance(1.0f);
        EXPECT_TRUE(answers.empty()) << "a stalled server holds the check, not the frames";
        EXPECT_TRUE(upgrade_->isCheckingVersion());
        advance(Upgrade::kVersionCheckTimeout);
    } else {
        untilReported([&] { return !answers.empty(); });
    }
    const std::string newest = c.newest;
    EXPECT_EQ(answers, (std::vector<std::string>{"first:" + newest, "second:" + newest}));
    EXPECT_FALSE(upgrade_->isCheckingVersion());
    EXPECT_EQ(upgrade_->getNewestVersion(), newest);
    EXPECT_EQ(upgrade_->errors, c.errors);
    EXPECT_EQ(server_.requestCount(kVersionPath), 1) << "callers during one check share its request";
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionCheckTest,
    ::testing::Values(
        VersionCheckCase{
            "Answered", [](FakeDownloadServer& s) { s.serve(kVersionPath, "1.1.45627\n"); }, false, "1.1.45627\n", {}},
        VersionCheckCase{"HttpError",
                         [](FakeDownloadServer& s) { s.failWith(kVersionPath, 404); },
                         false,
                         "",
                         {Upgrade::kErrorNetwork}},
        VersionCheckCase{"StalledUntilTheTimeOut",
                         [](FakeDownloadServer& s) { s.stall(kVersionPath); },
                         true,
                         "",
                         {Upgrade::kErrorNetwork}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeTest, ALateAnswerOfATimedOutCheckIsDropped) {
    server_.stall(kVersionPath);
    int answers = 0;
    upgrade_->fetchNewestVersion([&](const std::string&) { ++answers; });
    advance(Upgrade::kVersionCheckTimeout + 0.1f);
    ASSERT_EQ(answers, 1);
    server_.serve(kVersionPath, "1.2.0");
    upgrade_->fetchNewestVersion([&](const std::string&) { ++answers; });
    server_.release();  // the abandoned request ends now, the new one answers
    untilReported([&] { return answers == 2; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(upgrade_->getNewestVersion(), "1.2.0");
    EXPECT_EQ(upgrade_->errors, std::vector<int>{Upgrade::kErrorNetwork}) << "only the time-out failed";
}

}  // namespace
