/*
 * Empties the eight groups, then has splitInto fill them from the given cards.
 */
#include "HandSplit.h"

#include "HandCounts.h"

void PokerGroups::clear() {
    rockets.clear();
    bombs.clear();
    aircrafts.clear();
    continuousPairs.clear();
    continuousSingles.clear();
    threes.clear();
    pairs.clear();
    singles.clear();
}

void splitPokerGroups(const OrderedPokerSet& cards, PokerGroups& groups) {
    groups.clear();
    // The groups are handed over by position, so their order here has to stay.
    qpk::detail::splitInto(cards, {&groups.rockets, &groups.bombs, &groups.aircrafts, &groups.continuousPairs,
                                   &groups.continuousSingles, &groups.threes, &groups.pairs, &groups.singles});
}
