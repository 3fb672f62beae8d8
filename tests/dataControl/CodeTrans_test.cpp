// GBK conversion: the documented pairs, the invalid bytes, the ends of texts, and the whole table
// against the system's own converter.
#include "CodeTrans.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

// The GBK text goes in through c_str(), so a case ends at its first zero byte.
struct Utf8Case {
    const char* name;
    std::string gbk;
    std::string utf8;
};

class GbkToUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(GbkToUtf8, ConvertsTheWholeText) { EXPECT_EQ(CodeTrans::gbk2utf8(GetParam().gbk.c_str()), GetParam().utf8); }

// Some literals are split because a hex escape takes every hex digit that follows: "\x20A" would
// be one escape, not a space and an A. A bad trail byte uses up the pair and gives one question
// mark, so 81 20 41 becomes "?A". A lead of 80 or FF also uses up two bytes but gives nothing, and
// the text after it is still converted.
INSTANTIATE_TEST_SUITE_P(Texts, GbkToUtf8,
                         ::testing::Values(Utf8Case{"ascii_unchanged", "Room 3: ok!", "Room 3: ok!"},
                                           Utf8Case{"empty", "", ""}, Utf8Case{"ni", "\xC4\xE3", "\xE4\xBD\xA0"},
                                           Utf8Case{"seconds_after_digits", "15\xC3\xEB", "15\xE7\xA7\x92"},
                                           Utf8Case{"invalid_trail_is_a_question_mark",
                                                    "\x81\x20"
                                                    "A",
                                                    "?A"},
                                           Utf8Case{"trail_7f_is_a_question_mark",
                                                    "\xB0\x7F"
                                                    "B",
                                                    "?B"},
                                           Utf8Case{"trail_ff_is_a_question_mark",
                                                    "\xB0\xFF"
                                                    "C",
                                                    "?C"},
                                           Utf8Case{"lead_80_gives_nothing_and_goes_on",
                                                    "a\x80\xA1"
                                                    "b",
                                                    "ab"},
                                           Utf8Case{"lead_ff_gives_nothing_and_goes_on",
                                                    "a\xFF\xA1"
                                                    "b",
                                                    "ab"},
                                           Utf8Case{"user_area_start", "\xAA\xA1", "\xEE\x80\x80"},
                                           Utf8Case{"lone_lead_byte_at_the_end", "ok\xC4", "ok"},
                                           Utf8Case{"middle_dot_of_cp936", "\xA1\xA4", "\xC2\xB7"}),
                         [](const ::testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

// The bytes are a C string, so a single byte such as C4 is followed by the terminating zero, and
// that zero is what the converter sees as the trail.
struct PairCase {
    const char* name;
    const char* bytes;
    unsigned int cp;
    int consumed;
};

class GbkPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(GbkPairs, GiveTheirCodePoint) {
    // Starts at a value no case expects, so the cases with code point 0 prove that the function
    // writes its result and doesn't leave cp alone.
    unsigned int cp = 12345;
    EXPECT_EQ(CodeTrans::single_gbk2unicode(GetParam().bytes, cp), GetParam().consumed);
    EXPECT_EQ(cp, GetParam().cp);
}

// The consumed count is what lets a caller step through a text. It is 2 for any pair, even one
// that gives '?' or 0, but 1 for a lead byte before the terminator, so that the caller doesn't
// step over the end of the text.
INSTANTIATE_TEST_SUITE_P(Pairs, GbkPairs,
                         ::testing::Values(PairCase{"ascii", "A", 'A', 1}, PairCase{"ni", "\xC4\xE3", 0x4F60, 2},
                                           PairCase{"user_area_first", "\xAA\xA1", 0xE000, 2},
                                           PairCase{"unassigned_a2e3_has_no_euro", "\xA2\xE3", 0xE76C, 2},
                                           PairCase{"unassigned_a8bf", "\xA8\xBF", 0xE7C8, 2},
                                           PairCase{"unassigned_fe50", "\xFE\x50", 0xE815, 2},
                                           PairCase{"last_private_use", "\xFE\xA0", 0xE864, 2},
                                           PairCase{"invalid_trail", "\x81\x20", '?', 2},
                                           PairCase{"lead_80", "\x80\x41", 0, 2}, PairCase{"lead_ff", "\xFF\x41", 0, 2},
                                           PairCase{"lead_before_the_terminator", "\xC4", 0, 1}),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

TEST(CodeTrans, GbkToUnicodeStopsAtTheFirstNothing) {
    EXPECT_EQ(CodeTrans::gbk2unicode("a\xC4\xE3"), (std::wstring{L'a', wchar_t(0x4F60)}));
    // The wide form ends at the first code point 0, so the b after the 80 A1 pair is lost.
    // gbk2utf8 drops the same pair and goes on to give "ab".
    EXPECT_EQ(CodeTrans::gbk2unicode("a\x80\xA1"
                                     "b"),
              std::wstring(L"a"));
    EXPECT_EQ(CodeTrans::gbk2unicode("a\xC4"), std::wstring(L"a"));
    EXPECT_EQ(CodeTrans::gbk2unicode(nullptr), std::wstring());
    EXPECT_EQ(CodeTrans::gbk2utf8(nullptr), "");
}

// The cases sit on both sides of each change of length: 7F and 80, 7FF and 800. For 0x800 the bits
// split into 0000, 100000 and 000000, which gives E0 A0 80. Code point 0 gives an empty text, not
// a zero byte.
TEST(CodeTrans, UnicodeToUtf8UsesOneToThreeBytes) {
    struct Case {
        unsigned int cp;
        std::string utf8;
    } cases[] = {
        {0, ""},
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x1F600, "\xEF\xBF\xBD"},  // no three-byte form: the replacement character
        {0xD800, "\xEF\xBF\xBD"},   // a lone surrogate is no character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodeTrans::single_unicode2utf8(c.cp), c.utf8) << std::hex << c.cp;
        // Four bytes hold the longest form, three bytes, and its NUL. The x filling makes a
        // missing terminator show up in the comparison below.
        char buffer[4] = {'x', 'x', 'x', 'x'};
        EXPECT_EQ(CodeTrans::single_unicode2utf8(c.cp, buffer), 0);
        EXPECT_EQ(std::string(buffer), c.utf8) << "the buffer form ends in a NUL";
    }
    const wchar_t text[] = {L'a', wchar_t(0x4F60), wchar_t(0xE000), 0};
    EXPECT_EQ(CodeTrans::unicode2utf8(text), "a\xE4\xBD\xA0\xEE\x80\x80");
}

TEST(CodeTrans, SingleCharacterFormsReportWhatTheyConsumed) {
    int consumed = 0;
    // The xyz after the pair shows that one character is read and the rest is left alone.
    EXPECT_EQ(CodeTrans::single_gbk2utf8("\xC4\xE3xyz", &consumed), "\xE4\xBD\xA0");
    EXPECT_EQ(consumed, 2);
    EXPECT_EQ(CodeTrans::single_gbk2utf8("xyz", &consumed), "x");
    EXPECT_EQ(consumed, 1);
    EXPECT_EQ(CodeTrans::single_gbk2utf8("\x80\x41"), "");
    char out[4];
    // This form writes to the buffer and returns the consumed count itself: two bytes read, though
    // only one question mark is written.
    EXPECT_EQ(CodeTrans::single_gbk2utf8("\x81\x20", out), 2);
    EXPECT_EQ(std::string(out), "?");
}

// The table against glibc's converter, pair by pair: every pair the code page assigns converts
// to the same character, and the rest are the 2149 private-use code points, each once.
TEST(CodeTrans, EveryPairMatchesTheSystemConverterOrIsPrivateUse) {
    // UTF-32LE gives four bytes for each character and no byte order mark, so on a little-endian
    // machine the output can be read directly as the uint32_t below.
    iconv_t cd = iconv_open("UTF-32LE", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "the system has no GBK converter";
    int assigned = 0;
    std::set<unsigned int> privateUse;
    // 126 lead bytes times 190 trail bytes make 23940 pairs, which is the 21791 assigned ones plus
    // the 2149 private-use ones checked at the end.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            // 7F is no valid trail byte; it converts to a question mark and would fail the range
            // check below.
            if (trail == 0x7F) continue;
            char in[3] = {char(lead), char(trail), 0};
            unsigned int cp = 0;
            ASSERT_EQ(CodeTrans::single_gbk2unicode(in, cp), 2);
            uint32_t expected = 0;
            // iconv moves the pointers and lowers the counts as it works, so they are set up
            // afresh for each pair.
            char* inp = in;
            size_t inLeft = 2;
            char* outp = reinterpret_cast<char*>(&expected);
            size_t outLeft = 4;
            // Null arguments put the converter back in its initial state, so a pair it refused
            // can't affect the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // A pair counts as assigned only when iconv succeeds and has filled all four output
            // bytes.
            if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != size_t(-1) && outLeft == 0) {
                ++assigned;
                EXPECT_EQ(cp, expected) << std::hex << lead << " " << trail;
            } else {
                EXPECT_GE(cp, 0xE000u) << std::hex << lead << " " << trail;
                EXPECT_LE(cp, 0xE864u) << std::hex << lead << " " << trail;
                privateUse.insert(cp);
            }
        }
    }
    iconv_close(cd);
    EXPECT_EQ(assigned, 21791);
    // The range holds 0x865, or 2149, code points. As many different values from as many
    // unassigned pairs means that none is missing and none is repeated.
    EXPECT_EQ(privateUse.size(), 2149u) << "U+E000 to U+E864, each once";
}

}  // namespace
