#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "TempDir.h"
#include "base/Log.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "platform/PropertyList.h"
#include "platform/UserDefault.h"

namespace {

using engine::FileUtils;
using engine::UserDefault;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// ---------------------------------------------------------------- Value conversions

struct ConversionCase {
    const char* name;
    Value value;
    int asInt;
    double asDouble;
    bool asBool;
    const char* asString;
};

TEST(Value, ConvertsBetweenKinds) {
    const ConversionCase cases[] = {
        {"null", Value(), 0, 0.0, false, ""},
        {"true", Value(true), 1, 1.0, true, "true"},
        {"false", Value(false), 0, 0.0, false, "false"},
        {"int", Value(-42), -42, -42.0, true, "-42"},
        {"zero int", Value(0), 0, 0.0, false, "0"},
        {"float", Value(2.5f), 2, 2.5, true, "2.5"},
        {"negative double truncates", Value(-7.9), -7, -7.9, true, "-7.9"},
        {"huge double clamps", Value(1e20), 2147483647, 1e20, true, "1e+20"},
        {"numeric text", Value("1200"), 1200, 1200.0, true, "1200"},
        {"text with tail", Value("12abc"), 12, 12.0, true, "12abc"},
        {"non-numeric text", Value("abc"), 0, 0.0, true, "abc"},
        {"text zero", Value("0"), 0, 0.0, false, "0"},
        {"text false", Value("false"), 0, 0.0, false, "false"},
        {"empty text", Value(""), 0, 0.0, false, ""},
        {"vector", Value(ValueVector{Value(1)}), 0, 0.0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, CopiesAreDeepAndContainersAreReachable) {
    ValueMap inner{{"a", Value(1)}};
    Value original(ValueMap{{"inner", Value(inner)}, {"list", Value(ValueVector{Value("x")})}});
    Value copy = original;
    copy.asValueMap()["inner"].asValueMap()["a"] = Value(2);
    EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("a").asInt(), 1);
    EXPECT_EQ(copy.asValueMap().at("inner").asValueMap().at("a").asInt(), 2);
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().at(0).asString(), "x");
    EXPECT_TRUE(Value(5).asValueMap().empty());
    Value moved = std::move(copy);
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(moved.getType(), Value::Type::Map);
}

// ---------------------------------------------------------------- property lists

class PropertyListFile : public ::testing::Test {
protected:
    testutil::EngineFiles files;
    FileUtils* fu = FileUtils::getInstance();
    std::string path() const { return files.writable() + "recharge.xml"; }
};

TEST_F(PropertyListFile, TextsSurviveARoundTrip) {
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"less-than", "a<b"},
        {"ampersand", "fish & chips &amp;"},
        {"markup-like", "</string><key>x</key>"},
        {"quotes", "say \"hi\" 'there'"},
        {"chinese", "充值成功，欢乐豆已到账"},
        {"outer spaces", "  padded  "},
        {"line feed", "two\nlines"},
        {"carriage return and tab", "a\r\n\tb"},
        {"control character", "bell\x07"},
        {"empty", ""},
    };
    ValueMap dict;
    for (const auto& c : cases) dict[std::string("key ") + c.name + " <&>"] = Value(c.text);
    ASSERT_TRUE(fu->writeToFile(dict, path()));

    ValueMap back = fu->getValueMapFromFile(path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto it = back.find(std::string("key ") + c.name + " <&>");
        ASSERT_NE(it, back.end());
        EXPECT_EQ(it->second.asString(), c.text);
    }
    EXPECT_EQ(back.size(), dict.size());
}

TEST_F(PropertyListFile, NestedKindsSurviveARoundTrip) {
    ValueMap dict{
        {"int", Value(-12)},
        {"real", Value(0.1)},
        {"yes", Value(true)},
        {"no", Value(false)},
        {"list", Value(ValueVector{Value(1), Value("二"), Value(ValueMap{{"deep", Value(3)}})})},
        {"map", Value(ValueMap{{"name", Value("x")}})},
    };
    ASSERT_TRUE(fu->writeToFile(dict, path()));
    ValueMap back = fu->getValueMapFromFile(path());
    EXPECT_EQ(Value(back), Value(dict));
}

