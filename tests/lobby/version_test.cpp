// Version texts against the built-in one, and the escapes of the update notes.
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "UpgradeVersion.h"

namespace {

struct StateCase {
    const char* name;
    const char* newest;
    int state;
};

class VersionStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(VersionStateTest, AgainstTheBuiltInVersion) {
    EXPECT_EQ(versionStateOf(GetParam().newest, "1.1.45626"), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionStateTest,
    ::testing::Values(
        StateCase{"Same", "1.1.45626", VERSION_CURRENT}, StateCase{"TrailingLineFeed", "1.1.45626\n", VERSION_CURRENT},
        StateCase{"HigherPatch", "1.1.45627", VERSION_OPTIONAL}, StateCase{"LowerPatch", "1.1.1", VERSION_OPTIONAL},
        StateCase{"NoPatchReadsZero", "1.1", VERSION_OPTIONAL}, StateCase{"HigherMinor", "1.2.0", VERSION_FORCED},
        StateCase{"HigherMajor", "2.1.45626", VERSION_FORCED}, StateCase{"Lower", "0.9.9", VERSION_FORCED},
        StateCase{"Empty", "", VERSION_MISSING}, StateCase{"Zeros", "0.0.0", VERSION_MISSING},
        StateCase{"NoDigits", "version", VERSION_MISSING}, StateCase{"OtherSeparators", "v1-1_45626", VERSION_CURRENT}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionNumbers, SplitAndCompare) {
    int a = -1, b = -1, c = -1;
    splitVersionNumber("1.2", a, b, c);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(1, 2, 0));
    splitVersionNumber("99999999999999.3.4", a, b, c);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(INT_MAX, 3, 4));

    EXPECT_TRUE(isHigherVersion("1.1.45627", "1.1.45626"));
    EXPECT_TRUE(isHigherVersion("1.2.0", "1.1.45626"));
    EXPECT_FALSE(isHigherVersion("1.1.45626", "1.1.45626"));
    EXPECT_FALSE(isHigherVersion("1.1.1", "1.1.45626"));
    EXPECT_FALSE(isHigherVersion("0.9.9", "1.1.45626"));
}

struct EscapeCase {
    const char* name;
    const char* text;
    const char* decoded;
};

class NotesEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(NotesEscapeTest, Decodes) {
    Transcoding<'\\'> notes;
    notes.addTransformCh('n', '\n');
    EXPECT_EQ(notes.decipher(GetParam().text), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(Table, NotesEscapeTest,
                         ::testing::Values(EscapeCase{"LineBreak", "one\\ntwo", "one\ntwo"},
                                           EscapeCase{"DoubledEscape", "a\\\\b", "a\\b"},
                                           EscapeCase{"UnknownEscapeDropsBoth", "a\\xb", "ab"},
                                           EscapeCase{"TrailingEscapeDropped", "ab\\", "ab"},
                                           EscapeCase{"Plain", "plain text", "plain text"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
