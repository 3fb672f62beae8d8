#pragma once
// An ordered multiset of cards: every hand, played set, proposal and bottom-card set.
//
// Cards are kept in the set's card order (for the game's one order: lowest `countRank` first,
// equal ranks by ascending colour), duplicates included, so iteration always yields the lowest
// card first. The five changing operations are virtual, in this slot order: `addPoker`,
// `addPokerSet`, `removePoker`, `removePokerSet`, `clear`; `LandlordPokerSet` overrides them to
// drop its cached hand type. Sets are values: copying keeps the cards. Not thread-safe; the game
// uses its sets on the main thread.
//
//   LandlordPokerSet pair(poker{poker::HONG, poker::COUNT_5}, poker{poker::MEI, poker::COUNT_5});
//   for (const poker& card : pair) ...   // heart 5, then club 5

#include <cstddef>
#include <set>
#include <type_traits>

#include "Poker.h"
#include "PokerSort.h"
#include "PokerStorage.h"

template <class Order>
class PokerSet {
public:
    using const_iterator = const poker*;

    PokerSet() = default;

    // A set holding exactly the given cards (the game builds sets of one to eight cards so).
    template <class... More>
    explicit PokerSet(const poker& first, const More&... more) {
        static_assert((std::is_convertible<More, poker>::value && ...), "cards only");
        addPokers(first, more...);
    }

    PokerSet(const PokerSet&) = default;
    PokerSet(PokerSet&&) noexcept = default;
    PokerSet& operator=(const PokerSet&) = default;
    PokerSet& operator=(PokerSet&&) noexcept = default;
    virtual ~PokerSet() = default;

    // Inserts the card; an equal card already held stays as well.
    virtual void addPoker(const poker& card) { insertCard(card); }

    // Inserts every card of `other`; a null set adds nothing.
    virtual void addPokerSet(const PokerSet* other) {
        if (other == nullptr) return;
        if (other == this) {
            const PokerStorage copy = pokers;
            for (const poker& card : copy) insertCard(card);
            return;
        }
        pokers.reserve(pokers.size() + other->size());
        for (const poker& card : *other) insertCard(card);
    }

    // Removes every card equal to `card` (count and colour); a card not held changes nothing.
    virtual void removePoker(const poker& card) { eraseCard(card); }

    // Removes, for each card of `other`, every equal card; a null set removes nothing.
    virtual void removePokerSet(const PokerSet* other) {
        if (other == nullptr) return;
        if (other == this) {
            pokers.clear();
            return;
        }
        for (const poker& card : *other) eraseCard(card);
    }

    virtual void clear() { pokers.clear(); }

    // Several cards at once, each with the effect of `addPoker` / `removePoker`.
    template <class... Cards>
    void addPokers(const Cards&... cards) {
        (addPoker(cards), ...);
    }
    template <class... Cards>
    void removePokers(const Cards&... cards) {
        (removePoker(cards), ...);
    }

    // The number of cards of this count, colours ignored.
    int getCountQuantity(poker::COUNT count) const {
        int n = 0;
        for (const poker& card : pokers) n += card.count == count;
        return n;
    }

    const_iterator begin() const { return pokers.begin(); }
    const_iterator end() const { return pokers.end(); }
    size_t size() const { return pokers.size(); }
    bool empty() const { return pokers.empty(); }
    // REQUIRES: i < size().
    const poker& operator[](size_t i) const { return pokers[i]; }

protected:
    // First position whose card does not come before `card`.
    size_t lowerBound(const poker& card) const {
        size_t lo = 0, hi = pokers.size();
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (Order()(pokers[mid], card)) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    }

    // Cards are taken by value: the caller may pass a card of this very set.
    void insertCard(const poker card) {
        // After any equivalent cards, so equal cards keep their order of arrival.
        size_t pos = lowerBound(card);
        while (pos < pokers.size() && !Order()(card, pokers[pos])) ++pos;
        pokers.insert(pos, card);
    }

    void eraseCard(const poker card) {
        const size_t first = lowerBound(card);
        size_t last = first;
        while (last < pokers.size() && !Order()(card, pokers[last])) ++last;
        // Keep the cards of the equivalent range that are not equal (only odd counts can share a
        // rank with a real one), close the gap.
        poker* d = pokers.data();
        size_t kept = first;
        for (size_t i = first; i < last; ++i) {
            if (d[i] != card) d[kept++] = d[i];
        }
        pokers.erase(kept, last);
    }

    PokerStorage pokers;
};

// A card set that can also list its counts: the classification works on that sequence.
template <class ColorSort, class CountSort>
class PokerSetCountPriority : public PokerSet<PokerSortCountPriority<ColorSort, CountSort> > {
    using Base = PokerSet<PokerSortCountPriority<ColorSort, CountSort> >;

public:
    using Base::Base;

    // Inserts the count of every card into `out`, keeping what `out` held.
    void getAllPokerCount(std::multiset<poker::COUNT, CountSort>& out) const {
        for (const poker& card : *this) out.insert(card.count);
    }
};

// The instances the game uses.
using OrderedPokerSet = PokerSet<LandlordPokerOrder>;
using CountPokerSet = PokerSetCountPriority<PokerFlowerColorSort, LandlordPokerCountSort>;
using PokerCountSequence = std::multiset<poker::COUNT, LandlordPokerCountSort>;

extern template class PokerSet<LandlordPokerOrder>;
extern template class PokerSetCountPriority<PokerFlowerColorSort, LandlordPokerCountSort>;