TEST_F(PropertyListFile, ArrayFormGivesItsFirstDictionary) {
    std::string file = files.resource("json_data/ChineseWords.xml",
                                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<plist version=\"1.0\"><array><dict>\n"
                                      "  <key>wangluoyichang</key><string>网络异常</string>\n"
                                      "  <key>count</key><integer>3</integer>\n"
                                      "</dict></array></plist>\n");
    ValueVector list = fu->getValueVectorFromFile("json_data/ChineseWords.xml");
    ASSERT_EQ(list.size(), 1u);
    const ValueMap& words = list[0].asValueMap();
    EXPECT_EQ(words.at("wangluoyichang").asString(), "网络异常");
    EXPECT_EQ(words.at("count").asString(), "3");
    EXPECT_TRUE(fu->getValueMapFromFile(file).empty());  // an array is not a dictionary
}

TEST_F(PropertyListFile, MissingOrBrokenFilesGiveEmptyAndALogLine) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"not xml", "this is not xml <"},
        {"truncated", "<plist version=\"1.0\"><dict><key>a</key><string>b"},
        {"wrong root", "<html><body/></html>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = std::string("broken/") + c.name + ".plist";
        if (c.content) files.resource(name, c.content);
        engine::LogCapture capture;
        EXPECT_TRUE(fu->getValueMapFromFile(name).empty());
        EXPECT_TRUE(fu->getValueVectorFromFile(name).empty());
        EXPECT_FALSE(capture.lines().empty());
    }
}

TEST_F(PropertyListFile, DeepNestingIsCutOffInsteadOfExhaustingTheStack) {
    std::string xml = "<plist version=\"1.0\">";
    for (int i = 0; i < 90; ++i) xml += "<array>";
    for (int i = 0; i < 90; ++i) xml += "</array>";
    xml += "</plist>";
    Value root;
    ASSERT_TRUE(engine::parsePropertyList(xml, root));
    int depth = 0;
    const Value* v = &root;
    while (v->getType() == Value::Type::Vector && !v->asValueVector().empty()) {
        v = &v->asValueVector()[0];
        ++depth;
    }
    EXPECT_LE(depth, 65);
}

// A crash after the temporary file is written but before it is renamed must lose nothing.
TEST_F(PropertyListFile, ACrashBeforeTheRenameKeepsTheOldFile) {
    ValueMap oldRecords{{"20240101120000", Value("d41d8cd98f00b204e9800998ecf8427e")}};
    ASSERT_TRUE(fu->writeToFile(oldRecords, path()));

    // A stray temporary file left by an earlier crash is ignored by readers.
    files.dir.write("home/recharge.xml.tmp", "<plist><dict><key>half");
    EXPECT_EQ(fu->getValueMapFromFile(path()), oldRecords);

    // The rename fails (as if the process died there): the old file is untouched.
    fu->setRenameFunctionForTests([](const std::string&, const std::string&) { return false; });
    ValueMap newRecords = oldRecords;
    newRecords["20240101120001"] = Value("0cc175b9c0f1b6a831c399e269772661");
    {
        engine::LogCapture capture;
        EXPECT_FALSE(fu->writeToFile(newRecords, path()));
        EXPECT_TRUE(capture.contains("recharge.xml"));
    }
    EXPECT_EQ(fu->getValueMapFromFile(path()), oldRecords);
    EXPECT_FALSE(std::filesystem::exists(path() + ".tmp"));

    // With the rename working again the next write replaces the file whole.
    fu->setRenameFunctionForTests(nullptr);
    ASSERT_TRUE(fu->writeToFile(newRecords, path()));
    EXPECT_EQ(fu->getValueMapFromFile(path()), newRecords);
}

TEST_F(PropertyListFile, WriteIntoAMissingFolderFailsCleanly) {
    engine::LogCapture capture;
    EXPECT_FALSE(fu->writeStringToFile("x", files.writable() + "no/such/folder/file.txt"));
    EXPECT_FALSE(capture.lines().empty());
}

// ---------------------------------------------------------------- search paths

class SearchPaths : public ::testing::Test {
protected:
    testutil::EngineFiles files;
    FileUtils* fu = FileUtils::getInstance();
};

