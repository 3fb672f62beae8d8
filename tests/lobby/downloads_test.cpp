// The download client and the first screen's two files against the download-server double.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "DownloadText.h"
#include "FakeDownloadServer.h"
#include "GameTest.h"
#include "LoadingScene.h"
#include "RoleControlData.h"
#include "ServerAddress.h"
#include "StartupDownloads.h"
#include "base/Log.h"
#include "host/HostBridge.h"
#include "parseJsonData.h"
#include "platform/UserDefault.h"

namespace {

using fakes::FakeDownloadServer;

// Follows the start-up files from the HTTP answer to the stores. downloadText turns an answer into
// a string or a failure, applyIpPortFile and applyNoticeFile parse one body into the parseJsonData
// and RoleControlData singletons, and downloadIpPort and downloadNotice do both steps in one call.
// The singletons outlive a test, so StartupFilesTest empties them first; without that a refused
// file could not be told from an old value. The last test leaves the files and checks that the
// host can hand over the device serial from a thread of its own.
const std::string kFile = FakeDownloadServer::pathOf("version.html");

TEST(DownloadText, TakesAWholeBodyAndFailsOnEveryBadAnswer) {
    FakeDownloadServer server;
    const std::string url = server.baseAddress() + kFile;
    std::string body;

    // The body comes back byte for byte, with its line end, so whoever compares it with a version
    // has to allow for the newline.
    server.serve(kFile, "1.1.45627\n");
    EXPECT_TRUE(downloadText(url, {}, &body));
    EXPECT_EQ(body, "1.1.45627\n");

    // The cases share one server and one path, so each arrange step replaces the answer the case
    // before it set up.
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"not found", [&] { server.forget(kFile); }},
        {"server error", [&] { server.failWith(kFile, 500); }},
        {"forbidden", [&] { server.failWith(kFile, 403); }},
        {"cut short", [&] { server.truncate(kFile, std::string(1000, 'x'), 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Filled beforehand so that the empty check proves something: a failed download must clear
        // the caller's string, or an old body could pass for a new one.
        body = "stale";
        EXPECT_FALSE(downloadText(url, {}, &body));
        EXPECT_TRUE(body.empty());
    }

    DownloadOptions small;
    // The limit is on the body size: 100 characters against 16 allowed is a failure, not a text
    // cut to 16. Serving the path again also ends the cut answer of the last case.
    small.maxBytes = 16;
    server.serve(kFile, std::string(100, 'x'));
    EXPECT_FALSE(downloadText(url, small, &body));
}

TEST(DownloadText, AStalledAnswerIsAbandonedByTheLowSpeedLimit) {
    FakeDownloadServer server;
    server.stall(kFile);
    DownloadOptions quick;
    // One second keeps the test short. The server accepts the request and then sends nothing, so
    // only this limit ends the call.
    quick.lowSpeedSeconds = 1;
    std::string body;
    EXPECT_FALSE(downloadText(server.baseAddress() + kFile, quick, &body));
}

TEST(DownloadText, AServerThatIsDownFails) {
    // Declared outside the block so that the address outlives its server: the block's end destroys
    // the double, and the download then meets an address where nobody answers.
    std::string url;
    {
        FakeDownloadServer server;
        url = server.baseAddress() + kFile;
    }
    std::string body;
    EXPECT_FALSE(downloadText(url, {}, &body));
}

class StartupFilesTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Empty and default are the marks of "nothing stored" that the refusal checks compare
        // with.
        parseJsonData::GetInstance()->serverAddress.clear();
        parseJsonData::GetInstance()->serverPort = parseJsonData::defaultServerPort;
        RoleControlData::GetInstance()->notices.clear();
        // Zero here lets the notice test see that an accepted file really sets the version.
        RoleControlData::GetInstance()->noticeVersion = 0;
    }
    engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
};

// One row of the table. The name becomes the end of the test's name, so it must be unique and hold
// only letters, digits and underscores; the address is the joined "ip:port" text the store should
// hold.
struct AddressCase {
    const char* name;
    const char* body;
    const char* address;  // nullptr: refused
};

