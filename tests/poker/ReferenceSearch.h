#pragma once
// The hint searches, the wing pickers and the hand split as they stood before the searches moved
// to counts per rank, kept unchanged as the oracle of the differential test: the library's
// searches must list exactly what these list, in the same order and with the same colours.

#include <utility>
#include <vector>

#include "HandPoker.h"
#include "HandSplit.h"

namespace reference {

void splitPokerGroups(const OrderedPokerSet& cards, PokerGroups& groups);

class Hand : public CountPokerSet {
public:
    using PokerList = std::vector<LandlordPokerSet>;
    using PokerRefs = std::vector<const poker*>;
    using PokerPairRefs = std::vector<std::pair<const poker*, const poker*> >;
    using CountList = std::vector<poker::COUNT>;

    using CountPokerSet::CountPokerSet;

    void findGreaterThanPoker(const LandlordPokerSet* table, PokerList& out, LandlordPokerSet::TYPE type) const;

    void oneOutPokerHint(PokerList& out) const;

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

    static void findSingle(const OrderedPokerSet& cards, const PokerRefs& used, const CountList& excluded,
                           PokerRefs& out);
    static void findPair(const OrderedPokerSet& cards, const PokerRefs& used, const CountList& excluded,
                         PokerPairRefs& out);
};

}  // namespace reference
