/*
 * Hands configuration text to qpkConfiguration and checks the numbers, cards and action steps that
 * come out. The constructor does all the parsing, so a test builds an object and reads its fields.
 * parsePokerText() and parseActionText() are also called directly with tables of short texts,
 * while the constructor tests show them at work on the entries of a guide. One rule runs through
 * the cases: what is missing or of the wrong kind reads as zero or empty, and the log stays silent
 * unless the nesting is too deep. Only the last test goes through readDataFile().
 */
#include "qpkConfiguration.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

#include "DataFiles.h"
#include "PackageFiles.h"
#include "base/Log.h"

namespace {

// Has one key without a field, which must be passed over, and a second guide entry that leaves out
// its voice and has empty lists.
const char* const kFull = R"({
  // comments are allowed and ignored
  "outTime": 0.3, "inTime": 0.5, "gridWidth": 64, "gridHeight": 36, "updateOnlineTime": 30,
  "rollTime": 2, "moveTime": 0.4, "delayTime": 2.5, "connectOvertime": 10, "sendMoney": 1000,
  "doubleTime": 10, "unknownKey": "ignored",
  "GuideAnimation": [
    {"type": 3, "voice": "music/guide/a.mp3", "time": 4,
     "poker": ["HONG_3", "FANG_4", "14"], "action": ["1", "ok", "left", "0.5"]},
    {"type": 8, "time": 1.5, "poker": [], "action": []}
  ]
})";

TEST(QpkConfigurationTest, ReadsEveryValueOfAFullFile) {
    qpkConfiguration c(kFull);
    EXPECT_FLOAT_EQ(c.outTime, 0.3f);
    EXPECT_FLOAT_EQ(c.inTime, 0.5f);
    EXPECT_FLOAT_EQ(c.gridWidth, 64);
    EXPECT_FLOAT_EQ(c.gridHeight, 36);
    EXPECT_FLOAT_EQ(c.updateOnlineTime, 30);
    EXPECT_FLOAT_EQ(c.rollTime, 2);
    EXPECT_FLOAT_EQ(c.moveTime, 0.4f);
    EXPECT_FLOAT_EQ(c.delayTime, 2.5f);
    EXPECT_EQ(c.connectOvertime, 10);
    EXPECT_EQ(c.sendMoney, 1000);
    EXPECT_FLOAT_EQ(c.doubleTime, 10);

    // ASSERT and not EXPECT, because the lines below index into the list and would read past its
    // end if entries were missing.
    ASSERT_EQ(c.guideAnimations.size(), 2u);
    const qpkConfiguration::GuideAnimationInfo& g = c.guideAnimations[0];
    EXPECT_EQ(g.type, 3);
    EXPECT_EQ(g.voice, "music/guide/a.mp3");
    EXPECT_FLOAT_EQ(g.time, 4);
    ASSERT_EQ(g.poker.size(), 3u);
    EXPECT_EQ(g.poker[0], (poker{poker::HONG, poker::COUNT_3}));
    EXPECT_EQ(g.poker[1], (poker{poker::FANG, poker::COUNT_4}));
    // A text without a colour word is read as a count from its first character, so "14" is the
    // small joker and has no colour.
    EXPECT_EQ(g.poker[2], (poker{poker::NO_COLOR, poker::SMALL_JOKER}));
    // Key words turn into negative steps and numbers stay as they are: "1", "ok", "left", "0.5"
    // become 1, -3, -1, 0.5 in the same order.
    EXPECT_EQ(g.action, (std::vector<float>{1.0f, -3.0f, -1.0f, 0.5f}));
    EXPECT_EQ(c.guideAnimations[1].type, 8);
    EXPECT_EQ(c.guideAnimations[1].voice, "") << "a missing voice is empty";
    EXPECT_TRUE(c.guideAnimations[1].poker.empty());
}

// Holds the expected values of three fields and the number of guide entries; the other fields are
// not compared.
struct TextCase {
    const char* name;
    const char* text;
    float outTime;
    int connectOvertime;
    int sendMoney;
    size_t guides;
};

class ConfigurationTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ConfigurationTextTest, ReadsWhatFitsAndZeroForTheRest) {
    const TextCase& t = GetParam();
    engine::LogCapture log;
    qpkConfiguration c(t.text);
    EXPECT_FLOAT_EQ(c.outTime, t.outTime);
    EXPECT_EQ(c.connectOvertime, t.connectOvertime);
    EXPECT_EQ(c.sendMoney, t.sendMoney);
    EXPECT_EQ(c.guideAnimations.size(), t.guides);
    // Holds for broken JSON too: unreadable text gives zeros without a log line.
    EXPECT_TRUE(log.lines().empty()) << "the configuration reports nothing";
}

