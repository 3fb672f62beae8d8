#pragma once
// One playing card and the strength of its count.
//
// `poker` is a plain value (colour, then count, two 32-bit fields) that every card set, hand,
// table row and wire helper passes by value. Nothing here checks that a card belongs to the
// 54-card deck: callers that read cards from outside (the wire, the configuration file) check
// the indices before they build a `poker`. Pure value logic, callable from any thread.

#include <cstdint>

struct poker {
    enum FLOWER_COLOR : int32_t {
        NO_COLOR = 0,  // both jokers
        HONG = 1,      // hearts
        FANG = 2,      // diamonds
        HEI = 3,       // spades
        MEI = 4,       // clubs
    };

    enum COUNT : int32_t {
        NO_COUNT = 0,  // no card; also the end marker of every walk over counts
        COUNT_A = 1,
        COUNT_2 = 2,
        COUNT_3 = 3,
        COUNT_4 = 4,
        COUNT_5 = 5,
        COUNT_6 = 6,
        COUNT_7 = 7,
        COUNT_8 = 8,
        COUNT_9 = 9,
        COUNT_10 = 10,
        COUNT_J = 11,
        COUNT_Q = 12,
        COUNT_K = 13,
        SMALL_JOKER = 14,
        BIG_JOKER = 15,
    };

    FLOWER_COLOR color;
    COUNT count;
};

inline constexpr bool operator==(const poker& a, const poker& b) { return a.color == b.color && a.count == b.count; }
inline constexpr bool operator!=(const poker& a, const poker& b) { return !(a == b); }

// The strength of a count in every card order and comparison of the game:
// 3..K rank as themselves, the ace 21, the two 22, the small joker 54, the big joker 55.
// NO_COUNT ranks 20, between the king and the ace; only a malformed card text produces it.
inline constexpr int countRank(int count) { return count <= 2 ? count + 20 : (count > 13 ? count + 40 : count); }
