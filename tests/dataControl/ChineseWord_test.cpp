// The keyed text table: lookups in a table the test writes, the broken files that must not stop
// the game, and the packaged table holding every key the game names.
#include "ChineseWord.h"

#include <gtest/gtest.h>

#include <string>

#include "GameTest.h"
#include "NoticeTip.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

namespace {

// Wraps the body in a plist whose root is an array, so a case writes only the array's elements. An
// empty body leaves an empty array, which one bad-file case relies on.
std::string table(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n" + body +
           "\n</array>\n</plist>\n";
}

class ChineseWordTest : public engine::testing::GameTest {
protected:
    // Counts Error lines only, so other log lines don't disturb the checks. The count covers
    // everything since the last log().clear().
    size_t errors() {
        size_t count = 0;
        for (const engine::LogLine& line : log().lines())
            if (line.level == engine::LogLevel::Error) ++count;
        return count;
    }
};

TEST_F(ChineseWordTest, ReturnsTheTextOfTheKeyInTheFirstDictionary) {
    writeResource(kChineseWordsFile, table("<dict><key>wangluoyichang</key><string>网络异常</string>"
                                           "<key>count</key><integer>3</integer></dict>"
                                           "<dict><key>second</key><string>ignored</string></dict>"));
    EXPECT_EQ(ChineseWord("wangluoyichang"), "网络异常");
    EXPECT_EQ(ChineseWord(std::string("count")), "3") << "any value reads as text";
    EXPECT_EQ(errors(), 0u);
}

TEST_F(ChineseWordTest, TheFileIsReadAgainAtEveryCall) {
    writeResource(kChineseWordsFile, table("<dict><key>ju</key><string>局</string></dict>"));
    EXPECT_EQ(ChineseWord("ju"), "局");
    writeResource(kChineseWordsFile, table("<dict><key>ju</key><string>盘</string></dict>"));
    // FileUtils is made to drop its cached entries after the rewrite, so the new text is promised
    // only once that has happened.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(ChineseWord("ju"), "盘");
}

TEST_F(ChineseWordTest, BadKeysAndFilesGiveEmptyTextAndAnError) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file
        const char* key;
    } cases[] = {
        {"unknown key", "<dict><key>ju</key><string>局</string></dict>", "nosuchkey"},
        {"null key", "<dict><key>ju</key><string>局</string></dict>", nullptr},
        {"no file", nullptr, "ju"},
        {"empty root array", "", "ju"},
        {"first element not a dictionary", "<string>ju</string><dict><key>ju</key><string>局</string></dict>", "ju"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* files = engine::FileUtils::getInstance();
        // The fixture's folder is shared by all passes. Without this removal the "no file" case
        // would find the table written by the "null key" case before it.
        files->removeFile(resourceRoot() + kChineseWordsFile);
        if (c.file) writeResource(kChineseWordsFile, table(c.file));
        files->purgeCachedEntries();
        // Cleared after the files are set up, so that neither an earlier case nor the removal and
        // rewriting can supply the error counted below.
        log().clear();
        EXPECT_EQ(ChineseWord(c.key), "");
        EXPECT_GE(errors(), 1u);
    }
}

// Every key the game looks up: the eighteen toasts, the hall's refusal notices, the daily-task
// line and the activity panel.
TEST(PackagedChineseWords, HoldsATextForEveryKeyTheGameNames) {
    // A plain TEST without the game fixture, so it points FileUtils at the packaged resources
    // itself and empties the search paths.
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(LL_RESOURCES_DIR);
    files->setSearchPaths({});
    files->purgeCachedEntries();
    // Capture starts after the path changes and so holds only what comes from the key calls and
    // lookups.
    engine::LogCapture log;
    std::vector<std::string> keys;
    for (unsigned n = 1; n <= 18; ++n) keys.push_back(noticeTipKey(n));
    for (const char* key :
         {"cannotenterhome", "ispalying", "checknet", "chieveisnot", "eventHot", "cannotactivity", "bunengchoujiang",
          "jingrufangjshibai", "youxiyijingjiesu", "liansheng", "ju", "jingrirenwuyijingwanc", "zhangyishaijuan",
          "lijicanyu", "xiaohaobishaijuan", "huafei", "huanglejuan"})
        keys.push_back(key);
    for (const std::string& key : keys) EXPECT_FALSE(ChineseWord(key).empty()) << key;
    // A logged line of any level fails the test, even when its lookup returned text.
    for (const engine::LogLine& line : log.lines()) ADD_FAILURE() << line.text;
}

}  // namespace
