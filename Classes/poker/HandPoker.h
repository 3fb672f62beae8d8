#pragma once
// A player's hand: a card set that also lists which sets of its own cards it could play.
//
// `findGreaterThanPoker` lists every set that beats a set on the table (same type first, then
// the fours, then the rocket); `oneOutPokerHint` lists the sets it could lead with. The table's
// hint button steps through these lists and the computer player takes the first beating set
// when its own groups offer nothing. Every search empties its output list first, builds its
// proposals from the hand's own cards (colours included) and leaves the hand unchanged. The
// static wing pickers work on card references into a hand. Not thread-safe; main thread.
//
//   std::vector<LandlordPokerSet> hints;
//   hand.findGreaterThanPoker(&table, hints, tableType);   // hints.front() is the first hint

#include <utility>
#include <vector>

#include "LandlordPokerSet.h"

class HandPoker : public CountPokerSet {
public:
    using PokerList = std::vector<LandlordPokerSet>;
    // References to particular cards of a hand: two equal cards stay distinct.
    using PokerRefs = std::vector<const poker*>;
    using PokerPairRefs = std::vector<std::pair<const poker*, const poker*> >;
    using CountList = std::vector<poker::COUNT>;

    using CountPokerSet::CountPokerSet;

    // Every proposal that beats `table`, played under `type` (UNKNOWN_TYPE: classify it). When
    // `table` does not read as `type`, only fours and the rocket are tried. A proposal that does
    // not beat the table set, or repeats an earlier one by counts, is left out, so nothing listed
    // is ever refused by the table; each proposal comes classified under the table's type. A null
    // table gives an empty list.
    void findGreaterThanPoker(const LandlordPokerSet* table, PokerList& out, LandlordPokerSet::TYPE type) const;

    // The lead proposals, lowest first, then the fours and the rocket; never empty for a hand
    // that holds a card of the deck.
    void oneOutPokerHint(PokerList& out) const;

    // The searches per table type. Each lists the sets of the table set's type and size whose key
    // ranks above the table's, in its own order; `findGreaterThanBomb` lists the fours (above the
    // table's four when the table set is a bomb) and then the rocket. REQUIRES: table != nullptr.
    void findGreaterThanSingle(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanPair(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanContinuousSingle(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanContinuousPair(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanThree(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanThreeOne(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanThreeTwo(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanAircraft(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanAircraftOne(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanAircraftTwo(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanFourOne(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanFourTwo(const LandlordPokerSet* table, PokerList& out) const;
    void findGreaterThanBomb(const LandlordPokerSet* table, PokerList& out) const;

    // Wing pickers. A card of `cards` is free when it is not in `used` (by reference) and its
    // count is not in `excluded`. Every reference handed in or out points into `cards`.

    // The number of free cards of `count`; 0 when `count` is excluded.
    static int getCountNumber(poker::COUNT count, const OrderedPokerSet& cards, const PokerRefs& used,
                              const CountList& excluded);
    // Collects the free cards of `count` in card order into `out` (emptied first); 1 as soon as
    // it holds `n`, else 0 with the fewer found.
    static int findCount(int n, poker::COUNT count, const OrderedPokerSet& cards, const PokerRefs& used,
                         const CountList& excluded, PokerRefs& out);
    // Single wing candidates: each free card alone of its count; failing that, the first free
    // card of each count with two free, then of each count with three. Never from four free.
    static void findSingle(const OrderedPokerSet& cards, const PokerRefs& used, const CountList& excluded,
                           PokerRefs& out);
    // Pair wing candidates: the two free cards of each count with exactly two free, then the
    // first two of each count with three free. Never from four free.
    static void findPair(const OrderedPokerSet& cards, const PokerRefs& used, const CountList& excluded,
                         PokerPairRefs& out);

private:
    // The computer player refills a hand in card order through it.
    friend class qpk::detail::PokerSetWriter;
};

namespace qpk {

// The first position in [first, last) that holds `count`, or `last`.
template <class Iterator, class Count>
Iterator find(Iterator first, Iterator last, const Count& count) {
    for (; first != last; ++first) {
        if (*first == count) return first;
    }
    return last;
}

}  // namespace qpk
