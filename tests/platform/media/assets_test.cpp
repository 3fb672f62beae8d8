/*
 * Exercises zip unpacking on its own, then the whole update of an AssetManager against an HTTP
 * server running on a thread of this process. Archives come from makeZip, and some are damaged by
 * editing their bytes. In the manager tests the server answers from fixture fields, the manager's
 * reports wait in the main-thread queue, and waitForEnd drains that queue until the Recorder holds
 * a final event. A test therefore sets version text, status and package before it starts an
 * operation, and clears recorder.events before the next one.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "TempDir.h"
#include "base/Log.h"
#include "base/MainThreadQueue.h"
#include "extensions/AssetManager.h"
#include "extensions/ZipUnpacker.h"
#include "platform/UserDefault.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetManager;
using engine::UnzipResult;
using ErrorCode = engine::AssetManager::ErrorCode;

struct ZipEntry {
    std::string name;
    std::string content;
};

// A zip archive built with minizip's writer; names are written exactly as given.
std::string makeZip(const std::vector<ZipEntry>& entries, bool compress = true) {
    // minizip writes to a path here, so the archive passes through a temporary folder. Its bytes
    // are read back before dir goes out of scope and deletes the file.
    testutil::TempDir dir;
    std::string path = dir.path() + "made.zip";
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    for (const ZipEntry& e : entries) {
        zip_fileinfo info{};
        // Method 0 stores the content as it is. Tests that damage an entry rely on this, because
        // they search the archive for the plain content.
        zipOpenNewFileInZip64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, compress ? Z_DEFLATED : 0,
                              compress ? Z_DEFAULT_COMPRESSION : 0, 1);
        zipWriteInFileInZip(zf, e.content.data(), static_cast<unsigned>(e.content.size()));
        zipCloseFileInZip(zf);
    }
    // Closing writes the central directory at the end of the archive; reading the file before this
    // would give an incomplete zip.
    zipClose(zf, nullptr);
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string randomBytes(size_t n) {
    std::mt19937 gen(7);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen());
    return s;
}

// A file that cannot be opened reads as an empty string, so a match with non-empty text also
// proves that the file exists.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// ---------------------------------------------------------------- unpacking on its own

TEST(ZipUnpacker, EntryNamesThatLeaveTheFolderAreUnsafe) {
    // Two dots count only as a whole path component: "..data/file" and "file..txt" pass, while
    // "res/.." is refused although it would resolve to the folder itself. Backslashes and drive
    // letters are refused as well, whatever the platform running the test.
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"qpk-debug.apk", true},
        {"res/ui/new.png", true},
        {"res/", true},
        {"a/./b.txt", true},
        {"..data/file", true},
        {"file..txt", true},
        {"../escape.txt", false},
        {"..", false},
        {"res/../../escape.txt", false},
        {"res/..", false},
        {"/etc/passwd", false},
        {"..\\escape.txt", false},
        {"C:/Windows/x.dll", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::isSafeEntryName(c.name), c.safe);
    }
    // The explicit length 11 keeps the zero byte and the text after it (6 + 1 + 4 characters).
    // Without it the string would end at "ok.txt" and the hidden part would not be tested.
    EXPECT_FALSE(engine::isSafeEntryName(std::string("ok.txt\0../x", 11)));
}

TEST(ZipUnpacker, AnUnsafeEntryRefusesTheWholeArchive) {
    testutil::TempDir dir;
    // The harmless entry comes first on purpose: an unpacker that checked each name only when
    // reaching it would already have written first.txt.
    std::string archive = dir.write("evil.zip", makeZip({{"first.txt", "fine"}, {"../escape.txt", "bad"}}));
    fs::create_directories(dir.path() + "store");
    std::string failed;
    engine::LogCapture capture;
    EXPECT_EQ(engine::unpackZip(archive, dir.path() + "store", {}, &failed), UnzipResult::UnsafeName);
    EXPECT_EQ(failed, "../escape.txt");
    EXPECT_FALSE(fs::exists(dir.path() + "escape.txt"));
    EXPECT_FALSE(fs::exists(dir.path() + "store/first.txt"));  // nothing at all was written
}

TEST(ZipUnpacker, LimitsStopABombAndBrokenArchivesAreRefused) {
    testutil::TempDir dir;
    fs::create_directories(dir.path() + "store");
    engine::LogCapture capture;
    // One MiB of zeros deflates to a small archive, so it is the unpacked size, 1048576 bytes
    // against a limit of 65536, that has to trigger the refusal.
    std::string bomb = dir.write("bomb.zip", makeZip({{"zeros.bin", std::string(1 << 20, '\0')}}));
    engine::UnzipLimits small;
    small.maxTotalBytes = 64 * 1024;
    EXPECT_EQ(engine::unpackZip(bomb, dir.path() + "store", small), UnzipResult::TooLarge);
    EXPECT_FALSE(fs::exists(dir.path() + "store/zeros.bin"));
    EXPECT_FALSE(fs::exists(dir.path() + "store/zeros.bin.unzip-tmp"));

    std::string notZip = dir.write("text.zip", "just text");
    EXPECT_EQ(engine::unpackZip(notZip, dir.path() + "store"), UnzipResult::Unreadable);
    std::string good = makeZip({{"a.txt", std::string(5000, 'a')}}, false);
    // The search finds the start of the 5000 stored letters, since the name "a.txt" has no four in
    // a row, and 100 further on is still inside them. The length stays the same, so only the
    // checksum can reveal the change.
    good[good.find("aaaa") + 100] = 'b';  // stored data changed under its checksum
    std::string corrupt = dir.write("corrupt.zip", good);
    EXPECT_EQ(engine::unpackZip(corrupt, dir.path() + "store"), UnzipResult::Corrupt);
    EXPECT_FALSE(fs::exists(dir.path() + "store/a.txt"));
}

// Sizes are checked before a byte is written: a package that would unpack to far more than its own
// size allows is refused whole, and so is an entry that yields more than it declares.
TEST(ZipUnpacker, DeclaredSizesAndTheRatioStopABombBeforeItsFirstByte) {
    testutil::TempDir dir;
    fs::create_directories(dir.path() + "store");
    engine::LogCapture capture;
    std::string bomb =
        dir.write("bomb.zip", makeZip({{"small.txt", "fine"}, {"zeros.bin", std::string(16 << 20, '\0')}}));
    // This keeps the ratio check meaningful: even a package of 65536 bytes times 200 allows only
    // 13107200 bytes, less than the 16777216 of zeros.bin.
    ASSERT_LT(fs::file_size(bomb), 64u * 1024);
    engine::UnzipLimits limits;
    limits.minRatioBudget = 1 << 20;  // 200 times the package is about 4 MiB
    EXPECT_EQ(engine::unpackZip(bomb, dir.path() + "store", limits), UnzipResult::TooLarge);
    EXPECT_TRUE(fs::is_empty(dir.path() + "store")) << "nothing written, not even the first entry";
    limits.maxRatio = 2000;  // deflate packs zeros about a thousand to one
    // The same archive and folder now succeed with only the ratio changed, which shows that the
    // ratio caused the refusal above. At 2000 a package of about 8400 bytes is enough to allow 16
    // MiB.
    EXPECT_EQ(engine::unpackZip(bomb, dir.path() + "store", limits), UnzipResult::Ok);
    EXPECT_EQ(fs::file_size(dir.path() + "store/zeros.bin"), 16u << 20);

    // The directory says 100 bytes; the data inflates to 5000.
    std::string lying = makeZip({{"a.txt", std::string(5000, 'a')}});
    // This signature starts a central directory header, and the uncompressed size is a
    // little-endian 32-bit field 24 bytes into it. Overwriting four bytes with four keeps all the
    // archive's offsets valid.
    size_t central = lying.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    const char declared[4] = {100, 0, 0, 0};
    lying.replace(central + 24, 4, declared, 4);
    EXPECT_EQ(engine::unpackZip(dir.write("lying.zip", lying), dir.path() + "other"), UnzipResult::Corrupt);
    EXPECT_FALSE(fs::exists(dir.path() + "other/a.txt"));
}

TEST(ZipUnpacker, EntriesMayHaveAnyNameTheUnpackerUsesItself) {
    testutil::TempDir dir;
    // The order matters: if X were staged next to its target as "X.unzip-tmp", it would overwrite
    // the first entry, already unpacked under that name.
    std::string archive =
        dir.write("names.zip", makeZip({{"X.unzip-tmp", "first"}, {"X", "second"}, {".unzip-x/y", "z"}}));
    // The store folder is not created beforehand here, so the unpacker has to make it.
    EXPECT_EQ(engine::unpackZip(archive, dir.path() + "store"), UnzipResult::Ok);
    EXPECT_EQ(readFile(dir.path() + "store/X.unzip-tmp"), "first");
    EXPECT_EQ(readFile(dir.path() + "store/X"), "second");
    EXPECT_EQ(readFile(dir.path() + "store/.unzip-x/y"), "z");
    size_t files = 0;
    // Each regular file adds 1 and folders add 0, so the folder .unzip-x does not disturb the
    // expected count of three.
    for (const auto& entry : fs::recursive_directory_iterator(dir.path() + "store")) files += entry.is_regular_file();
    EXPECT_EQ(files, 3u) << "no staging left behind";
}

// A failure anywhere leaves the folder as it was; a protected name refuses the whole archive.
TEST(ZipUnpacker, AFailedOrRefusedUnpackChangesNothing) {
    testutil::TempDir dir;
    engine::LogCapture capture;
    const std::string store = dir.path() + "store/";
    dir.write("store/a.txt", "old");
    dir.write("store/recharge.xml", "pending");
    // Two sound entries stand before the broken one, one replacing an existing file and one adding
    // a new file. Either would show if entries were put in place before the whole archive had been
    // read.
    std::string good = makeZip({{"a.txt", "new"}, {"b.txt", "added"}, {"c.txt", std::string(5000, 'c')}}, false);
    good[good.find("cccc") + 100] = 'd';  // the last entry fails its checksum
    EXPECT_EQ(engine::unpackZip(dir.write("broken.zip", good), store), UnzipResult::Corrupt);

    engine::UnzipLimits limits;
    limits.protectedNames = {"recharge.xml"};
    // These are four spellings of one file. "./recharge.xml" and "recharge.xml/" have forms that
    // isSafeEntryName accepts for other names, so the protected list must be compared with a
    // normalized name, not with the raw text. The spelling with ".." is refused by the name rule
    // in any case.
    for (const char* name : {"recharge.xml", "./recharge.xml", "sub/../recharge.xml", "recharge.xml/"}) {
        SCOPED_TRACE(name);
        std::string forged = dir.write("forged.zip", makeZip({{"a.txt", "new"}, {name, "forged"}}));
        EXPECT_EQ(engine::unpackZip(forged, store, limits), UnzipResult::UnsafeName);
    }
    EXPECT_EQ(readFile(store + "a.txt"), "old");
    EXPECT_EQ(readFile(store + "recharge.xml"), "pending");
    EXPECT_FALSE(fs::exists(store + "b.txt"));
    size_t entries = 0;
    // Only the top level is counted: a.txt and recharge.xml, the two files written at the start,
    // must be all there is.
    for (const auto& entry : fs::directory_iterator(store)) entries += entry.exists();
    EXPECT_EQ(entries, 2u) << "no staging left behind";
}

// ---------------------------------------------------------------- the manager against a local server

class Recorder : public engine::AssetManagerDelegate {
public:
    void onError(ErrorCode code) override {
        events.push_back("error " + std::to_string(int(code)));
        checkThread();
    }
    // Every percentage is kept in progress, but a run of reports becomes a single "progress"
    // event. Reports of 10, 50 and 100 leave one event and three numbers, so tests can compare the
    // event list without knowing how many reports a download makes.
    void onProgress(int percent) override {
        progress.push_back(percent);
        if (events.empty() || events.back() != "progress") events.push_back("progress");
        checkThread();
    }
    void onSuccess() override {
        events.push_back("success");
        checkThread();
    }
    void onNewVersion(const std::string& v) override {
        events.push_back("new " + v);
        checkThread();
    }
    // Any last event other than "progress" counts as the end. This works for update() because a
    // successful update does not announce the new version first; its events are just "progress"
    // and "success".
    bool done() const { return !events.empty() && events.back() != "progress"; }
    void checkThread() {
        if (std::this_thread::get_id() != mainThread) offMainThread = true;
    }
    std::vector<std::string> events;
    std::vector<int> progress;
    // The recorder is a member of the fixture, so this is the thread that runs the test and drains
    // the queue. A callback made directly from a worker thread would differ and set offMainThread.
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMainThread = false;
};

// The handlers run on the server's threads while the test runs on its own. The plain fields
// versionText, versionStatus and package are therefore changed only when no operation is under
// way; the values that both sides touch during a transfer are atomic.
class AssetServer : public ::testing::Test {
protected:
    AssetServer() {
        // The queue is shared by the whole process, so functions left by an earlier test must not
        // run in this one.
        engine::MainThreadQueue::getInstance()->clear();
        server.Get("/html5/download/quilbest/version.html", [this](const httplib::Request&, httplib::Response& res) {
            if (versionStatus != 200) {
                res.status = versionStatus;
                return;
            }
            res.set_content(versionText, "text/html");
        });
        server.Get("/html5/download/quilbest/qpk.zip", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the check for an empty package, so a request answered with 404 counts
            // too; the "package missing" case expects exactly one.
            ++packageRequests;
            if (package.empty()) {
                res.status = 404;
                return;
            }
            res.set_content(package, "application/zip");
        });
        // Sends at most 4096 bytes every 5 ms, so the declared 64 MiB would take over 80 seconds.
        // A test can thus be sure to act in the middle of the download.
        server.Get("/slow.zip", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(64 * 1024 * 1024, "application/zip",
                                     [this](size_t, size_t length, httplib::DataSink& sink) {
                                         if (stopServing) return false;
                                         std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                         std::string chunk(std::min<size_t>(length, 4096), 'z');
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        // A package without a length that stops only after 64 MiB.
        server.Get("/endless.zip", [this](const httplib::Request&, httplib::Response& res) {
            // Chunked encoding announces no length, so the client can notice an oversized package
            // only by counting what arrives. The served counter tells the test how far the server
            // got.
            res.set_chunked_content_provider("application/zip", [this](size_t, httplib::DataSink& sink) {
                if (stopServing || served >= (64u << 20)) {
                    sink.done();
                    return true;
                }
                std::string chunk(64 * 1024, 'z');
                served += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // The port is bound here, before the listener thread starts, so that its number is known
        // when base is put together.
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the loop runs is lost and the join would wait for ever.
        while (!server.is_running()) std::this_thread::yield();
        base = "http://127.0.0.1:" + std::to_string(port) + "/html5/download/quilbest/";
        engine::UserDefault::resetForTests();
    }
    ~AssetServer() override {
        // The flag comes first so that a content provider still sending gives up. The listener is
        // joined before any member is destroyed, because the handlers use them through this.
        stopServing = true;
        server.stop();
        listener.join();
        engine::MainThreadQueue::getInstance()->clear();
    }

    // packageName is appended to base, which lies three folders deep, so "../../../slow.zip" leads
    // to /slow.zip at the root of the server.
    std::unique_ptr<AssetManager> makeManager(const std::string& packageName = "qpk.zip") {
        auto manager = std::make_unique<AssetManager>(base + packageName, base + "version.html", files.writable(), 5);
        manager->setDelegate(&recorder);
        manager->setAllowHttp(true);  // the local server speaks plain http
        // The version key is asked of the manager, so the manager must exist first. Storing the
        // version again for each new manager also undoes what an earlier update may have
        // installed.
        engine::UserDefault::getInstance()->setStringForKey(manager->getVersionKey().c_str(), "1.1.45626");
        return manager;
    }

    // Drains the main-thread queue until the delegate heard the end, within a deadline.
    bool waitForEnd() {
        // Without the deadline a report that never comes would hang the test run; with it the
        // caller's assertion fails after 30 seconds.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            engine::MainThreadQueue::getInstance()->drain();
            if (recorder.done()) return true;
            std::this_thread::yield();
        }
        return false;
    }

    testutil::EngineFiles files;
    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::string base;
    // One higher than the version makeManager stores, so by default an update is on offer. The
    // line end must not become part of the version: after an update getVersion() is expected to
    // return the bare number.
    std::string versionText = "1.1.45627\n";
    int versionStatus = 200;
    std::string package;
    std::atomic<int> packageRequests{0};
    std::atomic<size_t> served{0};
    std::atomic<bool> stopServing{false};
    Recorder recorder;
};

TEST_F(AssetServer, DownloadsUnpacksAndReportsProgressThenSuccess) {
    // Random bytes in an uncompressed archive keep the package above 614400 bytes, which gives the
    // progress reports something to measure.
    const std::string apk = randomBytes(600 * 1024);
    package = makeZip({{"qpk-debug.apk", apk}, {"res/ui/", ""}, {"res/ui/new.png", "picture"}}, false);
    auto manager = makeManager();
    // rfind with position 0 can match only at the start, so this checks that the key begins with
    // the text; more may follow it.
    EXPECT_EQ(manager->getVersionKey().rfind("current-version-code", 0), 0u);
    EXPECT_EQ(manager->getConnectionTimeout(), 5u);
    EXPECT_EQ(manager->getStoragePath(), files.writable());
    ASSERT_TRUE(manager->update());
    EXPECT_FALSE(manager->update());  // one operation at a time
    ASSERT_TRUE(waitForEnd());

    ASSERT_EQ(recorder.events, (std::vector<std::string>{"progress", "success"}));
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_EQ(recorder.progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end()));
    // Sorted and without equal neighbours means strictly rising: 20 then 10 fails the check above,
    // 10 then 10 fails this one.
    EXPECT_EQ(std::adjacent_find(recorder.progress.begin(), recorder.progress.end()), recorder.progress.end());
    EXPECT_FALSE(recorder.offMainThread);

    EXPECT_EQ(readFile(files.writable() + "qpk-debug.apk"), apk);
    EXPECT_EQ(readFile(files.writable() + "res/ui/new.png"), "picture");
    EXPECT_FALSE(fs::exists(files.writable() + "qpk.zip.download"));
    EXPECT_EQ(manager->getVersion(), "1.1.45627");
    EXPECT_FALSE(manager->isBusy());

    // The installed version is stored: the same version file now offers nothing new.
    engine::UserDefault::resetForTests();
    // The old "success" would otherwise make done() true at once, and the wait would end before
    // the check had reported.
    recorder.events.clear();
    ASSERT_TRUE(manager->checkUpdate());
    ASSERT_TRUE(waitForEnd());
    // Had the version been lost with the reset settings, the check would have reported "new
    // 1.1.45627" instead.
    EXPECT_EQ(recorder.events, std::vector<std::string>{"error 2"});
}

TEST_F(AssetServer, FailuresReportTheirCodeAndInstallNothing) {
    // An absolute path, but inside the temporary folder, so the test can look for the file and it
    // would be removed with the rest if it were ever written.
    const std::string absolute = files.dir.path() + "absolute.txt";
    struct Case {
        const char* name;
        std::string versionText;
        int versionStatus;
        std::string package;
        // In this table 1 stands for a version file or package that could not be obtained, 2 for
        // no newer version, and 3 for a package that was fetched but could not be unpacked.
        int expectedCode;
        int expectedPackageRequests;
    } cases[] = {
        {"no newer version", "1.1.45626\n", 200, makeZip({{"x.txt", "x"}}), 2, 0},
        {"no newer version, spaces", "  1.1.45626 \r\n", 200, makeZip({{"x.txt", "x"}}), 2, 0},
        {"version file missing", "", 404, makeZip({{"x.txt", "x"}}), 1, 0},
        {"version file empty", "\n", 200, makeZip({{"x.txt", "x"}}), 1, 0},
        {"package missing", "1.1.45627", 200, "", 1, 1},
        {"package not a zip", "1.1.45627", 200, "<html>moved</html>", 3, 1},
        {"entry escapes upwards", "1.1.45627", 200, makeZip({{"ok.txt", "x"}, {"../escape.txt", "x"}}), 3, 1},
        {"entry escapes inside a path", "1.1.45627", 200, makeZip({{"res/../../escape.txt", "x"}}), 3, 1},
        {"absolute entry", "1.1.45627", 200, makeZip({{absolute, "x"}}), 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        versionText = c.versionText;
        versionStatus = c.versionStatus;
        package = c.package;
        packageRequests = 0;
        recorder.events.clear();
        engine::LogCapture capture;
        auto manager = makeManager();
        ASSERT_TRUE(manager->update());
        ASSERT_TRUE(waitForEnd());
        // Only the last event is compared, because progress may be reported before a package is
        // refused.
        EXPECT_EQ(recorder.events.back(), "error " + std::to_string(c.expectedCode));
        EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "success"), 0);
        EXPECT_EQ(packageRequests.load(), c.expectedPackageRequests);
        EXPECT_EQ(manager->getVersion(), "1.1.45626");
        // Both escaping names, taken from home/, lead to this one path in the folder above it.
        EXPECT_FALSE(fs::exists(files.dir.path() + "escape.txt"));
        EXPECT_FALSE(fs::exists(files.writable() + "ok.txt"));
        EXPECT_FALSE(fs::exists(absolute));
        EXPECT_FALSE(fs::exists(files.writable() + "qpk.zip.download"));
        EXPECT_FALSE(manager->isBusy());
    }
}

TEST_F(AssetServer, APackagePastTheLimitFailsTheDownload) {
    engine::LogCapture capture;
    auto manager = makeManager("../../../endless.zip");
    // This is the 1048576 that the log line below must name.
    manager->setMaxPackageBytes(1 << 20);
    ASSERT_TRUE(manager->update());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(recorder.events.back(), "error 1");
    EXPECT_TRUE(capture.contains("exceeds 1048576 bytes"));
    // The server can hand over more than the client has read, because data waits in buffers on the
    // way. The bound is therefore loose, yet only half of the 64 MiB at which the server would
    // stop by itself.
    EXPECT_LT(served.load(), 32u << 20) << "the transfer was given up near the limit";
    EXPECT_FALSE(fs::exists(files.writable() + "endless.zip.download"));
    EXPECT_EQ(manager->getVersion(), "1.1.45626");
}

// With the storage folder the writable folder, a package cannot replace the settings or the
// pending payments.
TEST_F(AssetServer, APackageCannotReplaceTheApplicationsStores) {
    // A static call that applies to managers created later, so it comes before makeManager.
    // UserDefault.xml is not registered here and must be refused all the same.
    engine::AssetManager::protectStoredFile("recharge.xml");
    files.dir.write("home/recharge.xml", "pending");
    for (const char* name : {"recharge.xml", "UserDefault.xml"}) {
        SCOPED_TRACE(name);
        package = makeZip({{"ok.txt", "x"}, {name, "forged"}});
        recorder.events.clear();
        engine::LogCapture capture;
        auto manager = makeManager();
        ASSERT_TRUE(manager->update());
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(recorder.events.back(), "error 3");
        // ok.txt stands before the forged entry, so its absence shows that the package was refused
        // as a whole.
        EXPECT_FALSE(fs::exists(files.writable() + "ok.txt"));
    }
    EXPECT_EQ(readFile(files.writable() + "recharge.xml"), "pending");
    EXPECT_NE(readFile(files.writable() + "UserDefault.xml"), "forged");
}

TEST_F(AssetServer, PlainHttpOnlyWhenAllowed) {
    package = makeZip({{"x.txt", "x"}});
    engine::LogCapture capture;
    auto manager = makeManager();
    // Takes back the permission makeManager gave; the URLs in base stay plain http, so the update
    // must end with error 1 without asking for the package.
    manager->setAllowHttp(false);
    ASSERT_TRUE(manager->update());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(recorder.events, std::vector<std::string>{"error 1"});
    EXPECT_EQ(packageRequests.load(), 0);
    EXPECT_FALSE(fs::exists(files.writable() + "x.txt"));
}

TEST_F(AssetServer, ACheckReportsANewVersionWithoutDownloading) {
    package = makeZip({{"x.txt", "x"}});
    auto manager = makeManager();
    ASSERT_TRUE(manager->checkUpdate());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(recorder.events, std::vector<std::string>{"new 1.1.45627"});
    EXPECT_EQ(packageRequests.load(), 0);
    EXPECT_FALSE(fs::exists(files.writable() + "x.txt"));
}

TEST_F(AssetServer, DestroyingTheManagerMidDownloadEndsItAndReportsNothing) {
    auto manager = makeManager("../../../slow.zip");
    ASSERT_TRUE(manager->update());
    // Wait until the download is under way (a progress report is queued), then destroy.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The loop watches the queue without draining it. A drain here would deliver the reports to
    // the recorder and spoil the final check that nothing was heard.
    while (engine::MainThreadQueue::getInstance()->pending() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_GT(engine::MainThreadQueue::getInstance()->pending(), 0u);
    auto before = std::chrono::steady_clock::now();
    manager.reset();
    // The rest of slow.zip would take far longer than this, so returning in time means that
    // destruction cut the transfer short.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
    // The reports queued before the destruction may still run here; they must notice that the
    // manager is gone and leave the delegate alone.
    engine::MainThreadQueue::getInstance()->drain();
    EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