// Integer fields drop the fraction (2.7 gives 2, 999.99 gives 999), turn negatives into 0 and stop
// at INT_MAX, so 4294967295 gives 2147483647. A quoted number or a boolean is not converted and
// reads as 0. In brokenJson the value 0.3 stands before the break and is still lost: a text is
// taken whole or not at all. Of the guide list with 3, "x" and one object, only the object counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigurationTextTest,
    ::testing::Values(TextCase{"emptyText", "", 0, 0, 0, 0}, TextCase{"brokenJson", "{\"outTime\": 0.3,", 0, 0, 0, 0},
                      TextCase{"notJsonAtAll", "outTime=0.3", 0, 0, 0, 0}, TextCase{"arrayRoot", "[1, 2]", 0, 0, 0, 0},
                      TextCase{"numberRoot", "42", 0, 0, 0, 0},
                      TextCase{"missingKeys", "{\"outTime\": 0.3}", 0.3f, 0, 0, 0},
                      TextCase{"negativeUnsigned", "{\"connectOvertime\": -5, \"sendMoney\": -1}", 0, 0, 0, 0},
                      TextCase{"negativeFractionUnsigned", "{\"sendMoney\": -0.5}", 0, 0, 0, 0},
                      TextCase{"fractionalUnsigned", "{\"connectOvertime\": 2.7, \"sendMoney\": 999.99}", 0, 2, 999, 0},
                      TextCase{"unsignedBeyond32Bits", "{\"sendMoney\": 1e20, \"connectOvertime\": 4294967295}", 0,
                               INT_MAX, INT_MAX, 0},
                      TextCase{"textWhereNumberBelongs", "{\"outTime\": \"0.3\", \"sendMoney\": \"1000\"}", 0, 0, 0, 0},
                      TextCase{"booleanWhereNumberBelongs", "{\"outTime\": true, \"sendMoney\": true}", 0, 0, 0, 0},
                      TextCase{"integerWhereFloatBelongs", "{\"outTime\": 2}", 2, 0, 0, 0},
                      TextCase{"floatBeyondItsRange", "{\"outTime\": 1e300}", FLT_MAX, 0, 0, 0},
                      TextCase{"guideListNotAnArray", "{\"GuideAnimation\": {\"type\": 3}}", 0, 0, 0, 0},
                      TextCase{"guideEntriesNotObjectsAreSkipped", "{\"GuideAnimation\": [3, \"x\", {\"type\": 3}]}", 0,
                               0, 0, 1},
                      TextCase{"noGuideKey", "{\"sendMoney\": 5}", 0, 0, 5, 0}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Nesting that would exhaust the parser reads as an empty configuration with one line.
TEST(QpkConfigurationTest, DeepNestingReadsAsZerosWithOneLine) {
    // The smallest depth here, 300, is refused, while 200 is accepted below, so the limit lies
    // between the two. The largest would show a parser that recurses without a limit.
    for (size_t depth : {300u, 1001u, 100000u}) {
        // Made anew for each depth, so the count of one line below belongs to this text alone.
        engine::LogCapture log;
        // The brackets match, so depth is the only reason to refuse the text. outTime stands
        // before the nested part, and its zero shows that nothing read earlier is kept.
        qpkConfiguration c("{\"outTime\": 0.3, \"x\": " + std::string(depth, '[') + std::string(depth, ']') + "}");
        EXPECT_EQ(c.outTime, 0.0f);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("Configuration.json"));
    }
    qpkConfiguration shallow("{\"outTime\": 0.3, \"x\": " + std::string(200, '[') + std::string(200, ']') + "}");
    EXPECT_FLOAT_EQ(shallow.outTime, 0.3f);
}

// An element of the wrong kind keeps its place in the list instead of being dropped. The bare
// number 15 becomes a card without colour or count, although the text "15" would be the big joker,
// and the bare 1.5 becomes a step of 0.
TEST(QpkConfigurationTest, GuideValuesOfTheWrongKindReadAsZero) {
    qpkConfiguration c(R"({"GuideAnimation": [{"type": "3", "voice": 7, "time": "2",
        "poker": [15, "HEI_5"], "action": [1.5, "ok"]}]})");
    ASSERT_EQ(c.guideAnimations.size(), 1u);
    const qpkConfiguration::GuideAnimationInfo& g = c.guideAnimations[0];
    EXPECT_EQ(g.type, 0);
    EXPECT_EQ(g.voice, "");
    EXPECT_FLOAT_EQ(g.time, 0);
    EXPECT_EQ(g.poker,
              (std::vector<poker>{poker{poker::NO_COLOR, poker::NO_COUNT}, poker{poker::HEI, poker::COUNT_5}}));
    EXPECT_EQ(g.action, (std::vector<float>{0.0f, -3.0f}));
}

// 1e30 does not fit an int and becomes INT_MAX; 2.9 loses its fraction and becomes 2.
TEST(QpkConfigurationTest, GuideTypeBeyondTheIntRangeIsClamped) {
    qpkConfiguration c(R"({"GuideAnimation": [{"type": 1e30}, {"type": 2.9}]})");
    ASSERT_EQ(c.guideAnimations.size(), 2u);
    EXPECT_EQ(c.guideAnimations[0].type, INT_MAX);
    EXPECT_EQ(c.guideAnimations[1].type, 2);
}