class AddressFileTest : public StartupFilesTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AddressFileTest, TakesOnlyAUsableAddress) {
    const AddressCase& c = GetParam();
    // The return value and the store must agree: true goes with a stored address, false with an
    // untouched store.
    EXPECT_EQ(applyIpPortFile(c.body), c.address != nullptr);
    parseJsonData* store = parseJsonData::GetInstance();
    if (c.address) {
        EXPECT_EQ(store->serverAddress, c.address);
        // The port is fixed here and not taken from the row, so another usable row needs port 978
        // too.
        EXPECT_EQ(store->serverPort, 978);
    } else {
        // A refusal leaves nothing half done. PortTooLarge, for one, has a good ip, yet neither
        // the ip nor the port may reach the store.
        EXPECT_EQ(store->serverAddress, "");
        EXPECT_EQ(store->serverPort, parseJsonData::defaultServerPort);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddressFileTest,
    ::testing::Values(AddressCase{"Usable", R"({"ip":"10.0.0.7","port":"978"})", "10.0.0.7:978"},
                      AddressCase{"PortAsNumber", R"({"ip":"10.0.0.7","port":978})", nullptr},
                      AddressCase{"IpAsNumber", R"({"ip":10,"port":"978"})", nullptr},
                      AddressCase{"NoDottedAddress", R"({"ip":"game.example","port":"978"})", nullptr},
                      AddressCase{"AddressOutOfRange", R"({"ip":"300.0.0.7","port":"978"})", nullptr},
                      AddressCase{"PortZero", R"({"ip":"10.0.0.7","port":"0"})", nullptr},
                      AddressCase{"PortTooLarge", R"({"ip":"10.0.0.7","port":"70000"})", nullptr},
                      AddressCase{"PortNotDecimal", R"({"ip":"10.0.0.7","port":"97a"})", nullptr},
                      AddressCase{"CommandInAddress", R"({"ip":"10.0.0.7;reboot","port":"978"})", nullptr},
                      // The client would read the address up to the NUL and take the port after it.
                      AddressCase{"NulInsideTheAddress", R"({"ip": "127.0.0.1\u0000:1234", "port": "9001"})", nullptr},
                      AddressCase{"SpaceAfterTheAddress", R"({"ip":"10.0.0.7 ","port":"978"})", nullptr},
                      AddressCase{"NotJson", "<html>gateway</html>", nullptr},
                      AddressCase{"NotAnObject", R"(["10.0.0.7","978"])", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// No line gives a size, and the version is 7; the tests below rely on both.
const char* kThreeLines = R"({"version": 7, "context": [
    {"text": "first", "R": 255, "G": 0, "B": 0},
    {"text": "second", "R": 0, "G": 255, "B": 0},
    {"text": "third", "R": 1, "G": 2, "B": 3}]})";

TEST_F(StartupFilesTest, NoticeLinesKeepTheirOrderAndColours) {
    ASSERT_TRUE(applyNoticeFile(kThreeLines));
    const auto& notices = RoleControlData::GetInstance()->notices;
    // Fatal on purpose: the indexing below would read past the end if a line were missing.
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].text, "first");
    EXPECT_EQ(notices[0].red, 255);
    EXPECT_EQ(notices[1].green, 255);
    EXPECT_EQ(notices[2].text, "third");
    // Compared as one tuple, so a swapped colour shows up. The last value is the size, which reads
    // 0 because the file gives none.
    EXPECT_EQ(std::make_tuple(notices[2].red, notices[2].green, notices[2].blue, notices[2].size),
              std::make_tuple(1, 2, 3, 0));
    // The stored version is 100 although the file says 7, so the file's number is not what lands
    // in the store.
    EXPECT_EQ(RoleControlData::GetInstance()->noticeVersion, 100);
}

TEST_F(StartupFilesTest, NoticeSettingsOnFirstRunOnAnOlderVersionAndAfter) {
    // The seen flag is set while no NoticeCode_Version exists yet; applying the file then writes
    // the version but must not touch the flag.
    settings()->setIntegerForKey("NoticeCode", 1);
    ASSERT_TRUE(applyNoticeFile(kThreeLines));
    EXPECT_EQ(settings()->getIntegerForKey("NoticeCode_Version"), 100);
    EXPECT_EQ(settings()->getIntegerForKey("NoticeCode"), 1) << "the first run leaves the seen flag";

    // 50 is older than 100, so the flag drops to 0, which makes the hall show the board again, and
    // the version moves up to 100.
    settings()->setIntegerForKey("NoticeCode_Version", 50);
    ASSERT_TRUE(applyNoticeFile(kThreeLines));
    EXPECT_EQ(settings()->getIntegerForKey("NoticeCode"), 0);
    EXPECT_EQ(settings()->getIntegerForKey("NoticeCode_Version"), 100);

    // The stored version is now 100 already. Clearing the flag again here would bring the board
    // back at each start.
    settings()->setIntegerForKey("NoticeCode", 1);
    ASSERT_TRUE(applyNoticeFile(kThreeLines));
    EXPECT_EQ(settings()->getIntegerForKey("NoticeCode"), 1) << "nothing changes once the version is seen";
}