TEST_F(SearchPaths, RelativeNamesAreTriedUnderEachSearchPathThenTheRoot) {
    files.resource("a/pic.png", "a");
    files.resource("b/pic.png", "b");
    files.resource("pic.png", "root");
    files.resource("b/only_b.png", "b");
    files.resource("only_root.png", "root");
    std::string outside = files.dir.write("outside/pic.png", "outside");
    std::string outsideDir = files.dir.path() + "outside";

    struct Case {
        const char* name;
        std::vector<std::string> searchPaths;
        const char* file;
        const char* expectedContent;  // "" when not found
    } cases[] = {
        {"first search path wins", {"a", "b"}, "pic.png", "a"},
        {"order is as given", {"b", "a"}, "pic.png", "b"},
        {"falls through to a later path", {"a", "b"}, "only_b.png", "b"},
        {"root after the search paths", {"a", "b"}, "only_root.png", "root"},
        {"root alone without search paths", {}, "pic.png", "root"},
        {"absolute search path", {outsideDir, "a"}, "pic.png", "outside"},
        {"absolute file name as it is", {"a"}, outside.c_str(), "outside"},
        {"missing everywhere", {"a", "b"}, "nothing.png", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fu->setSearchPaths(c.searchPaths);
        std::string full = fu->fullPathForFilename(c.file);
        if (*c.expectedContent == '\0') {
            EXPECT_EQ(full, "");
            EXPECT_FALSE(fu->isFileExist(c.file));
        } else {
            EXPECT_EQ(fu->getStringFromFile(c.file), c.expectedContent);
            EXPECT_TRUE(fu->isFileExist(c.file));
        }
    }
}

TEST_F(SearchPaths, ARelativeRootStillHandsOutFullPathsThatResolveAgain) {
    files.resource("login/logo.png", "logo");
    std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(files.dir.path());
    fu->setDefaultResourceRootPath("res");
    std::filesystem::current_path(cwd);

    std::string full = fu->fullPathForFilename("login/logo.png");
    EXPECT_TRUE(FileUtils::isAbsolutePath(full)) << full;
    EXPECT_EQ(fu->fullPathForFilename(full), full);
    EXPECT_EQ(fu->getStringFromFile(full), "logo");
}

TEST_F(SearchPaths, AddingAPathReplacesACachedLookup) {
    files.resource("pic.png", "root");
    files.resource("update/pic.png", "update");
    EXPECT_EQ(fu->getStringFromFile("pic.png"), "root");  // now cached
    fu->addSearchPath("ranking_list_1/ranking_res");
    EXPECT_EQ(fu->getSearchPaths(), std::vector<std::string>{"ranking_list_1/ranking_res/"});
    fu->addSearchPath("update", true);
    EXPECT_EQ(fu->getStringFromFile("pic.png"), "update");
    EXPECT_EQ(fu->getSearchPaths().front(), "update/");
    fu->addSearchPath("update");  // a repeated path moves, it is not doubled
    EXPECT_EQ(fu->getSearchPaths().size(), 2u);
    EXPECT_EQ(fu->getSearchPaths().back(), "update/");
}

TEST_F(SearchPaths, RemovingAFileDropsItsCachedPath) {
    std::string full = files.resource("gone.png", "x");
    EXPECT_TRUE(fu->isFileExist("gone.png"));
    EXPECT_TRUE(fu->removeFile(full));
    EXPECT_FALSE(fu->isFileExist("gone.png"));
    engine::LogCapture capture;
    EXPECT_EQ(fu->getStringFromFile("gone.png"), "");
    EXPECT_TRUE(capture.contains("gone.png"));
}

TEST_F(SearchPaths, WritablePathEndsWithASlashAndExists) {
    fu->setWritablePath(files.dir.path() + "fresh/user");
    EXPECT_EQ(fu->getWritablePath(), files.dir.path() + "fresh/user/");
    EXPECT_TRUE(std::filesystem::is_directory(fu->getWritablePath()));
    EXPECT_TRUE(fu->createDirectory(fu->getWritablePath() + "a/b/c"));
    EXPECT_TRUE(fu->isDirectoryExist(fu->getWritablePath() + "a/b/c"));
    EXPECT_FALSE(fu->isFileExist(fu->getWritablePath() + "a/b/c"));
}

TEST_F(SearchPaths, ReadsFromWorkerThreadsWhilePathsChange) {
    files.resource("a/table.json", "{\"a\":1}");
    files.resource("table.json", "{\"root\":1}");
    std::atomic<bool> stop{false};
    std::atomic<int> emptyReads{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 300 && !stop; ++i) {
                if (fu->getStringFromFile("table.json").empty()) ++emptyReads;
                fu->getValueMapFromFile("missing.plist");
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        fu->setSearchPaths(i % 2 ? std::vector<std::string>{"a"} : std::vector<std::string>{});
        fu->purgeCachedEntries();
    }
    stop = true;
    for (auto& t : readers) t.join();
    EXPECT_EQ(emptyReads.load(), 0);
}

// ---------------------------------------------------------------- stored settings

class Settings : public ::testing::Test {
protected:
    testutil::EngineFiles files;
    UserDefault* settings = UserDefault::getInstance();
};

TEST_F(Settings, SurviveAReloadAfterFlush) {
    EXPECT_EQ(settings->getIntegerForKey("NoticeCode_Version"), 0);
    EXPECT_EQ(settings->getIntegerForKey("MyRobotMoney", 1000), 1000);
    EXPECT_EQ(settings->getStringForKey("current-version-code7", "none"), "none");

    settings->setIntegerForKey("NoticeCode_Version", 100);
    settings->setIntegerForKey("MyRobotMoney", -5);
    settings->setStringForKey("current-version-code7", "1.1.45626");
    settings->setStringForKey("name", "地主 <&>");
    ASSERT_TRUE(settings->flush());

    UserDefault::resetForTests();
    EXPECT_EQ(settings->getIntegerForKey("NoticeCode_Version"), 100);
    EXPECT_EQ(settings->getIntegerForKey("MyRobotMoney", 1000), -5);
    EXPECT_EQ(settings->getStringForKey("current-version-code7"), "1.1.45626");
    EXPECT_EQ(settings->getStringForKey("name"), "地主 <&>");
    EXPECT_EQ(settings->getFilePath(), files.writable() + "UserDefault.xml");
}

TEST_F(Settings, EveryStorableTextComesBackExactlyAndOneWithANulIsRefused) {
    const std::string texts[] = {"", " ", "\t\t", "\n", " padded ", "line\r\nend", "\x02", "&amp;"};
    for (const std::string& text : texts) {
        EXPECT_TRUE(settings->setStringForKey(("v" + text).c_str(), text));
        EXPECT_TRUE(settings->setIntegerForKey(text.c_str(), 7));
    }
    engine::LogCapture capture;
    EXPECT_FALSE(settings->setStringForKey("cut", std::string("before\0after", 12)));
    EXPECT_TRUE(capture.contains("NUL"));
    ASSERT_TRUE(settings->flush());
    UserDefault::resetForTests();
    for (const std::string& text : texts) {
        EXPECT_EQ(settings->getStringForKey(("v" + text).c_str(), "missing"), text);
        EXPECT_EQ(settings->getIntegerForKey(text.c_str()), 7) << "key [" << text << "]";
    }
    EXPECT_FALSE(settings->hasKey("cut"));
}

TEST_F(Settings, ChangesWithoutFlushAreNotOnDisk) {
    settings->setIntegerForKey("NoticeCode", 1);
    ASSERT_TRUE(settings->flush());
    settings->setIntegerForKey("NoticeCode", 0);
    settings->deleteValueForKey("missing");
    UserDefault::resetForTests();
    EXPECT_EQ(settings->getIntegerForKey("NoticeCode", 7), 1);
}

TEST_F(Settings, ABrokenFileGivesDefaultsAndIsReplacedByTheNextFlush) {
    files.dir.write("home/UserDefault.xml", "<plist><dict><key>NoticeCode</key><integ");
    {
        engine::LogCapture capture;
        EXPECT_EQ(settings->getIntegerForKey("NoticeCode", 9), 9);
        EXPECT_TRUE(capture.contains("UserDefault"));
    }
    settings->setIntegerForKey("NoticeCode", 2);
    ASSERT_TRUE(settings->flush());
    UserDefault::resetForTests();
    EXPECT_EQ(settings->getIntegerForKey("NoticeCode"), 2);
}

TEST_F(Settings, KindsConvertOnRead) {
    settings->setStringForKey("n", "12");
    settings->setIntegerForKey("s", 34);
    EXPECT_EQ(settings->getIntegerForKey("n"), 12);
    EXPECT_EQ(settings->getStringForKey("s"), "34");
    EXPECT_TRUE(settings->hasKey("n"));
    settings->deleteValueForKey("n");
    EXPECT_FALSE(settings->hasKey("n"));
}

TEST_F(Settings, SafeFromSeveralThreads) {
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([this, t] {
            std::string key = "k" + std::to_string(t);
            for (int i = 0; i < 50; ++i) {
                settings->setIntegerForKey(key.c_str(), i);
                settings->getStringForKey("other");
            }
            settings->flush();
        });
    }
    for (auto& w : writers) w.join();
    UserDefault::resetForTests();
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(settings->getIntegerForKey(("k" + std::to_string(t)).c_str()), 49);
    }
}

}  // namespace
