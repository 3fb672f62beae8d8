#pragma once
// The card order shared by every card set of the game.
//
// `PokerSortCountPriority<PokerFlowerColorSort, LandlordPokerCountSort>` puts lower counts (by
// `countRank`) first and breaks ties by ascending colour value, so within one count the order is
// hearts, diamonds, spades, clubs. `LandlordPokerCountSort` alone orders bare counts (the count
// sequences the classification works on). Stateless comparators, usable from any thread.

#include "Poker.h"

struct LandlordPokerCountSort {
    constexpr bool operator()(poker::COUNT a, poker::COUNT b) const { return countRank(a) < countRank(b); }
};

struct PokerFlowerColorSort {
    constexpr bool operator()(poker::FLOWER_COLOR a, poker::FLOWER_COLOR b) const { return a < b; }
};

template <class ColorSort, class CountSort>
struct PokerSortCountPriority {
    constexpr bool operator()(const poker& a, const poker& b) const {
        if (CountSort()(a.count, b.count)) return true;
        if (CountSort()(b.count, a.count)) return false;
        return ColorSort()(a.color, b.color);
    }
};

// The one card order the game instantiates.
using LandlordPokerOrder = PokerSortCountPriority<PokerFlowerColorSort, LandlordPokerCountSort>;