TEST_F(StartupFilesTest, AMalformedNoticeFileStoresNothing) {
    // In order: no JSON, no version, a context that is no array, a second line with a numeric
    // text, colours above and below 0 to 255, and a missing colour. The fourth body matters most:
    // its first line is good, so lines must be stored only after the whole file has been checked.
    const char* bodies[] = {
        "not json",
        R"({"context": []})",
        R"({"version": 1, "context": {"text": "x"}})",
        R"({"version": 1, "context": [{"text": "ok", "R": 1, "G": 2, "B": 3}, {"text": 5, "R": 1, "G": 2, "B": 3}]})",
        R"({"version": 1, "context": [{"text": "x", "R": 300, "G": 2, "B": 3}]})",
        R"({"version": 1, "context": [{"text": "x", "R": -1, "G": 2, "B": 3}]})",
        R"({"version": 1, "context": [{"text": "x", "R": 1, "G": 2}]})",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(applyNoticeFile(body));
        EXPECT_TRUE(RoleControlData::GetInstance()->notices.empty());
        // The settings must stay untouched as well, or a broken file would count as a version
        // already seen.
        EXPECT_EQ(settings()->getIntegerForKey("NoticeCode_Version"), 0);
    }
    EXPECT_TRUE(applyNoticeFile(R"({"version": 1})")) << "a board without lines is a board";
}

// A file nested deeper than any of ours is a failed download with one line, never the end of
// the application.
TEST_F(StartupFilesTest, FilesNestedAThousandDeepAreFailedDownloads) {
    // Well-formed JSON of 2000 characters; its depth alone is the reason to refuse it.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    const std::pair<const char*, std::function<bool(const std::string&)>> readers[] = {
        {"address file", applyIpPortFile}, {"notice file", applyNoticeFile}};
    for (const auto& [name, read] : readers) {
        // The second body hides the nesting inside the fields the readers look for, so one text
        // serves both: ip for the address file, version and context for the notice file.
        for (const std::string& body : {deep, R"({"ip": )" + deep + R"(, "version": 1, "context": )" + deep + "}"}) {
            SCOPED_TRACE(name);
            // Made anew for each body, so a line logged for an earlier one cannot satisfy the
            // check.
            engine::LogCapture log;
            EXPECT_FALSE(read(body));
            EXPECT_TRUE(log.contains("nested")) << "the reason is logged";
        }
    }
    EXPECT_EQ(parseJsonData::GetInstance()->serverAddress, "");
    EXPECT_TRUE(RoleControlData::GetInstance()->notices.empty());
}

TEST_F(StartupFilesTest, BothFilesFromTheDownloadServer) {
    FakeDownloadServer server;
    // Given with a slash at the end here and without one in the hall's tests; both forms have to
    // lead to the same files.
    setDownloadServerAddress(server.baseAddress() + "/");
    server.serve(FakeDownloadServer::pathOf("ipPort_info.json"), R"({"ip":"127.0.0.1","port":"978"})");
    server.serve(FakeDownloadServer::pathOf("notice_info.json"), kThreeLines);
    // These two report 1 for a file fetched and applied, and 0 otherwise.
    EXPECT_EQ(downloadIpPort(), 1);
    EXPECT_EQ(downloadNotice(), 1);
    EXPECT_EQ(parseJsonData::GetInstance()->serverAddress, "127.0.0.1:978");
    EXPECT_EQ(RoleControlData::GetInstance()->notices.size(), 3u);

    // The download itself succeeds here and the missing port makes it fail; the 502 below fails
    // earlier. Callers see 0 for both and cannot tell them apart.
    server.serve(FakeDownloadServer::pathOf("ipPort_info.json"), R"({"ip":"127.0.0.1"})");
    EXPECT_EQ(downloadIpPort(), 0);
    server.failWith(FakeDownloadServer::pathOf("notice_info.json"), 502);
    EXPECT_EQ(downloadNotice(), 0);
}

TEST(DeviceSerial, TheHostAnswersOnAThreadOfItsOwn) {
    // This test has no fixture to reset the store, so it clears the serial itself.
    parseJsonData::GetInstance()->buildId = "";
    {
        // The host thread lives as long as this block. Leaving it waits for the callback to
        // finish, which is why the check after the block may demand the full serial.
        engine::HostThread host([](engine::JNIEnv* env) {
            engine::jstring id = env->NewStringUTF("SERIAL-42");
            JNI_FUNCTION(ResultCPP, backId)(env, nullptr, id);
            // The entry only borrows the string; the local reference belongs to this callback,
            // which frees it.
            env->DeleteLocalRef(id);
        });
        // Read while the host may be writing: the text is handed over whole.
        const std::string seen = parseJsonData::GetInstance()->buildId.get();
        EXPECT_TRUE(seen.empty() || seen == "SERIAL-42");
    }
    EXPECT_EQ(parseJsonData::GetInstance()->buildId.get(), "SERIAL-42");
}

}  // namespace