struct CardCase {
    const char* name;
    const char* text;
    poker::FLOWER_COLOR colour;
    int count;
};

class GuideCardTextTest : public ::testing::TestWithParam<CardCase> {};

// The colour word may stand anywhere in the text, but the count is read from a fixed place: the
// length of the word plus one separator. "HONG_7" has its 7 at index 5; in "XHONG_7" index 5 is
// the underscore, so the colour is found and the count is 0.
TEST_P(GuideCardTextTest, ColourWordAndCountAtItsFixedPlace) {
    poker card = qpkConfiguration::parsePokerText(GetParam().text);
    EXPECT_EQ(card.color, GetParam().colour);
    EXPECT_EQ(card.count, GetParam().count);
}

// Counts run up to 15, the big joker; 16, -3 and numbers too long for an int become 0. Text after
// the digits is ignored, so "MEI_5x" gives 5. In "HONGHEI7" the heart is chosen, and reading from
// index 5 meets "EI7", which gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuideCardTextTest,
    ::testing::Values(
        CardCase{"clubTen", "MEI_10", poker::MEI, 10}, CardCase{"heartAce", "HONG_1", poker::HONG, 1},
        CardCase{"spadeKing", "HEI_13", poker::HEI, 13}, CardCase{"diamondTwo", "FANG_2", poker::FANG, 2},
        CardCase{"anySeparator", "HONG 7", poker::HONG, 7}, CardCase{"bigJoker", "15", poker::NO_COLOR, 15},
        CardCase{"smallJoker", "14", poker::NO_COLOR, 14}, CardCase{"noColourNoDigits", "joker", poker::NO_COLOR, 0},
        CardCase{"empty", "", poker::NO_COLOR, 0}, CardCase{"wordOnlyIsShort", "HONG", poker::HONG, 0},
        CardCase{"wordAndSeparatorOnly", "HEI_", poker::HEI, 0}, CardCase{"shortClub", "MEI", poker::MEI, 0},
        CardCase{"oneCharacterShort", "FANG_", poker::FANG, 0},
        CardCase{"wordFoundInsideButCountMisplaced", "XHONG_7", poker::HONG, 0},
        CardCase{"heartWinsOverSpade", "HONGHEI7", poker::HONG, 0},
        CardCase{"countAboveTheBigJoker", "FANG_16", poker::FANG, 0},
        CardCase{"negativeCount", "HONG_-3", poker::HONG, 0},
        CardCase{"hugeCount", "99999999999999999999", poker::NO_COLOR, 0},
        CardCase{"plusSign", "HEI_+9", poker::HEI, 9}, CardCase{"trailingText", "MEI_5x", poker::MEI, 5}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

// A step is either a key, as -1, -2 or -3, or a number taken from the text.
struct ActionCase {
    const char* name;
    const char* text;
    float step;
};

class GuideActionTextTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(GuideActionTextTest, KeyWordsOrAWait) {
    EXPECT_FLOAT_EQ(qpkConfiguration::parseActionText(GetParam().text), GetParam().step);
}

// Key words must match exactly, so "LEFT" and "ok " give 0. Otherwise a leading decimal number
// counts and the text behind it is ignored: "1.5s" gives 1.5. "-1" gives the same step as "left".
// 1e300 fits a double but not a float and becomes FLT_MAX, while 1e999 does not even fit a double
// and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuideActionTextTest,
    ::testing::Values(ActionCase{"left", "left", -1}, ActionCase{"right", "right", -2}, ActionCase{"ok", "ok", -3},
                      ActionCase{"fraction", "1.5", 1.5f}, ActionCase{"word", "x", 0}, ActionCase{"empty", "", 0},
                      ActionCase{"whole", "2", 2}, ActionCase{"upperCaseIsNoKey", "LEFT", 0},
                      ActionCase{"keyWithSpaceIsNoKey", "ok ", 0}, ActionCase{"numberThenText", "1.5s", 1.5f},
                      ActionCase{"leadingPoint", ".5", 0.5f}, ActionCase{"exponent", "1e1", 10},
                      ActionCase{"negativeNumber", "-1", -1}, ActionCase{"infinityIsNoNumber", "inf", 0},
                      ActionCase{"nanIsNoNumber", "nan", 0}, ActionCase{"hexIsNoNumber", "0x10", 0},
                      ActionCase{"farBeyondDouble", "1e999", 0}, ActionCase{"beyondFloat", "1e300", FLT_MAX}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

// The package holds no files, so the constructor gets whatever readDataFile() returns for an
// absent one. Both steps together must leave the log empty.
TEST(QpkConfigurationFileTest, MissingFileLeavesZerosSilently) {
    dataControlTest::PackageFiles files;
    engine::LogCapture log;
    qpkConfiguration c(dataControl::readDataFile(qpkConfiguration::configurationFile));
    EXPECT_FLOAT_EQ(c.outTime, 0);
    EXPECT_TRUE(c.guideAnimations.empty());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
