// The smart selection: selecting cards one by one in a heap with the capacity hint on completes
// the one hand that fits, leading or following each type, and leaves ambiguous selections alone.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "PokerHeap.h"
#include "TableTest.h"

namespace {

using tabletest::card;
using tabletest::set;

// One selection scenario. In the card lists, a card without a suit letter gets its suit by its
// place among equal counts: "3 3" holds h3 and d3, which the clicks then name.
struct Case {
    const char* name;
    const char* hand;
    const char* last;  // "" on a free lead
    // Tells the heap which type has to be followed; UNKNOWN_TYPE goes with a free lead.
    LandlordPokerSet::TYPE lastType;
    const char* clicks;  // cards selected one after another
    const char* selected;
    // UNKNOWN_TYPE when the heap added nothing, even if the clicked cards already are a hand, as
    // with h8 d8.
    LandlordPokerSet::TYPE completed;
};

// h7 and hJ leave only the straight 7 to J, but h3 and h5 in 3 3 4 4 5 5 6 7 fit both 3 4 5 6 7
// and 3 3 4 4 5 5, so nothing is added. On a triple, a pair is preferred to a single card: h3 h4
// gives 3 3 3 4 4, while 9 9 9 5 comes out because there is just one 5. When following, the type
// on the table narrows the choice, so h9 alone is enough against 8 8, and h3 h4 h9 grows to an
// aircraft with pairs.
const Case kCases[] = {
    // Leading.
    {"lead_straight_from_its_two_ends", "3 3 3 4 4 7 8 9 10 J", "", LandlordPokerSet::UNKNOWN_TYPE, "h7 hJ",
     "7 8 9 10 J", LandlordPokerSet::CONTINUOUS_SINGLE},
    {"lead_triple_with_pair", "3 3 3 4 4 7 8 9 10 J", "", LandlordPokerSet::UNKNOWN_TYPE, "h3 h4", "3 3 3 4 4",
     LandlordPokerSet::THREE_TWO},
    {"lead_one_card_completes_nothing", "3 3 3 4 4 7 8 9 10 J", "", LandlordPokerSet::UNKNOWN_TYPE, "h7", "h7",
     LandlordPokerSet::UNKNOWN_TYPE},
    {"lead_pair_run", "5 5 6 6 7 7 Q", "", LandlordPokerSet::UNKNOWN_TYPE, "h5 h7", "5 5 6 6 7 7",
     LandlordPokerSet::CONTINUOUS_PAIR},
    {"lead_triple_with_single", "9 9 9 5 K", "", LandlordPokerSet::UNKNOWN_TYPE, "h9 h5", "9 9 9 5",
     LandlordPokerSet::THREE_ONE},
    {"lead_aircraft_with_singles", "9 9 9 10 10 10 h3 h4", "", LandlordPokerSet::UNKNOWN_TYPE, "h3 h4 h9",
     "9 9 9 10 10 10 h3 h4", LandlordPokerSet::AIRCRAFT_ONE},
    {"lead_aircraft", "9 9 9 10 10 10 K", "", LandlordPokerSet::UNKNOWN_TYPE, "h9 d9 h10 d10", "9 9 9 10 10 10",
     LandlordPokerSet::AIRCRAFT},
    // The wings selected as pairs: only the aircraft with pairs fits.
    {"lead_aircraft_with_pairs", "9 9 9 10 10 10 3 3 4 4 K", "", LandlordPokerSet::UNKNOWN_TYPE, "h3 d3 h4 d4 h9",
     "9 9 9 10 10 10 3 3 4 4", LandlordPokerSet::AIRCRAFT_TWO},
    {"lead_ambiguous_straight_or_pair_run", "3 3 4 4 5 5 6 7", "", LandlordPokerSet::UNKNOWN_TYPE, "h3 h5", "h3 h5",
     LandlordPokerSet::UNKNOWN_TYPE},
    {"lead_valid_hand_is_left_alone", "8 8 8 9", "", LandlordPokerSet::UNKNOWN_TYPE, "h8 d8", "h8 d8",
     LandlordPokerSet::UNKNOWN_TYPE},
    // Two of a count held four times make the bomb, whatever is on the table.
    {"bomb_when_leading", "5 5 5 5 8 9", "", LandlordPokerSet::UNKNOWN_TYPE, "h5 d5", "5 5 5 5",
     LandlordPokerSet::BOMB},
    {"bomb_when_following_a_pair", "5 5 5 5 8 9", "K K", LandlordPokerSet::PAIR, "h5 s5", "5 5 5 5",
     LandlordPokerSet::BOMB},
    // Following each type.
    {"follow_pair_that_beats", "9 9 4", "8 8", LandlordPokerSet::PAIR, "h9", "9 9", LandlordPokerSet::PAIR},
    {"follow_pair_that_does_not_beat", "7 7 4", "8 8", LandlordPokerSet::PAIR, "h7", "h7",
     LandlordPokerSet::UNKNOWN_TYPE},
    {"follow_straight", "8 9 10 J Q 5", "3 4 5 6 7", LandlordPokerSet::CONTINUOUS_SINGLE, "h8 hQ", "8 9 10 J Q",
     LandlordPokerSet::CONTINUOUS_SINGLE},
    {"follow_pair_run", "7 7 8 8 9 9 K", "3 3 4 4 5 5", LandlordPokerSet::CONTINUOUS_PAIR, "h7 h9", "7 7 8 8 9 9",
     LandlordPokerSet::CONTINUOUS_PAIR},
    {"follow_triple_with_single", "9 9 9 5 K", "3 3 3 4", LandlordPokerSet::THREE_ONE, "h9 h5", "9 9 9 5",
     LandlordPokerSet::THREE_ONE},
    {"follow_triple_with_pair", "9 9 9 5 5 K", "3 3 3 4 4", LandlordPokerSet::THREE_TWO, "h9 h5", "9 9 9 5 5",
     LandlordPokerSet::THREE_TWO},
    {"follow_aircraft", "9 9 9 10 10 10 K", "3 3 3 4 4 4", LandlordPokerSet::AIRCRAFT, "h9 h10", "9 9 9 10 10 10",
     LandlordPokerSet::AIRCRAFT},
    {"follow_aircraft_with_singles", "9 9 9 10 10 10 h3 h4 K", "3 3 3 4 4 4 5 6", LandlordPokerSet::AIRCRAFT_ONE,
     "h3 h4 h9", "9 9 9 10 10 10 h3 h4", LandlordPokerSet::AIRCRAFT_ONE},
    {"follow_aircraft_with_pairs", "9 9 9 10 10 10 3 3 4 4 K", "5 5 5 6 6 6 7 7 8 8", LandlordPokerSet::AIRCRAFT_TWO,
     "h3 h4 h9", "9 9 9 10 10 10 3 3 4 4", LandlordPokerSet::AIRCRAFT_TWO},
    {"follow_a_single_completes_nothing", "9 9 9 5", "8", LandlordPokerSet::SINGLE, "h9", "h9",
     LandlordPokerSet::UNKNOWN_TYPE},
};

class SmartSelectionTest : public tabletest::TableTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SmartSelectionTest, CompletesTheOneHandThatFits) {
    const Case& c = GetParam();
    PokerHeap* heap = PokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::BIG, false);
    scene->addChild(heap);
    LandlordPokerSet hand = set(c.hand);
    heap->addPokers(&hand);
    LandlordPokerSet last = set(c.last);
    // The last play and the hint have to be in place before the first click, because the
    // completion happens inside alterSelectState().
    heap->setLastPokers(&last, c.lastType);
    heap->setEnableCapacityHint(true);
    // Cards go in one at a time, since each click may trigger the completion: in the first case h7
    // changes nothing more, then hJ makes the heap add 8, 9 and 10.
    std::istringstream clicks(c.clicks);
    std::string click;
    while (clicks >> click) heap->alterSelectState(card(click));

    LandlordPokerSet selected;
    heap->getSelectLandlordPokerSet(selected);
    // Comparing whole sets catches a missing card and an extra one alike.
    EXPECT_TRUE(selected == set(c.selected)) << c.name;
    EXPECT_EQ(heap->capacityType, c.completed) << c.name;
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SmartSelectionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

using CapacityHintOffTest = tabletest::TableTest;

// Same hand and clicks as the first case above, where the straight 7 to J is completed. The hint
// is never switched on here, so this also pins down that a new heap starts with it off.
TEST_F(CapacityHintOffTest, SelectingCompletesNothing) {
    PokerHeap* heap = PokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::BIG, false);
    scene->addChild(heap);
    LandlordPokerSet hand = set("3 3 3 4 4 7 8 9 10 J");
    heap->addPokers(&hand);
    heap->alterSelectState(card("h7"));
    heap->alterSelectState(card("hJ"));
    LandlordPokerSet selected;
    heap->getSelectLandlordPokerSet(selected);
    EXPECT_TRUE(selected == set("h7 hJ"));
    EXPECT_EQ(heap->capacityType, LandlordPokerSet::UNKNOWN_TYPE);
}

}  // namespace
