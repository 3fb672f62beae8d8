#pragma once
// The greedy split of a hand into groups: the rocket, the fours, the aircraft runs, the pair
// runs, the straights, the triples, the pairs and the singles, in this order of taking.
//
// The play-hint searches and the computer player both decide from these groups. Counts are
// walked in rank order from 3; wherever a step takes n cards of a count it takes the first n
// left of that count in card order (lowest colour values first). Runs are greedy from each start
// count (lowest start first, the next start being the count after the one just tried), never
// hold a 2 or a joker, and take only the cards per count they need, so the rest of a count falls
// to the later steps. Each group lists its sets in the order made, lowest first. Cards whose
// count is not one of the deck's (NO_COUNT) fall in no group. Pure function; any thread.

#include <vector>

#include "LandlordPokerSet.h"

struct PokerGroups {
    std::vector<LandlordPokerSet> rockets;            // both jokers, at most one set
    std::vector<LandlordPokerSet> bombs;              // fours, 3 .. 2
    std::vector<LandlordPokerSet> aircrafts;          // two or more consecutive triples, 3 .. A
    std::vector<LandlordPokerSet> continuousPairs;    // three or more consecutive pairs
    std::vector<LandlordPokerSet> continuousSingles;  // five or more consecutive counts
    std::vector<LandlordPokerSet> threes;
    std::vector<LandlordPokerSet> pairs;
    std::vector<LandlordPokerSet> singles;  // 3 .. 2, then the small and the big joker

    void clear();
};

// Splits `cards` into `groups` (emptied first). `cards` is not changed.
void splitPokerGroups(const OrderedPokerSet& cards, PokerGroups& groups);
