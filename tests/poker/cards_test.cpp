// Cards, the card order and the card-set operations.
#include <gtest/gtest.h>

#include "PokerText.h"

using namespace pokertest;

// Ranks give an order, not a distance: king and ace are neighbours in a straight but rank 13 and
// 21. Code that looks for the next count should use getPokerNext instead of adding one.
TEST(CountRank, RanksEveryCountOfTheDeck) {
    EXPECT_EQ(countRank(poker::COUNT_3), 3);
    EXPECT_EQ(countRank(poker::COUNT_K), 13);
    EXPECT_EQ(countRank(poker::COUNT_A), 21);
    EXPECT_EQ(countRank(poker::COUNT_2), 22);
    EXPECT_EQ(countRank(poker::SMALL_JOKER), 54);
    EXPECT_EQ(countRank(poker::BIG_JOKER), 55);
    EXPECT_EQ(countRank(poker::NO_COUNT), 20);
}

TEST(CardOrder, IteratesLowestRankFirstWhateverTheInsertionOrder) {
    LandlordPokerSet s(poker{poker::HONG, poker::COUNT_2}, poker{poker::HONG, poker::COUNT_A},
                       poker{poker::HONG, poker::COUNT_3}, poker{poker::NO_COLOR, poker::BIG_JOKER},
                       poker{poker::NO_COLOR, poker::SMALL_JOKER}, poker{poker::HONG, poker::COUNT_K});
    EXPECT_EQ(text(s), "3 K A 2 SJ BJ");
}

// With colour as the tie-break the order is complete, so two sets of the same cards print the same
// colour text however they were filled. The comparisons of held cards depend on that.
TEST(CardOrder, BreaksEqualRanksByColour) {
    HandPoker h = hand("c5 s5 d5 h5");
    EXPECT_EQ(colourText(h), "h5 d5 s5 c5");
}

// Its rank of 20 falls between the king's 13 and the ace's 21.
TEST(CardOrder, NoCountSortsBetweenKingAndAce) { EXPECT_EQ(text(set("A 0 K")), "K 0 A"); }

// Adding never checks for a card already present, while one removal takes all copies of the same
// colour and count. The size can therefore fall by more than one.
TEST(PokerSet, KeepsDuplicatesAndRemovesEveryCopy) {
    LandlordPokerSet s = set("h5 c5");
    s.addPoker(poker{poker::HONG, poker::COUNT_5});
    EXPECT_EQ(colourText(s), "h5 h5 c5");
    s.removePoker(poker{poker::HONG, poker::COUNT_5});
    EXPECT_EQ(colourText(s), "c5");
}

// One card shares only its count with a held card, the other has a count that is not held; a
// removal needs both colour and count to match.
TEST(PokerSet, RemovingACardNotHeldChangesNothing) {
    LandlordPokerSet s = set("h5 c5 7");
    s.removePoker(poker{poker::FANG, poker::COUNT_5});
    s.removePoker(poker{poker::HONG, poker::COUNT_9});
    EXPECT_EQ(colourText(s), "h5 c5 h7");
}

TEST(PokerSet, AddsAndRemovesWholeSets) {
    HandPoker h = hand("3 4 5");
    LandlordPokerSet more = set("d3 SJ");
    h.addPokerSet(&more);
    EXPECT_EQ(colourText(h), "h3 d3 h4 h5 SJ");
    h.removePokerSet(&more);
    EXPECT_EQ(colourText(h), "h3 h4 h5");
    // Source and target are the same object here. Each card must be added exactly once, although
    // the set being read is growing.
    h.addPokerSet(&h);
    EXPECT_EQ(text(h), "3 3 4 4 5 5");
    // The set shrinks while it also supplies the list of cards to remove, and must still end up
    // empty.
    h.removePokerSet(&h);
    EXPECT_TRUE(h.empty());
    h.addPokerSet(nullptr);
    h.removePokerSet(nullptr);
    EXPECT_TRUE(h.empty());
}

TEST(PokerSet, AddsAndRemovesSeveralCardsAtOnce) {
    HandPoker h;
    h.addPokers(poker{poker::HONG, poker::COUNT_7}, poker{poker::FANG, poker::COUNT_7},
                poker{poker::HEI, poker::COUNT_7}, poker{poker::MEI, poker::COUNT_7});
    EXPECT_EQ(h.getCountQuantity(poker::COUNT_7), 4);
    h.removePokers(poker{poker::HONG, poker::COUNT_7}, poker{poker::MEI, poker::COUNT_7});
    EXPECT_EQ(colourText(h), "d7 s7");
}

TEST(PokerSet, CountsCardsOfACount) {
    HandPoker h = hand("7 7 7 8 SJ BJ");
    EXPECT_EQ(h.getCountQuantity(poker::COUNT_7), 3);
    EXPECT_EQ(h.getCountQuantity(poker::COUNT_8), 1);
    EXPECT_EQ(h.getCountQuantity(poker::SMALL_JOKER), 1);
    EXPECT_EQ(h.getCountQuantity(poker::BIG_JOKER), 1);
    EXPECT_EQ(h.getCountQuantity(poker::COUNT_9), 0);
}

