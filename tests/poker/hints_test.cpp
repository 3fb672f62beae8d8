// The hand split, the play-hint searches, the lead list and the wing pickers.
#include <gtest/gtest.h>

#include <functional>

#include "HandSplit.h"
#include "PokerText.h"

using namespace pokertest;
using T = LandlordPokerSet;
using List = HandPoker::PokerList;

namespace {

// A hand and the text of its whole split. In `groups`, " / " separates the kinds of group and " |
// " the sets within one kind; kinds that came out empty are left out of the text.
struct SplitCase {
    const char* name;
    const char* hand;
    const char* groups;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

// The split is compared as one text, so a card that is lost, used twice or put in the wrong group
// fails the row, and so does a change of order.
TEST_P(Split, TakesTheGroupsGreedilyInOrder) {
    PokerGroups groups;
    splitPokerGroups(hand(GetParam().hand), groups);
    EXPECT_EQ(groupsText(groups), GetParam().groups);
}

// Cards taken by an earlier group are gone for the later ones. In 5 5 5 9 9 K K 3 4 6 7 8 the
// straight 3 to 9 takes one 5 and one 9, which leaves 5 5 as a pair and 9 as a single. In 3 3 4 4
// 5 5 5 the run of pairs takes two 5s, so no triple is left. In 3 3 3 3 4 5 6 7 the four goes
// first, and the remaining 4 5 6 7 is too short for a straight. No run passes the ace: a 2 stays
// outside.
const SplitCase kSplitCases[] = {
    {"straightOfSeven", "3 4 5 6 7 8 9", "straights: 3 4 5 6 7 8 9"},
    {"runStopsBeforeTheTwo", "10 J Q K A 2", "straights: 10 J Q K A / singles: 2"},
    {"noStraightAboveTen", "J Q K A 2", "singles: J | Q | K | A | 2"},
    {"pairRun", "3 3 4 4 5 5", "pairRuns: 3 3 4 4 5 5"},
    {"pairRunLeavesTheThirdCard", "3 3 4 4 5 5 5", "pairRuns: 3 3 4 4 5 5 / singles: 5"},
    {"aircraftOfFour", "3 3 3 4 4 4 5 5 5 6 6 6", "aircraft: 3 3 3 4 4 4 5 5 5 6 6 6"},
    {"aircraftAndTriple", "3 3 3 4 4 4 6 6 6", "aircraft: 3 3 3 4 4 4 / triples: 6 6 6"},
    {"twoTriples", "3 3 3 5 5 5", "triples: 3 3 3 | 5 5 5"},
    {"fourBeforeStraight", "3 3 3 3 4 5 6 7", "fours: 3 3 3 3 / singles: 4 | 5 | 6 | 7"},
    {"rocketAndTwo", "SJ BJ 2", "rocket: SJ BJ / singles: 2"},
    {"lonelyJoker", "SJ", "singles: SJ"},
    {"straightTakesOneOfAPair", "5 5 5 9 9 K K 3 4 6 7 8", "straights: 3 4 5 6 7 8 9 / pairs: 5 5 | K K / singles: 9"},
    {"everyGroup", "3 3 3 4 4 4 6 6 7 7 8 8 10 J Q K A 2 2 2",
     "aircraft: 3 3 3 4 4 4 / pairRuns: 6 6 7 7 8 8 / straights: 10 J Q K A / triples: 2 2 2"},
    {"empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, Split, ::testing::ValuesIn(kSplitCases),
                         [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// The 5s are given in the order c, s, h, so taking them as written would put c5 into the straight.
// The expected straight takes h5 and leaves s5 c5 as the pair. Cards written without a colour
// letter come out as h.
TEST(Split, TakesTheLowestColoursFirst) {
    PokerGroups groups;
    splitPokerGroups(hand("c5 s5 h5 3 4 6 7"), groups);
    // at() throws on an empty list, which gtest reports as a failure, where operator[] would be
    // undefined.
    EXPECT_EQ(colourText(groups.continuousSingles.at(0)), "h3 h4 h5 h6 h7");
    EXPECT_EQ(colourText(groups.pairs.at(0)), "s5 c5");
}

// One search of a hand against a table set, by name.
struct SearchCase {
    const char* name;
    const char* hand;
    const char* table;
    T::TYPE type;  // the type the table set was played under
    // The expected list, with " | " between the sets. Order counts, and "" means that the list
    // must end up empty.
    const char* proposals;
};

using Search = std::function<void(const HandPoker&, const LandlordPokerSet*, List&)>;

// Shared by the tests that run a search against a table set. It parses the hand a second time to
// show that the search left it unchanged, and returns the list as text. That check is an EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value.
std::string run(const Search& search, const SearchCase& c) {
    const HandPoker h = hand(c.hand);
    const LandlordPokerSet table = set(c.table);
    List out{set("3")};  // every search empties its list first
    search(h, &table, out);
    EXPECT_EQ(text(h), text(hand(c.hand))) << "the hand must not change";
    return listText(out);
}

// The dispatcher of the hint button and the computer player.
class FindGreater : public ::testing::TestWithParam<SearchCase> {};

// The dispatcher takes the played type as an extra argument that Search has no place for, so the
// lambda supplies it from the row.
TEST_P(FindGreater, ListsWhatBeatsTheTable) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(
        run([&](const HandPoker& h, const LandlordPokerSet* t, List& out) { h.findGreaterThanPoker(t, out, c.type); },
            c),
        c.proposals);
}

// The four 7s are set aside first, which breaks the long straight. What remains is the singles 3 4
// 8 10 J, the pairs 5 5 and 9 9 and the triple 6 6 6. That is why the single search lists 8, 10
// and J before 5, 9 and 6.
constexpr const char* kHand1 = "3 4 5 5 6 6 6 7 7 7 7 8 9 9 10 J SJ BJ";
// Splits into the aircraft 3-4, the pair run 6-7-8, the straight 10 to A and the triple of 2s.
// Nothing is left over as a plain single or pair, so rows on this hand show in which order groups
// are broken up.
constexpr const char* kHand2 = "3 3 3 4 4 4 6 6 7 7 8 8 10 J Q K A 2 2 2";

// Proposals of the table's own type come first, then the fours, then the rocket. They are
// alternatives and may share cards. Singles, pairs and triples are not taken out of a four, but
// runs are: against 3 4 5 6 7 the first hand offers 4 5 6 7 8 with one of its four 7s and still
// lists 7 7 7 7. Against a four with wings every four is offered, even 3 3 3 3 against 4 4 4 4 5
// 9, since a bomb beats that type whatever its rank.
const SearchCase kFindGreaterCases[] = {
    {"single", kHand1, "4", T::SINGLE, "8 | 10 | J | 5 | 9 | 6 | 7 7 7 7 | SJ BJ"},
    {"singleUnknownType", kHand1, "4", T::UNKNOWN_TYPE, "8 | 10 | J | 5 | 9 | 6 | 7 7 7 7 | SJ BJ"},
    {"singleFromRuns", kHand2, "3", T::SINGLE, "2 | 10 | J | Q | K | A | 6 | 7 | 8 | 4"},
    {"jokerAloneWhenOnlyOne", "SJ 5", "4", T::SINGLE, "5 | SJ"},
    {"rocketNeverSplit", "SJ BJ 2 2 A", "3", T::SINGLE, "A | 2 | SJ BJ"},
    {"fourNeverSplit", "5 5 5 5 6 6", "3", T::SINGLE, "6 | 5 5 5 5"},
    {"nothingAboveATwo", "3 4 5 2", "2", T::SINGLE, ""},
    {"pair", kHand1, "3 3", T::PAIR, "5 5 | 9 9 | 6 6 | 7 7 7 7 | SJ BJ"},
    {"pairFromRuns", kHand2, "3 3", T::PAIR, "2 2 | 6 6 | 7 7 | 8 8 | 4 4"},
    {"pairTheStraightBroke", "5 5 5 9 9 K K 3 4 6 7 8", "4 4", T::PAIR, "5 5 | K K | 9 9"},
    {"straight", kHand1, "3 4 5 6 7", T::CONTINUOUS_SINGLE,
     "4 5 6 7 8 | 5 6 7 8 9 | 6 7 8 9 10 | 7 8 9 10 J | 7 7 7 7 | SJ BJ"},
    {"longStraight", "3 4 5 6 7 8 9 10 J Q K A 2", "3 4 5 6 7 8", T::CONTINUOUS_SINGLE,
     "4 5 6 7 8 9 | 5 6 7 8 9 10 | 6 7 8 9 10 J | 7 8 9 10 J Q | 8 9 10 J Q K | 9 10 J Q K A"},
    {"pairRun", "4 4 4 5 5 5 6 6 6 7", "3 3 4 4 5 5", T::CONTINUOUS_PAIR, "4 4 5 5 6 6"},
    {"three", "5 5 5 5 6 6 6", "3 3 3", T::THREE, "6 6 6 | 5 5 5 5"},
    {"threeOne", kHand1, "3 3 3 4", T::THREE_ONE,
     "3 6 6 6 | 4 6 6 6 | 6 6 6 8 | 6 6 6 10 | 6 6 6 J | 6 6 6 SJ | 6 6 6 BJ | 7 7 7 7 | SJ BJ"},
    {"threeTwo", "3 3 5 5 5 6 6 6 9 9", "3 3 3 4 4", T::THREE_TWO,
     "3 3 5 5 5 | 5 5 5 9 9 | 5 5 5 6 6 | 3 3 6 6 6 | 6 6 6 9 9 | 5 5 6 6 6"},
    {"threeWithWingButOnlyAFour", "5 5 5 9 9 9 9", "3 3 3 4 4", T::THREE_TWO, "9 9 9 9"},
    {"aircraft", "4 4 4 4 5 5 5 5 6 6 6 K K K A A A", "3 3 3 4 4 4", T::AIRCRAFT,
     "4 4 4 5 5 5 | 5 5 5 6 6 6 | K K K A A A | 4 4 4 4 | 5 5 5 5"},
    {"aircraftOne", "5 5 5 6 6 6 9 9 Q", "3 3 3 4 4 4 5 6", T::AIRCRAFT_ONE, "5 5 5 6 6 6 9 Q"},
    {"aircraftTwo", "5 5 5 6 6 6 7 7 7 9 9 J J J Q Q", "3 3 3 4 4 4 5 5 6 6", T::AIRCRAFT_TWO,
     "5 5 5 6 6 6 9 9 Q Q | 6 6 6 7 7 7 9 9 Q Q"},
    {"aircraftTwoWithoutWings", "4 4 4 5 5 5 9 9 9 9", "3 3 3 4 4 4 5 5 6 6", T::AIRCRAFT_TWO, "9 9 9 9"},
    {"fourOneAnsweredByEveryFour", "3 3 3 3 6 6 6 6 7 8 9 9", "4 4 4 4 5 9", T::FOUR_ONE, "3 3 3 3 | 6 6 6 6"},
    {"fourTwoAnsweredByEveryFour", "3 3 3 3 6 6 6 6 7 7 8 8", "4 4 4 4 5 5 9 9", T::FOUR_TWO, "3 3 3 3 | 6 6 6 6"},
    {"higherFoursAndRocket", "3 3 3 3 6 6 6 6 SJ BJ", "5 5 5 5", T::BOMB, "6 6 6 6 | SJ BJ"},
    // Below, the list differs from a plain concatenation of the searches: a proposal the table
    // would refuse is left out.
    {"nothingBeatsTheRocket", "3 3 3 3 SJ BJ", "SJ BJ", T::BOMB, ""},
    {"wingsThatSpoilTheRun", "3 3 3 7 7 7 8 8 8 9 9 9", "4 4 4 5 5 5 6 6 6 J Q K", T::AIRCRAFT_ONE, ""},
    {"tableNotOfItsType", "4 4 6 6 6 6", "3 3", T::SINGLE, "6 6 6 6"},
    {"tableNotOfItsAircraftReading", "4 4 4 5 5 5 9 9 9 9", "3 3 3 4 4 4", T::AIRCRAFT_ONE, ""},
    {"invalidTable", "3 3 3 3 SJ BJ", "3 4", T::UNKNOWN_TYPE, ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, FindGreater, ::testing::ValuesIn(kFindGreaterCases),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// The list starts with a set in it, so the check shows that a null table empties the list and does
// not merely leave it alone.
TEST(FindGreater, ANullTableGivesNothing) {
    List out{set("3")};
    hand(kHand1).findGreaterThanPoker(nullptr, out, T::SINGLE);
    EXPECT_TRUE(out.empty());
}

// Only 4 5 6 7 8 can beat the table here. The 4 and the 8 are each held in two colours, and the
// proposal must take h4 rather than c4, though c4 is written first, and h8 rather than s8.
TEST(FindGreater, TakesTheLowestColours) {
    List out;
    const LandlordPokerSet table = set("3 4 5 6 7");
    hand("c4 h4 s5 c6 d7 h8 s8").findGreaterThanPoker(&table, out, T::CONTINUOUS_SINGLE);
    // ASSERT, because the next line reads out[0], which does not exist in an empty list.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(colourText(out[0]), "h4 s5 c6 d7 h8");
}

// The searches one by one, as they list before the dispatcher filters.
struct NamedSearch {
    const char* name;
    // A member pointer, so that one test body can call any of the searches. These take no played
    // type, unlike the dispatcher.
    void (HandPoker::*search)(const LandlordPokerSet*, List&) const;
    // Its own name stays empty, because the test is named after the outer `name`.
    SearchCase c;
};

class SameType : public ::testing::TestWithParam<NamedSearch> {};

TEST_P(SameType, ListsInItsOwnOrder) {
    const NamedSearch& s = GetParam();
    EXPECT_EQ(run([&](const HandPoker& h, const LandlordPokerSet* t, List& out) { (h.*s.search)(t, out); }, s.c),
              s.c.proposals);
}

// Nothing is filtered here and no bombs are appended, so a list can hold sets that the dispatcher
// drops, such as the rocket against the rocket. Runs and wings compete for cards. In 4 4 4 5 5 5 6
// 6 6 6 the run 4-5 leaves only four 6s, which give no single wing, so that start is dropped. The
// run 5-6 leaves one 6 and three 4s, enough for two wings, and gives 4 5 5 5 6 6 6 6. In 4 4 4 4 5
// 5 5 9 the fourth 4 serves as a wing beside the 9.
const NamedSearch kSameTypeCases[] = {
    {"straightLowestColours",
     &HandPoker::findGreaterThanContinuousSingle,
     {"", "4 4 5 6 7 8 8", "3 4 5 6 7", T::CONTINUOUS_SINGLE, "4 5 6 7 8"}},
    {"tripleNotFromAFour", &HandPoker::findGreaterThanThree, {"", "5 5 5 5 6 6 6", "3 3 3", T::THREE, "6 6 6"}},
    {"singleWingsFromPairsAndTriples",
     &HandPoker::findGreaterThanThreeOne,
     {"", "5 5 5 6 6 6 9 9", "3 3 3 4", T::THREE_ONE, "5 5 5 9 | 5 5 5 6 | 6 6 6 9 | 5 6 6 6"}},
    {"noWingFromAFour", &HandPoker::findGreaterThanThreeOne, {"", "5 5 5 9 9 9 9", "3 3 3 4", T::THREE_ONE, ""}},
    {"noPairWingFromAFour", &HandPoker::findGreaterThanThreeTwo, {"", "5 5 5 9 9 9 9", "3 3 3 4 4", T::THREE_TWO, ""}},
    {"secondWingTakesTheOtherCardOfAPair",
     &HandPoker::findGreaterThanAircraftOne,
     {"", "5 5 5 6 6 6 9 9", "3 3 3 4 4 4 5 6", T::AIRCRAFT_ONE, "5 5 5 6 6 6 9 9"}},
    {"wingFromTheFourTheRunUses",
     &HandPoker::findGreaterThanAircraftOne,
     {"", "4 4 4 4 5 5 5 9", "3 3 3 4 4 4 5 6", T::AIRCRAFT_ONE, "4 4 4 4 5 5 5 9"}},
    {"startWithoutWingsIsDropped",
     &HandPoker::findGreaterThanAircraftOne,
     {"", "4 4 4 5 5 5 6 6 6 6", "3 3 3 4 4 4 5 6", T::AIRCRAFT_ONE, "4 5 5 5 6 6 6 6"}},
    {"wingsThatSpoilTheRun",
     &HandPoker::findGreaterThanAircraftOne,
     {"", "3 3 3 7 7 7 8 8 8 9 9 9", "4 4 4 5 5 5 6 6 6 J Q K", T::AIRCRAFT_ONE, "3 3 3 7 7 7 8 8 8 9 9 9"}},
    {"noPairWingsFromAFour",
     &HandPoker::findGreaterThanAircraftTwo,
     {"", "4 4 4 5 5 5 9 9 9 9", "3 3 3 4 4 4 5 5 6 6", T::AIRCRAFT_TWO, ""}},
    {"fourWithTwoSingles",
     &HandPoker::findGreaterThanFourOne,
     {"", "3 3 3 3 6 6 6 6 7 8 9 9", "4 4 4 4 5 9", T::FOUR_ONE, "6 6 6 6 7 8"}},
    {"fourWithTwoPairs",
     &HandPoker::findGreaterThanFourTwo,
     {"", "3 3 3 3 6 6 6 6 7 7 8 8 9 9 9", "4 4 4 4 5 5 9 9", T::FOUR_TWO, "6 6 6 6 7 7 8 8"}},
    {"rocketAgainstTheRocket", &HandPoker::findGreaterThanBomb, {"", "3 3 3 3 SJ BJ", "SJ BJ", T::BOMB, "SJ BJ"}},
    {"everyFourAgainstAPlainSet",
     &HandPoker::findGreaterThanBomb,
     {"", "3 3 3 3 6 6 6 6 SJ", "9", T::SINGLE, "3 3 3 3 | 6 6 6 6"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, SameType, ::testing::ValuesIn(kSameTypeCases),
                         [](const ::testing::TestParamInfo<NamedSearch>& info) {
                             return std::string(info.param.name);
                         });

// A hand and the sets proposed when there is no table set to beat. `leads` is written like the
// proposals of a search, with " | " between the sets.
struct LeadCase {
    const char* name;
    const char* hand;
    const char* leads;
};

class Leads : public ::testing::TestWithParam<LeadCase> {};

// As in run(), the list starts with a stale set, and the hand is parsed again at the end to show
// that it did not change.
TEST_P(Leads, ListsTheLowestSetsFirstThenBombs) {
    const HandPoker h = hand(GetParam().hand);
    List out{set("3")};
    h.oneOutPokerHint(out);
    EXPECT_EQ(listText(out), GetParam().leads);
    EXPECT_EQ(text(h), text(hand(GetParam().hand)));
}

// Sets are ordered by key, not by the lowest card shown: 5 K K K stands after Q Q because its
// triple is K. Bombs come last whatever their rank, so 4 4 4 4 follows 6 6 6 7 7 7. Lending a wing
// does not use it up: in the first row 5 is a wing of three sets and is also listed alone. If
// wings run short, the triples are listed bare: 6 6 6 7 7 7 needs two pairs, but only 3 3 is
// spare, as the four 4s are not split for it.
const LeadCase kLeadCases[] = {
    {"wingsAreNotUsedUp", "3 3 3 4 4 4 5 6 9 9 J Q Q K K K 2 2 2 BJ",
     "3 3 3 4 4 4 5 6 | 5 | 6 | 9 9 | J | Q Q | 5 K K K | 5 2 2 2 | BJ"},
    {"earlierGroupWinsEqualRanks", "3 4 5 6 7 3 3", "3 4 5 6 7 | 3 3"},
    {"tooFewWingPairs", "6 6 6 7 7 7 3 3 4 4 4 4 SJ BJ", "3 3 | 6 6 6 7 7 7 | 4 4 4 4 | SJ BJ"},
    {"nothingLeftForWings", "3 3 3 4 4 4 5 5 5 6 6 6 7 8 9 10 J 2 2 2", "3 3 3 4 4 4 5 5 5 6 6 6 | 7 8 9 10 J | 2 2 2"},
    {"oneSingleServesEveryTriple", "5 5 5 9 9 9 K", "5 5 5 K | 9 9 9 K | K"},
    {"pairAsTheTriplesWing", "5 5 5 8 8", "5 5 5 8 8 | 8 8"},
    {"onlyBombs", "7 7 7 7 SJ BJ", "7 7 7 7 | SJ BJ"},
    {"empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, Leads, ::testing::ValuesIn(kLeadCases),
                         [](const ::testing::TestParamInfo<LeadCase>& info) { return std::string(info.param.name); });

// Wing pickers over "3 3 5 5 5 6 6 6 6 9".
class WingPickers : public ::testing::Test {
protected:
    // The tests below name cards by position: 0-1 are the 3s, 2-4 the 5s, 5-8 the 6s and 9 is the
    // 9. A change to this text shifts every index they use.
    const HandPoker cards = hand("3 3 5 5 5 6 6 6 6 9");
    // Returns the address of the card inside `cards`. The pickers tell used cards by address, so a
    // pointer to an equal card elsewhere would not mark this one as used.
    const poker* card(size_t i) const { return &cards[i]; }

    // Shows the picked cards by count only, for checks where it does not matter which copy was
    // taken. The others compare the pointers themselves.
    std::string refsText(const HandPoker::PokerRefs& refs) const {
        LandlordPokerSet s;
        for (const poker* p : refs) s.addPoker(*p);
        return text(s);
    }
};

// A used card takes one off its count, while an excluded count answers 0 however many cards are
// held. A count missing from the hand answers 0 as well.
TEST_F(WingPickers, CountFreeCards) {
    EXPECT_EQ(HandPoker::getCountNumber(poker::COUNT_5, cards, {}, {}), 3);
    EXPECT_EQ(HandPoker::getCountNumber(poker::COUNT_5, cards, {card(2)}, {}), 2);
    EXPECT_EQ(HandPoker::getCountNumber(poker::COUNT_5, cards, {}, {poker::COUNT_5}), 0);
    EXPECT_EQ(HandPoker::getCountNumber(poker::COUNT_K, cards, {}, {}), 0);
}

// The answer is 1 only if the full number was found. `out` is reused on purpose: it holds two
// cards after the first call and three after the second, not five, so each call starts by emptying
// it.
TEST_F(WingPickers, FindCountCollectsFreeCardsInOrder) {
    HandPoker::PokerRefs out;
    EXPECT_EQ(HandPoker::findCount(2, poker::COUNT_6, cards, {card(5)}, {}, out), 1);
    EXPECT_EQ(out, (HandPoker::PokerRefs{card(6), card(7)}));
    EXPECT_EQ(HandPoker::findCount(4, poker::COUNT_6, cards, {card(5)}, {}, out), 0);
    // With card 5 used, three 6s are free where four were asked for. They stay in `out` although
    // the call answered 0, so a caller must go by the answer and not by what the list holds.
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(HandPoker::findCount(1, poker::COUNT_6, cards, {}, {poker::COUNT_6}, out), 0);
    EXPECT_TRUE(out.empty());
}

// The groups are tried in turn, and a later one is used only if the earlier one gave nothing. With
// the 9 free, neither the 3s nor the 5s are offered.
TEST_F(WingPickers, SinglesPreferCardsAloneOfTheirCount) {
    HandPoker::PokerRefs out;
    HandPoker::findSingle(cards, {}, {}, out);
    EXPECT_EQ(refsText(out), "9");
    // Without a lone card: the first of each count with two free, then of each with three.
    HandPoker::findSingle(cards, {card(9)}, {}, out);
    EXPECT_EQ(out, (HandPoker::PokerRefs{card(0), card(2)}));
    // Used cards are told apart by reference: the second 3 is still free.
    HandPoker::findSingle(cards, {card(0), card(9)}, {}, out);
    // One 3 is used, so the other now stands alone and counts as a lone card. That is enough to
    // keep the 5s out of the answer.
    EXPECT_EQ(out, (HandPoker::PokerRefs{card(1)}));
    HandPoker::findSingle(cards, {card(9)}, {poker::COUNT_3, poker::COUNT_5}, out);
    EXPECT_TRUE(out.empty()) << "four free sixes give no single wing";
}

// Unlike the singles, the two groups are listed together: the 3s with two free, then the 5s with
// three. A count gives one pair at most, made of its first two free cards.
TEST_F(WingPickers, PairsComeFromCountsWithTwoThenThreeFree) {
    HandPoker::PokerPairRefs out;
    HandPoker::findPair(cards, {}, {}, out);
    EXPECT_EQ(out, (HandPoker::PokerPairRefs{{card(0), card(1)}, {card(2), card(3)}}));
    HandPoker::findPair(cards, {card(5)}, {poker::COUNT_3}, out);
    // Using one 6 leaves three free, so the 6s now give a pair, cards 6 and 7. While all four were
    // free they gave none.
    EXPECT_EQ(out, (HandPoker::PokerPairRefs{{card(2), card(3)}, {card(6), card(7)}}));
    HandPoker::findPair(cards, {}, {poker::COUNT_3, poker::COUNT_5}, out);
    EXPECT_TRUE(out.empty()) << "four free sixes give no wing pair";
}

// The 9 is held twice, so begin() + 1 tells the first match from the last. A count that is not
// there gives end(), as with std::find.
TEST(QpkFind, FindsTheFirstPositionOfACount) {
    const HandPoker::CountList counts{poker::COUNT_3, poker::COUNT_9, poker::COUNT_9};
    EXPECT_EQ(qpk::find(counts.begin(), counts.end(), poker::COUNT_9), counts.begin() + 1);
    EXPECT_EQ(qpk::find(counts.begin(), counts.end(), poker::COUNT_K), counts.end());
}

}  // namespace
