/*
 * Exercises a small store of payment records kept in recharge.xml in the writable folder. The
 * static calls share that file: addRecord and removeRecord change it, and getAllRecord reads it
 * back as a map. Each test gets its own temporary folder, so no record passes from one test to
 * another. The cases cover odd text, null arguments, a save that fails halfway, damaged files and
 * two threads writing at once.
 */
#include "RechargeFileCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "PackageFiles.h"
#include "base/Log.h"

namespace {

using Records = std::map<std::string, std::string>;

class RechargeFileCacheTest : public ::testing::Test {
protected:
    // Reads the raw file past the cache class, to check what was really written. A missing file
    // gives an empty string.
    std::string fileText() const {
        std::ifstream in(files.writable() + "recharge.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Built before the test body and destroyed after it, so the paths are set before the first
    // record is written.
    dataControlTest::PackageFiles files;
};

TEST_F(RechargeFileCacheTest, NoFileMeansNothingPendingAndNoError) {
    engine::LogCapture log;
    EXPECT_TRUE(RechargeFileCache::getAllRecord().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(RechargeFileCacheTest, RecordsLiveInTheWritableFolder) {
    RechargeFileCache::addRecord("1652a3f01", "d47674ac2c7e54972b55dccb0338e717");
    EXPECT_TRUE(std::filesystem::exists(files.writable() + "recharge.xml"));
    EXPECT_NE(fileText().find("<key>1652a3f01</key>"), std::string::npos);
    EXPECT_NE(fileText().find("<string>d47674ac2c7e54972b55dccb0338e717</string>"), std::string::npos);
}

TEST_F(RechargeFileCacheTest, AddTwoRemoveTheFirstLeavesTheSecond) {
    RechargeFileCache::addRecord("1652a3f01", "aaaa");
    RechargeFileCache::addRecord("1652a3f02", "bbbb");
    RechargeFileCache::removeRecord("1652a3f01");
    EXPECT_EQ(RechargeFileCache::getAllRecord(), (Records{{"1652a3f02", "bbbb"}}));
}

// Removing a key that is not there must not empty or spoil the file.
TEST_F(RechargeFileCacheTest, RemovingAnAbsentKeyKeepsTheOthers) {
    RechargeFileCache::addRecord("1652a3f01", "aaaa");
    RechargeFileCache::removeRecord("1ffffffff");
    EXPECT_EQ(RechargeFileCache::getAllRecord(), (Records{{"1652a3f01", "aaaa"}}));
}

TEST_F(RechargeFileCacheTest, SameKeyTwiceKeepsTheLastValue) {
    RechargeFileCache::addRecord("1652a3f01", "first");
    RechargeFileCache::addRecord("1652a3f01", "second");
    EXPECT_EQ(RechargeFileCache::getAllRecord(), (Records{{"1652a3f01", "second"}}));
}

TEST_F(RechargeFileCacheTest, RecordsComeOrderedByKey) {
    RechargeFileCache::addRecord("1652a3f09", "c");
    RechargeFileCache::addRecord("1652a3f01", "a");
    RechargeFileCache::addRecord("1652a3f05", "b");
    Records all = RechargeFileCache::getAllRecord();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.begin()->first, "1652a3f01");
    EXPECT_EQ(all.rbegin()->first, "1652a3f09");
}

TEST_F(RechargeFileCacheTest, MarkupCharactersSurviveAReload) {
    // Written unescaped, this value would close its own string element and open a second one.
    RechargeFileCache::addRecord("a<b&c", "x</string><string>y & \"z\" 'w' >");
    RechargeFileCache::addRecord("plain", "v");
    // A fresh read of the file, as after a restart.
    EXPECT_EQ(RechargeFileCache::getAllRecord(),
              (Records{{"a<b&c", "x</string><string>y & \"z\" 'w' >"}, {"plain", "v"}}));
    EXPECT_EQ(fileText().find("<b&c"), std::string::npos) << "written escaped";
}

// Keys and values of white space, line ends and control characters come back exactly: none is
// emptied or merged with another.
TEST_F(RechargeFileCacheTest, EveryTextComesBackExactly) {
    Records written;
    const char* texts[] = {" ",    "  ",   "\t",   "\n",  "\r\n",  " a ",          "\ta\n",
                           "a\rb", "\x01", "\x7f", "x y", "&#32;", "\xe5\x9c\xb0 "};
    for (const char* key : texts) {
        // For a tab key this gives "\t| ", "\t|\n\n" and "\t|\t", plus the bare key below. A
        // reader that trims or merges white space would make some of them collide. "&#32;" is
        // literal text and must not come back as a space.
        for (const char* value : {" ", "\n\n", key}) written[std::string(key) + "|" + value] = value;
        written[key] = key;
    }
    for (const auto& record : written) RechargeFileCache::addRecord(record.first.c_str(), record.second.c_str());
    EXPECT_EQ(RechargeFileCache::getAllRecord(), written);
}

TEST_F(RechargeFileCacheTest, NullKeyOrValueStoresNothing) {
    engine::LogCapture log;
    RechargeFileCache::addRecord(nullptr, "v");
    RechargeFileCache::addRecord("k", nullptr);
    // Removing null must return quietly as well; the capture keeps expected log lines out of the
    // test output.
    RechargeFileCache::removeRecord(nullptr);
    EXPECT_TRUE(RechargeFileCache::getAllRecord().empty());
}

TEST_F(RechargeFileCacheTest, CrashBetweenWriteAndRenameLosesNothing) {
    RechargeFileCache::addRecord("1652a3f01", "aaaa");
    RechargeFileCache::addRecord("1652a3f02", "bbbb");
    const std::string before = fileText();

    // The process dies after the new contents reached the temporary file but before the rename.
    engine::FileUtils::getInstance()->setRenameFunctionForTests(
        [](const std::string&, const std::string&) { return false; });
    {
        engine::LogCapture quiet;
        RechargeFileCache::addRecord("1652a3f03", "cccc");
        RechargeFileCache::removeRecord("1652a3f01");
    }
    engine::FileUtils::getInstance()->setRenameFunctionForTests(nullptr);

    // Neither the addition nor the removal may show, in the file or through getAllRecord.
    EXPECT_EQ(fileText(), before) << "the old file is whole";
    EXPECT_EQ(RechargeFileCache::getAllRecord(), (Records{{"1652a3f01", "aaaa"}, {"1652a3f02", "bbbb"}}));
    // With renaming restored, saving works again. The count is 2 + 1 = 3, so the record whose save
    // failed has not slipped in later.
    RechargeFileCache::addRecord("1652a3f04", "dddd");
    EXPECT_EQ(RechargeFileCache::getAllRecord().size(), 3u);
}

TEST_F(RechargeFileCacheTest, StrayTemporaryFileFromACrashIsIgnored) {
    RechargeFileCache::addRecord("1652a3f01", "aaaa");
    // A file cut off in the middle of a key, under the temporary name. It must not be read as
    // data, nor block the next save.
    std::ofstream(files.writable() + "recharge.xml.tmp") << "<?xml version=\"1.0\"?><plist><dict><key>half";
    EXPECT_EQ(RechargeFileCache::getAllRecord(), (Records{{"1652a3f01", "aaaa"}}));
    RechargeFileCache::addRecord("1652a3f02", "bbbb");
    EXPECT_EQ(RechargeFileCache::getAllRecord().size(), 2u);
}

TEST_F(RechargeFileCacheTest, UnreadableFileCountsAsEmptyAndIsReplacedByTheNextPayment) {
    std::ofstream(files.writable() + "recharge.xml") << "not a property list";
    engine::LogCapture log;
    EXPECT_TRUE(RechargeFileCache::getAllRecord().empty());
    // The unreadable contents are given up, so that a new payment can still be recorded.
    RechargeFileCache::addRecord("1652a3f01", "aaaa");
    EXPECT_EQ(RechargeFileCache::getAllRecord(), (Records{{"1652a3f01", "aaaa"}}));
}

TEST_F(RechargeFileCacheTest, PaymentThreadAndMainThreadAtOnceLoseNoUpdate) {
    // The main thread settles the reports it sent earlier while the host adds new payments.
    for (int i = 0; i < 40; ++i) RechargeFileCache::addRecord(("old" + std::to_string(i)).c_str(), "s");
    // Both threads change one file. If a call's reading and writing could interleave with the
    // other thread's, the later save would drop the earlier change: a new record would vanish or
    // an old one return.
    std::thread host([] {
        for (int i = 0; i < 40; ++i) RechargeFileCache::addRecord(("new" + std::to_string(i)).c_str(), "s");
    });
    for (int i = 0; i < 40; ++i) RechargeFileCache::removeRecord(("old" + std::to_string(i)).c_str());
    // Joined before the checks, so the file is read when both writers are done.
    host.join();

    Records all = RechargeFileCache::getAllRecord();
    // 40 old + 40 new - 40 removed; the loop below makes sure the 40 are the new ones.
    EXPECT_EQ(all.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(all.count("new" + std::to_string(i)), 1u) << i;
}

}  // namespace