// Writes one entry per card, not per distinct count, so 4 3 3 gives 3, 3, 4. The output is
// appended to, so a caller that reuses a sequence has to clear it first.
TEST(PokerSet, ListsItsCountsInRankOrder) {
    PokerCountSequence counts;
    set("4 3 3").getAllPokerCount(counts);
    EXPECT_EQ(std::vector<poker::COUNT>(counts.begin(), counts.end()),
              (std::vector<poker::COUNT>{poker::COUNT_3, poker::COUNT_3, poker::COUNT_4}));
    set("2").getAllPokerCount(counts);  // keeps what it held
    EXPECT_EQ(counts.size(), 4u);
    PokerCountSequence none;
    LandlordPokerSet().getAllPokerCount(none);
    EXPECT_TRUE(none.empty());
}

TEST(PokerSet, GrowsPastTheInlineBufferAndCopiesDeeply) {
    HandPoker deck;
    // The casts rely on the enum values: counts 1 to 13 and colours 1 to 4 give the 52 suited
    // cards, and the two jokers make 54.
    for (int count = 1; count <= 13; ++count)
        for (int color = 1; color <= 4; ++color)
            deck.addPoker(poker{static_cast<poker::FLOWER_COLOR>(color), static_cast<poker::COUNT>(count)});
    // The big joker goes in first, so finding it at index 53 later proves the sorting.
    deck.addPokers(poker{poker::NO_COLOR, poker::BIG_JOKER}, poker{poker::NO_COLOR, poker::SMALL_JOKER});
    ASSERT_EQ(deck.size(), 54u);
    HandPoker copy = deck;
    HandPoker moved = std::move(copy);
    // Changing the original after the copy and the move shows that no storage is shared: it drops
    // to 53 while moved keeps 54.
    deck.removePoker(poker{poker::HONG, poker::COUNT_3});
    EXPECT_EQ(moved.size(), 54u);
    EXPECT_EQ(deck.size(), 53u);
    EXPECT_EQ(text(moved).substr(0, 7), "3 3 3 3");
    EXPECT_EQ(moved[53].count, poker::BIG_JOKER);
    // Assigns to a set that was moved from, which must be usable again as a target.
    copy = moved;
    EXPECT_EQ(copy.size(), 54u);
    copy = hand("3");
    EXPECT_EQ(text(copy), "3");
}

struct StepCase {
    const char* name;
    poker::COUNT count;
    poker::COUNT next;
    poker::COUNT last;
};

class CountSteps : public ::testing::TestWithParam<StepCase> {};

// Next is one step up and last one step down. Both ends give NO_COUNT, which leads only to itself,
// so a loop walking the counts has to stop there. King and ace are one step apart here, and a
// value outside the enum yields NO_COUNT as well.
TEST_P(CountSteps, WalksTheRankOrder) {
    EXPECT_EQ(LandlordPokerSet::getPokerNext(GetParam().count), GetParam().next);
    EXPECT_EQ(LandlordPokerSet::getPokerLast(GetParam().count), GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(Counts, CountSteps,
                         ::testing::Values(StepCase{"three", poker::COUNT_3, poker::COUNT_4, poker::NO_COUNT},
                                           StepCase{"queen", poker::COUNT_Q, poker::COUNT_K, poker::COUNT_J},
                                           StepCase{"king", poker::COUNT_K, poker::COUNT_A, poker::COUNT_Q},
                                           StepCase{"ace", poker::COUNT_A, poker::COUNT_2, poker::COUNT_K},
                                           StepCase{"two", poker::COUNT_2, poker::SMALL_JOKER, poker::COUNT_A},
                                           StepCase{"smallJoker", poker::SMALL_JOKER, poker::BIG_JOKER, poker::COUNT_2},
                                           StepCase{"bigJoker", poker::BIG_JOKER, poker::NO_COUNT, poker::SMALL_JOKER},
                                           StepCase{"noCount", poker::NO_COUNT, poker::NO_COUNT, poker::NO_COUNT},
                                           StepCase{"notACount", static_cast<poker::COUNT>(16), poker::NO_COUNT,
                                                    poker::NO_COUNT}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Sizes must agree too: 3 4 is not equal to 3 4 5 although its cards all match.
TEST(LandlordPokerSet, EqualsByCountsIgnoringColours) {
    EXPECT_TRUE(set("h3 d4") == set("c3 h4"));
    EXPECT_FALSE(set("3 4") == set("3 4 5"));
    EXPECT_FALSE(set("3 4") == set("3 5"));
}

TEST(PokerSet, TakesACardOfItsOwnByValue) {
    HandPoker h = hand("3 4 5 6 7 8 9 10 J Q K A 2 3 4 5 6 7 8 9");
    ASSERT_EQ(h.size(), 20u);
    // Index 19 is the only two, the highest card held, so a count of two afterwards proves that
    // the right card was added.
    h.addPoker(h[19]);  // the set grows past its inline buffer while the argument points into it
    EXPECT_EQ(h.size(), 21u);
    EXPECT_EQ(h.getCountQuantity(poker::COUNT_2), 2);
    // The two threes differ in colour, so only one goes. The argument refers to the slot that the
    // removal itself changes, hence the need for a value taken beforehand.
    h.removePoker(h[0]);
    EXPECT_EQ(h.getCountQuantity(poker::COUNT_3), 1);
    EXPECT_EQ(h.size(), 20u);
}
