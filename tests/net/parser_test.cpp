// What every parser shares: the decoding step and its failure rule, the card-text tokenizer, the
// card-code rule and the win rate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeGameServer.h"
#include "Message.h"
#include "Pz.h"
#include "PzCards.h"
#include "common/CommonData.pb.h"
#include "player/PlayerCommand.pb.h"

namespace {

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores. Delimiters is a set of single characters, not one separator
// string.
struct SplitCase {
    const char* name;
    std::string text;
    std::string delimiters;
    std::vector<std::string> pieces;
};

class Tokenizer : public testing::TestWithParam<SplitCase> {};

// Three splitters are held to one table, so a change in the behaviour of one shows up as a
// difference from the other two.
TEST_P(Tokenizer, KeepsTheNonEmptyStretchesBetweenDelimiters) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(split_string(c.text, c.delimiters), c.pieces);
    EXPECT_EQ(onlinesplit_string(c.text, c.delimiters), c.pieces);
    EXPECT_EQ(split_out(c.text, c.delimiters), c.pieces);
}

// Two rows are easily confused. A delimiter that does not occur leaves the text as one piece
// ("312" gives "312"), while an empty delimiter set gives no pieces at all, even for "3_12".
INSTANTIATE_TEST_SUITE_P(Cases, Tokenizer,
                         testing::Values(SplitCase{"CardText", "3_12", "_", {"3", "12"}},
                                         SplitCase{"EmptyStretchesSkipped", "_3__12_", "_", {"3", "12"}},
                                         SplitCase{"EmptyText", "", "_", {}},
                                         SplitCase{"NoDelimiterInText", "312", "_", {"312"}},
                                         SplitCase{"EmptyDelimiterSet", "3_12", "", {}},
                                         SplitCase{"OnlyDelimiters", "___", "_", {}},
                                         SplitCase{"AnyOfSeveralDelimiters", "a,b;c", ",;", {"a", "b", "c"}}),
                         [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// Codes lists only what the call should append. It is empty in the rows where ok is false, because
// a refused list must add nothing.
struct CardCase {
    const char* name;
    std::vector<std::string> texts;
    bool ok;
    std::vector<int> codes;
};

class CardCodes : public testing::TestWithParam<CardCase> {};

TEST_P(CardCodes, AreColourTimesHundredPlusCount) {
    const CardCase& c = GetParam();
    // The 999 already in the vector must survive both success and failure; a function that cleared
    // or assigned its output would lose it.
    std::vector<int> out = {999};  // appended to, never replaced
    EXPECT_EQ(appendCardCodes(c.texts, out), c.ok);
    std::vector<int> expected = {999};
    expected.insert(expected.end(), c.codes.begin(), c.codes.end());
    EXPECT_EQ(out, expected);
}

// In the last row "0_1" is valid by itself, yet "9_9" fails, so not even code 1 may be appended:
// the list is taken whole or not at all. The bounds are tight, as 4_14 is accepted while colour 5
// and count 15 are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardCodes,
    testing::Values(CardCase{"ThreeOfSpades", {"0_0"}, true, {0}},
                    CardCase{"Jokers", {"4_13", "4_14"}, true, {413, 414}},
                    CardCase{"AceOfHearts", {"1_11"}, true, {111}}, CardCase{"TwoOfDiamonds", {"3_12"}, true, {312}},
                    CardCase{"InArrivalOrder", {"3_11", "0_0", "2_5"}, true, {311, 0, 205}},
                    CardCase{"NoCards", {}, true, {}}, CardCase{"OnePieceIsNoCard", {"312"}, false, {}},
                    CardCase{"ColourOutOfRange", {"5_1"}, false, {}}, CardCase{"CountOutOfRange", {"1_15"}, false, {}},
                    CardCase{"NotANumber", {"a_b"}, false, {}},
                    CardCase{"OneBadCardSpoilsTheList", {"0_1", "9_9"}, false, {}}),
    [](const testing::TestParamInfo<CardCase>& info) { return info.param.name; });

// The strict reading still gives every text the servers write ("%d_%d" of a colour index 0..4 and
// a count index 0..14) its code colour x 100 + count.
TEST(CardCodes, EveryWellFormedTextGivesColourTimesHundredPlusCount) {
    // All 75 pairs are tried, including ones the game's deck has no card for, such as 0_13. Each
    // number is checked against its own range and not against the other, so 0_13 gives 13 and 4_0
    // gives 400.
    for (int colour = 0; colour <= 4; ++colour) {
        for (int count = 0; count <= 14; ++count) {
            const std::string text = std::to_string(colour) + "_" + std::to_string(count);
            std::vector<int> out;
            EXPECT_TRUE(appendCardCodes(std::vector<std::string>{text}, out)) << text;
            EXPECT_EQ(out, std::vector<int>{colour * 100 + count}) << text;
        }
    }
}

// The noGames value is the rate returned when no games have been played: 0 victories in 0 games
// gives 0 or 100, depending on it.
struct RateCase {
    const char* name;
    int victories;
    int games;
    int noGames;
    int rate;
};

class WinRate : public testing::TestWithParam<RateCase> {};

TEST_P(WinRate, IsTruncatedSinglePrecision) {
    const RateCase& c = GetParam();
    EXPECT_EQ(Pz::winRate(c.victories, c.games, c.noGames), c.rate);
}

// The first row pins the arithmetic. In single precision 0.53 is stored slightly too low, so the
// percentage ends just under 53 and truncation gives 52; rounding to nearest would give 53.
// Likewise 2 of 3 gives 66, not 67.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinRate,
    testing::Values(RateCase{"FiftyThreeOfHundredGivesFiftyTwo", 53, 100, 0, 52}, RateCase{"OneOfThree", 1, 3, 0, 33},
                    RateCase{"TwoOfThree", 2, 3, 0, 66}, RateCase{"ThreeOfThree", 3, 3, 0, 100},
                    RateCase{"HundredOfHundred", 100, 100, 0, 100}, RateCase{"NoGamesAtLogin", 0, 0, 0, 0},
                    RateCase{"NoGamesAfterARoleSync", 0, 0, 100, 100}, RateCase{"NegativeGames", 1, -4, 0, 0}),
    [](const testing::TestParamInfo<RateCase>& info) { return info.param.name; });

