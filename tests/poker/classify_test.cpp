// Hand types: classification with its cache and aircraft hints, key counts, comparison.
#include <gtest/gtest.h>

#include "PokerText.h"

using namespace pokertest;
using T = LandlordPokerSet;

namespace {

// One row of the classification table. `cards` is read under `hint`, `type` is the answer expected
// from that reading, and `name` becomes part of the test's name, so it must be unique among the
// rows and hold only letters, digits or underscores.
struct ClassifyCase {
    const char* name;
    const char* cards;
    T::TYPE hint;
    T::TYPE type;
    const char* key;  // the key count read as `type`; "" for none
};

class Classify : public ::testing::TestWithParam<ClassifyCase> {};

// Checks the reading and then its key on the same set. The key is asked for under the expected
// type, not the returned one, and both checks are EXPECTs, so a wrong type still lets the key be
// checked and reported.
TEST_P(Classify, ReadsTheSetAsItsType) {
    const ClassifyCase& c = GetParam();
    const LandlordPokerSet s = set(c.cards);  // a fresh set: nothing cached
    EXPECT_EQ(s.getType(c.hint), c.type);
    const poker::COUNT key = s.getKeyCount(c.type);
    // NO_COUNT is turned into an empty string before countText is reached, so a row writes "" for
    // a set that has no key under its type.
    EXPECT_EQ(key == poker::NO_COUNT ? std::string() : countText(key), c.key);
}

// The hint matters most for twelve cards such as 3 3 3 4 4 4 5 5 5 6 6 6. Without a hint they are
// four triples in a run, keyed at 3. As triples with single wings they are three triples and three
// wings: 4-5-6 is the run, the 3s are the wings, and the key is 4. With pair wings each triple
// needs five cards, and twelve is no multiple of five, so the answer is MISMATCH_TYPE. A set that
// no type fits answers ERROR_TYPE without a hint, but MISMATCH_TYPE under an aircraft hint.
const ClassifyCase kClassifyCases[] = {
    {"empty", "", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"emptyUnderHint", "", T::AIRCRAFT_ONE, T::MISMATCH_TYPE, ""},
    {"single", "3", T::UNKNOWN_TYPE, T::SINGLE, "3"},
    {"singleUnderHint", "3", T::AIRCRAFT_ONE, T::SINGLE, "3"},
    {"pair", "K K", T::UNKNOWN_TYPE, T::PAIR, "K"},
    {"rocket", "SJ BJ", T::UNKNOWN_TYPE, T::BOMB, "SJ"},
    {"twoAndJoker", "2 SJ", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"twoCounts", "3 4", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"twoCountsUnderHint", "3 4", T::AIRCRAFT_ONE, T::MISMATCH_TYPE, ""},
    {"three", "7 7 7", T::UNKNOWN_TYPE, T::THREE, "7"},
    {"four", "3 3 3 3", T::UNKNOWN_TYPE, T::BOMB, "3"},
    {"threeOneLowTriple", "3 3 3 4", T::UNKNOWN_TYPE, T::THREE_ONE, "3"},
    {"threeOneHighTriple", "3 4 4 4", T::UNKNOWN_TYPE, T::THREE_ONE, "4"},
    {"threeOneJokerWing", "2 2 2 SJ", T::UNKNOWN_TYPE, T::THREE_ONE, "2"},
    {"twoPairs", "3 3 4 4", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"straight", "3 4 5 6 7", T::UNKNOWN_TYPE, T::CONTINUOUS_SINGLE, "3"},
    {"straightToAce", "10 J Q K A", T::UNKNOWN_TYPE, T::CONTINUOUS_SINGLE, "10"},
    {"straightThroughTwo", "J Q K A 2", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"longestStraight", "3 4 5 6 7 8 9 10 J Q K A", T::UNKNOWN_TYPE, T::CONTINUOUS_SINGLE, "3"},
    {"straightWithGap", "3 4 5 6 8", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"pairRun", "3 3 4 4 5 5", T::UNKNOWN_TYPE, T::CONTINUOUS_PAIR, "3"},
    {"pairRunToAce", "Q Q K K A A", T::UNKNOWN_TYPE, T::CONTINUOUS_PAIR, "Q"},
    {"pairRunThroughTwo", "K K A A 2 2", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"pairRunUnderHint", "3 3 4 4 5 5 6 6", T::AIRCRAFT_ONE, T::CONTINUOUS_PAIR, "3"},
    {"fourOneFourFirst", "3 3 3 3 4 4", T::UNKNOWN_TYPE, T::FOUR_ONE, "3"},
    {"fourOneFourLast", "3 3 4 4 4 4", T::UNKNOWN_TYPE, T::FOUR_ONE, "4"},
    {"fourOneFourInside", "3 4 4 4 4 5", T::UNKNOWN_TYPE, T::FOUR_ONE, "4"},
    {"fourWithRocket", "3 3 3 3 SJ BJ", T::UNKNOWN_TYPE, T::FOUR_ONE, "3"},
    {"threeTwoLowTriple", "3 3 3 4 4", T::UNKNOWN_TYPE, T::THREE_TWO, "3"},
    {"threeTwoHighTriple", "3 3 4 4 4", T::UNKNOWN_TYPE, T::THREE_TWO, "4"},
    {"fourAndOne", "3 3 3 3 4", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"fourTwoFourFirst", "3 3 3 3 4 4 5 5", T::UNKNOWN_TYPE, T::FOUR_TWO, "3"},
    {"fourTwoFourInside", "3 3 4 4 4 4 5 5", T::UNKNOWN_TYPE, T::FOUR_TWO, "4"},
    {"fourTwoFourLast", "3 3 4 4 5 5 5 5", T::UNKNOWN_TYPE, T::FOUR_TWO, "5"},
    {"twoFoursReadAsAircraft", "3 3 3 3 4 4 4 4", T::UNKNOWN_TYPE, T::AIRCRAFT_ONE, "3"},
    {"aircraft", "3 3 3 4 4 4", T::UNKNOWN_TYPE, T::AIRCRAFT, "3"},
    {"aircraftToAce", "K K K A A A", T::UNKNOWN_TYPE, T::AIRCRAFT, "K"},
    {"aircraftThroughTwo", "A A A 2 2 2", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"aircraftWithGap", "3 3 3 5 5 5", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"aircraftUnderSingleWingHint", "3 3 3 4 4 4", T::AIRCRAFT_ONE, T::MISMATCH_TYPE, ""},
    {"aircraftOne", "3 3 3 4 4 4 5 6", T::UNKNOWN_TYPE, T::AIRCRAFT_ONE, "3"},
    {"aircraftOnePairAsWings", "3 3 3 4 4 4 5 5", T::UNKNOWN_TYPE, T::AIRCRAFT_ONE, "3"},
    {"aircraftOneFourAsTriple", "3 3 3 3 4 4 4 5", T::UNKNOWN_TYPE, T::AIRCRAFT_ONE, "3"},
    {"aircraftOneWingFromTheFour", "4 4 4 4 5 5 5 9", T::UNKNOWN_TYPE, T::AIRCRAFT_ONE, "4"},
    {"aircraftOneWithHigherWings", "5 5 5 6 6 6 7 8", T::UNKNOWN_TYPE, T::AIRCRAFT_ONE, "5"},
    {"loneLowTripleSpoilsRun", "3 3 3 7 7 7 8 8 8 9 9 9", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    {"fourTriples", "3 3 3 4 4 4 5 5 5 6 6 6", T::UNKNOWN_TYPE, T::AIRCRAFT, "3"},
    {"fourTriplesAsSingleWings", "3 3 3 4 4 4 5 5 5 6 6 6", T::AIRCRAFT_ONE, T::AIRCRAFT_ONE, "4"},
    {"fourTriplesAsPairWings", "3 3 3 4 4 4 5 5 5 6 6 6", T::AIRCRAFT_TWO, T::MISMATCH_TYPE, ""},
    {"aircraftTwo", "3 3 3 4 4 4 5 5 6 6", T::UNKNOWN_TYPE, T::AIRCRAFT_TWO, "3"},
    {"aircraftTwoFourAsTwoPairs", "7 7 7 8 8 8 10 10 10 10", T::UNKNOWN_TYPE, T::AIRCRAFT_TWO, "7"},
    {"aircraftTwoLowWings", "6 6 6 7 7 7 3 3 4 4", T::UNKNOWN_TYPE, T::AIRCRAFT_TWO, "6"},
    {"aircraftTwoThreeTriples", "5 5 5 6 6 6 7 7 7 3 3 9 9 J J", T::UNKNOWN_TYPE, T::AIRCRAFT_TWO, "5"},
    {"aircraftTwoOddWing", "3 3 3 4 4 4 5 5 6 7", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
    // "No card" (a malformed card text) never stands in a run.
    {"fiveNoCardsAreNoStraight", "0 0 0 0 0", T::UNKNOWN_TYPE, T::THREE_TWO, ""},
    {"nineNoCardsAreNoAircraft", "0 0 0 0 0 0 0 0 0", T::UNKNOWN_TYPE, T::ERROR_TYPE, ""},
};

// The row name replaces gtest's running number, so a failure reads
// Rows/Classify.ReadsTheSetAsItsType/pairRun and one row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Rows, Classify, ::testing::ValuesIn(kClassifyCases),
                         [](const ::testing::TestParamInfo<ClassifyCase>& info) {
                             return std::string(info.param.name);
                         });

// The cached type answers a call without a hint, but an aircraft hint that differs from it forces
// a new reading, which then replaces the cache. The order of the calls is the test: each
// expectation depends on what the one before left cached.
TEST(TypeCache, AnAircraftHintRereadsACachedSet) {
    const LandlordPokerSet s = set("3 3 3 4 4 4 5 5 5 6 6 6");
    EXPECT_EQ(s.getType(), T::AIRCRAFT);
    EXPECT_EQ(s.getType(T::AIRCRAFT_ONE), T::AIRCRAFT_ONE);
    EXPECT_EQ(s.getType(), T::AIRCRAFT_ONE);  // cached
    // Twelve cards cannot be triples with pair wings. The next call shows that this failed reading
    // also pushed out the cached AIRCRAFT_ONE, since the plain reading comes back.
    EXPECT_EQ(s.getType(T::AIRCRAFT_TWO), T::MISMATCH_TYPE);
    EXPECT_EQ(s.getType(), T::AIRCRAFT);  // a mismatch is never answered from the cache
}

// A fresh "3 4" under this hint answers MISMATCH_TYPE, as the next test shows. Here the plain
// reading comes first and its ERROR_TYPE stays, so the answer to a hint can depend on earlier
// calls.
TEST(TypeCache, ACachedErrorWinsOverALaterHint) {
    const LandlordPokerSet s = set("3 4");
    EXPECT_EQ(s.getType(), T::ERROR_TYPE);
    EXPECT_EQ(s.getType(T::AIRCRAFT_ONE), T::ERROR_TYPE);
}

TEST(TypeCache, AMismatchIsReadAgainWithoutTheHint) {
    const LandlordPokerSet s = set("3 4");
    EXPECT_EQ(s.getType(T::AIRCRAFT_ONE), T::MISMATCH_TYPE);
    EXPECT_EQ(s.getType(), T::ERROR_TYPE);
}

// Only the aircraft readings can yield MISMATCH_TYPE. ERROR_TYPE for "3 4" therefore shows that
// the hint was dropped, even for numbers outside the listed types. Every line builds a new set, so
// no cached answer can stand in for the reading.
TEST(TypeCache, HintsOtherThanTheAircraftReadingsCountAsNone) {
    EXPECT_EQ(set("3 4").getType(T::PAIR), T::ERROR_TYPE);
    EXPECT_EQ(set("3 4").getType(99), T::ERROR_TYPE);
    EXPECT_EQ(set("3 4").getType(-1), T::ERROR_TYPE);
    EXPECT_EQ(set("3 3 3 4 4 4 5 5 5 6 6 6").getType(T::SINGLE), T::AIRCRAFT);
}

// Runs through the calls that change a set: adding and removing one card, adding and removing a
// whole set, and clearing. Each change moves the set to a different type, so a stale cache would
// show at once. The getType call after each step also fills the cache that the next step has to
// drop.
TEST(TypeCache, EveryChangeOfTheCardsDropsTheCache) {
    LandlordPokerSet s = set("3 3");
    EXPECT_EQ(s.getType(), T::PAIR);
    s.addPoker(poker{poker::HEI, poker::COUNT_3});
    EXPECT_EQ(s.getType(), T::THREE);
    s.removePoker(poker{poker::HEI, poker::COUNT_3});
    EXPECT_EQ(s.getType(), T::PAIR);
    const LandlordPokerSet more = set("4 4");
    s.addPokerSet(&more);
    // 3 3 4 4 is two pairs, too short for a run of pairs, so no type fits until the 4s are taken
    // out again.
    EXPECT_EQ(s.getType(), T::ERROR_TYPE);
    s.removePokerSet(&more);
    EXPECT_EQ(s.getType(), T::PAIR);
    s.clear();
    EXPECT_EQ(s.getType(), T::ERROR_TYPE);
}

// The type is cached under a hint on purpose. A copy that lost the cache would read the cards
// afresh and answer AIRCRAFT, so AIRCRAFT_ONE can only come from the copied cache.
TEST(TypeCache, ACopyKeepsTheCachedType) {
    const LandlordPokerSet s = set("3 3 3 4 4 4 5 5 5 6 6 6");
    // ASSERT, because without this cached reading the check on the copy would prove nothing.
    ASSERT_EQ(s.getType(T::AIRCRAFT_ONE), T::AIRCRAFT_ONE);
    const LandlordPokerSet copy = s;
    EXPECT_EQ(copy.getType(), T::AIRCRAFT_ONE);
}

// Packs the three aircraft tests into one number, so a single comparison covers them all: hundreds
// for triples alone, tens for single wings, units for pair wings. 110 means that the first two
// hold and the third does not. The digits stay apart only while each test answers 0 or 1.
int aircraftTests(const char* cards) {
    PokerCountSequence counts;
    set(cards).getAllPokerCount(counts);
    return LandlordPokerSet::isAircraft(counts) * 100 + LandlordPokerSet::isAircraftOne(counts) * 10 +
           LandlordPokerSet::isAircraftTwo(counts);
}

// The number of cards limits the readings: three per triple without wings, four with single wings,
// five with pair wings. Four triples are twelve cards and fit the first two, hence 110. Seven
// cards, as in 3 3 3 4 4 4 4, fit none of them, hence 0.
TEST(AircraftTests, ReadCountSequences) {
    EXPECT_EQ(aircraftTests("3 3 3 4 4 4"), 100);
    EXPECT_EQ(aircraftTests("3 3 3 4 4 4 5 5 5 6 6 6"), 110);
    EXPECT_EQ(aircraftTests("3 3 3 3 4 4 4 5"), 10);
    EXPECT_EQ(aircraftTests("3 3 3 4 4 4 5 5 6 6"), 1);
    EXPECT_EQ(aircraftTests("3 3 3 4 4 4 4"), 0);
    EXPECT_EQ(aircraftTests(""), 0);
    // Five triples looking for runs of three: the starts near the end have too few followers.
    EXPECT_EQ(aircraftTests("3 3 3 4 4 4 5 5 5 6 6 6 7 7 7"), 100);
    // Fifteen cards again, but no two of the triples are neighbours, so neither a run of five nor
    // a run of three with pair wings exists.
    EXPECT_EQ(aircraftTests("3 3 3 5 5 5 7 7 7 9 9 9 J J J"), 0);
}

// The key getters are called directly, with no getType before them, so they must cope with an
// empty set, too few cards or the wrong shape by themselves and answer NO_COUNT. Callers can
// therefore ask first and test the answer.
TEST(KeyCounts, AnswerNoCountForASetThatDoesNotFit) {
    EXPECT_EQ(LandlordPokerSet().getSingleCount(), poker::NO_COUNT);
    EXPECT_EQ(set("3").getThreeOneCount(), poker::NO_COUNT);
    EXPECT_EQ(set("3 3").getThreeTwoCount(), poker::NO_COUNT);
    EXPECT_EQ(set("3 3 3 3 4").getFourTwoCount(), poker::NO_COUNT);
    EXPECT_EQ(set("3 3 3 4").getAircraftOneCount(), poker::NO_COUNT);
    EXPECT_EQ(set("3 3 3").getBombCount(), poker::NO_COUNT);
    // Eight cards are the right number for two triples with two single wings, so here the size
    // alone cannot turn the set down.
    EXPECT_EQ(set("3 4 5 6 7 8 9 10").getAircraftOneCount(), poker::NO_COUNT);  // no run at all
    // The counterpart that does fit: ten cards, the run 3-4 with the pairs 5 and 6, keyed at the
    // lowest triple.
    EXPECT_EQ(set("3 3 3 4 4 4 5 5 6 6").getAircraftTwoCount(), poker::COUNT_3);
}

// One comparison, seen from the candidate. `hint` says how the table set is to be read. `result`
// is an int because there are four outcomes: GREATER, NOT_GREATER, NOT_COMPARABLE and INVALID_SET.
struct CompareCase {
    const char* name;
    const char* candidate;
    const char* table;
    T::TYPE hint;
    int result;
};

class Compare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(Compare, TellsWhetherTheCandidateBeatsTheTable) {
    const CompareCase& c = GetParam();
    const LandlordPokerSet candidate = set(c.candidate);
    const LandlordPokerSet table = set(c.table);
    EXPECT_EQ(candidate.isGreaterThan(&table, c.hint), c.result);
}

// Sets of one type and length are decided by their keys, not by their wings: 3 5 5 5 beats 3 3 3 4
// because 5 is above 3. An equal key does not beat. A four beats other types whatever its rank,
// and a four with two pairs is no bomb, so 3 3 3 3 beats 4 4 4 4 5 5 6 6. Valid sets of different
// types or run lengths are NOT_COMPARABLE unless a bomb is involved. A candidate that cannot be
// read as the table's aircraft type is INVALID_SET.
const CompareCase kCompareCases[] = {
    {"rocketBeatsFourTwos", "SJ BJ", "2 2 2 2", T::UNKNOWN_TYPE, T::GREATER},
    {"fourTwosLoseToRocket", "2 2 2 2", "SJ BJ", T::UNKNOWN_TYPE, T::NOT_GREATER},
    {"rocketAgainstRocket", "SJ BJ", "SJ BJ", T::UNKNOWN_TYPE, T::NOT_GREATER},
    {"higherFour", "4 4 4 4", "3 3 3 3", T::UNKNOWN_TYPE, T::GREATER},
    {"lowerFour", "3 3 3 3", "4 4 4 4", T::UNKNOWN_TYPE, T::NOT_GREATER},
    {"fourBeatsSingle", "3 3 3 3", "K", T::UNKNOWN_TYPE, T::GREATER},
    {"singleAgainstFour", "K", "3 3 3 3", T::UNKNOWN_TYPE, T::NOT_GREATER},
    {"fourBeatsFourWithTwoPairs", "3 3 3 3", "4 4 4 4 5 5 6 6", T::UNKNOWN_TYPE, T::GREATER},
    {"straightsOfOtherLengths", "4 5 6 7 8", "3 4 5 6 7 8", T::UNKNOWN_TYPE, T::NOT_COMPARABLE},
    {"higherStraight", "4 5 6 7 8", "3 4 5 6 7", T::UNKNOWN_TYPE, T::GREATER},
    {"pairRunsOfOtherLengths", "4 4 5 5 6 6", "3 3 4 4 5 5 6 6", T::UNKNOWN_TYPE, T::NOT_COMPARABLE},
    {"singleAgainstPair", "5", "3 3", T::UNKNOWN_TYPE, T::NOT_COMPARABLE},
    {"threeOneByTriple", "3 3 3 4", "3 4 4 4", T::UNKNOWN_TYPE, T::NOT_GREATER},
    {"threeOneHigher", "3 5 5 5", "3 3 3 4", T::UNKNOWN_TYPE, T::GREATER},
    {"invalidCandidate", "3 4", "5", T::UNKNOWN_TYPE, T::INVALID_SET},
    {"invalidTable", "5", "3 4", T::UNKNOWN_TYPE, T::INVALID_SET},
    {"emptyCandidate", "", "5", T::UNKNOWN_TYPE, T::INVALID_SET},
    {"equalSingles", "6", "6", T::UNKNOWN_TYPE, T::NOT_GREATER},
    {"equalPairs", "7 7", "7 7", T::UNKNOWN_TYPE, T::NOT_GREATER},
    {"twoBeatsAce", "2", "A", T::UNKNOWN_TYPE, T::GREATER},
    {"bigJokerBeatsSmall", "BJ", "SJ", T::UNKNOWN_TYPE, T::GREATER},
    {"aircraftOneByKey", "5 5 5 6 6 6 7 8", "3 3 3 4 4 4 9 9", T::UNKNOWN_TYPE, T::GREATER},
    {"aircraftTwoByKey", "4 4 4 5 5 5 3 3 9 9", "3 3 3 4 4 4 5 5 6 6", T::UNKNOWN_TYPE, T::GREATER},
    {"fourOneByFour", "5 5 5 5 3 4", "4 4 4 4 8 9", T::UNKNOWN_TYPE, T::GREATER},
    {"fourTwoByFour", "3 3 4 4 4 4 5 5", "3 3 3 3 9 9 K K", T::UNKNOWN_TYPE, T::GREATER},
    // The hint decides how the table set reads, and the candidate is read the same way.
    {"ambiguousTableAsAircraft", "4 4 4 5 5 5 6 6 6 8 9 10", "3 3 3 4 4 4 5 5 5 6 6 6", T::UNKNOWN_TYPE,
     T::INVALID_SET},
    {"ambiguousTableWithSingleWings", "4 4 4 5 5 5 6 6 6 8 9 10", "3 3 3 4 4 4 5 5 5 6 6 6", T::AIRCRAFT_ONE,
     T::NOT_GREATER},
    {"candidateReadAsTheTable", "4 4 4 5 5 5 6 6 6 7 7 7", "3 3 3 4 4 4 5 5 5 8 9 10", T::UNKNOWN_TYPE, T::GREATER},
    {"candidateThatCannotReadAsTheTable", "3 3 3 4 4 4", "5 5 5 6 6 6 7 8", T::UNKNOWN_TYPE, T::INVALID_SET},
    {"tableThatCannotReadAsTheHint", "4 4 4 5 5 5", "3 3 3 4 4 4", T::AIRCRAFT_ONE, T::INVALID_SET},
};

INSTANTIATE_TEST_SUITE_P(Rows, Compare, ::testing::ValuesIn(kCompareCases),
                         [](const ::testing::TestParamInfo<CompareCase>& info) {
                             return std::string(info.param.name);
                         });

// A missing table set is answered like an unreadable one, even though the candidate is valid. The
// parameterized suite is registered as Rows/Compare, so this plain test does not clash with it.
TEST(Compare, ANullTableIsInvalid) { EXPECT_EQ(set("5").isGreaterThan(nullptr, T::UNKNOWN_TYPE), T::INVALID_SET); }

}  // namespace