std::unique_ptr<Message> received(int cmd, const std::string& payload) {
    std::string frame = fakes::FakeGameServer::frame(cmd, payload);
    auto m = std::make_unique<Message>();
    // ASSERT_EQ cannot be used in a function that returns a value, so a failed unpack is recorded
    // here and the message is still returned to the caller.
    EXPECT_EQ(m->Unpack(frame.data(), static_cast<int>(frame.size())), 1);
    return m;
}

TEST(PzDecode, ReadsAValidPayload) {
    msg::player::STCEnterRoom sent;
    sent.set_issucceed(true);
    sent.set_posmark(msg::data::POS_DOWN);
    auto m = received(9, sent.SerializeAsString());
    msg::player::STCEnterRoom got;
    ASSERT_TRUE(Pz::decode(m.get(), &got));
    EXPECT_TRUE(got.issucceed());
    EXPECT_EQ(got.posmark(), msg::data::POS_DOWN);
}

TEST(PzDecode, FailsOnAPayloadCutInsideAFieldOrLackingARequiredOne) {
    msg::player::STCEnterHall hall;  // nothing required: an empty payload decodes
    // The temporary unique_ptr lives until the end of the full expression, so the pointer from
    // get() stays valid while decode runs.
    EXPECT_TRUE(Pz::decode(received(31, "").get(), &hall));

    msg::player::STCEnterRoom room;
    EXPECT_FALSE(Pz::decode(received(9, "").get(), &room));  // isSucceed is required
    msg::player::STCEnterHall cut;
    // The tag byte 0x0a announces a length-delimited field and 0x05 its length, but only two bytes
    // follow. The literal is split because "\x05ab" would be read as one long hex escape.
    EXPECT_FALSE(Pz::decode(received(31, std::string("\x0a\x05"
                                                     "ab",
                                                     4))
                                .get(),
                            &cut));
    // A null message is reported as a failed decode, so decode itself has to test the pointer.
    EXPECT_FALSE(Pz::decode(nullptr, &cut));
}

TEST(PzTextRuns, CopyTextAndColoursAndKeepTheSizeOnlyWhereAsked) {
    msg::data::TextInfo run;
    run.set_text("\xe6\xb4\xbb\xe5\x8a\xa8");  // UTF-8, passed on as it is
    run.set_red(255);
    run.set_green(10);
    run.set_blue(300);  // colours are passed on as received
    run.set_size(28);

    NoticeData notice = Pz::noticeDataOf(run);
    EXPECT_EQ(notice.text, run.text());
    EXPECT_EQ(notice.red, 255);
    EXPECT_EQ(notice.green, 10);
    EXPECT_EQ(notice.blue, 300);
    // The run was given size 28, but by default the notice keeps 0. Only a true second argument
    // carries the size over, whereas the activity result below takes it without being asked.
    EXPECT_EQ(notice.size, 0);
    EXPECT_EQ(Pz::noticeDataOf(run, true).size, 28);

    RollNoticeData roll = Pz::rollNoticeDataOf(run);
    EXPECT_EQ(roll.text, run.text());
    EXPECT_EQ(roll.blue, 300);

    ActivityResultData result = Pz::activityResultDataOf(run);
    EXPECT_EQ(result.size, 28);
    EXPECT_EQ(result.red, 255);

    // Fields never set on a run read as their protobuf defaults, so an empty run still fills text
    // and colour with definite values.
    NoticeData empty = Pz::noticeDataOf(msg::data::TextInfo());
    EXPECT_EQ(empty.text, "");
    EXPECT_EQ(empty.red, 0);
}

}  // namespace
