#pragma once
// A played or proposed set of cards with its hand type.
//
// The hand type is classified on demand and cached in the set; every change of the cards (the
// five set operations) drops the cache back to UNKNOWN_TYPE, and a copy keeps it. The cache is
// written by constant operations, so one set must not be classified from two threads at once;
// the game uses its sets on the main thread.

#include "PokerSet.h"

namespace qpk::detail {
class PokerSetWriter;
}

class LandlordPokerSet : public CountPokerSet {
public:
    enum TYPE : int32_t {
        UNKNOWN_TYPE = 0,       // not classified yet
        SINGLE = 1,             // one card
        PAIR = 2,               // two cards of one count
        CONTINUOUS_SINGLE = 3,  // straight of 5 to 12 counts within 3..A
        CONTINUOUS_PAIR = 4,    // three or more pairs of consecutive counts within 3..A
        THREE = 5,              // three cards of one count
        THREE_ONE = 6,          // a triple and one card
        THREE_TWO = 7,          // a triple and a pair
        AIRCRAFT = 8,           // two or more consecutive triples, nothing else
        AIRCRAFT_ONE = 9,       // n/4 consecutive triples and n/4 other cards
        AIRCRAFT_TWO = 10,      // n/5 consecutive triples and n/5 pairs
        FOUR_ONE = 11,          // four of a kind and two cards
        FOUR_TWO = 12,          // four of a kind and two pairs
        BOMB = 13,              // four of a kind, or the two jokers (the rocket)
        ERROR_TYPE = 14,        // not a valid set (the empty set too)
        MISMATCH_TYPE = 15,     // not valid under the aircraft reading that was asked for
    };

    // Results of isGreaterThan.
    enum COMPARE_RESULT : int32_t {
        INVALID_SET = -1,    // the candidate or the table set is not a valid set
        NOT_GREATER = 0,     // same kind but not higher, or a plain set against a bomb
        GREATER = 1,         // the candidate beats the table set
        NOT_COMPARABLE = 2,  // different types, or runs of different lengths
    };

    using CountPokerSet::CountPokerSet;
    // User-provided, so that a value-initialised set (emplace_back()) skips zeroing its card
    // buffer: only the cards it holds are ever read.
    LandlordPokerSet() noexcept {}

    void addPoker(const poker& card) override {
        type = UNKNOWN_TYPE;
        CountPokerSet::addPoker(card);
    }
    void addPokerSet(const OrderedPokerSet* other) override {
        type = UNKNOWN_TYPE;
        CountPokerSet::addPokerSet(other);
    }
    void removePoker(const poker& card) override {
        type = UNKNOWN_TYPE;
        CountPokerSet::removePoker(card);
    }
    void removePokerSet(const OrderedPokerSet* other) override {
        type = UNKNOWN_TYPE;
        CountPokerSet::removePokerSet(other);
    }
    void clear() override {
        type = UNKNOWN_TYPE;
        CountPokerSet::clear();
    }

    // The hand type, classified and cached. `hint` selects one aircraft reading (AIRCRAFT,
    // AIRCRAFT_ONE or AIRCRAFT_TWO) so that an ambiguous set reads the way the table set was read;
    // any other value counts as no hint. A set that fits no type is ERROR_TYPE, one that does not
    // fit the requested aircraft reading MISMATCH_TYPE. A cached ERROR_TYPE is answered whatever
    // the hint; a cached valid type is answered when no hint is given. The second argument is
    // not read.
    TYPE getType(TYPE hint = UNKNOWN_TYPE, long reserved = 0) const;
    TYPE getType(int hint, long reserved = 0) const { return getType(static_cast<TYPE>(hint), reserved); }

    // The three aircraft tests on a count sequence (see getAllPokerCount): 1 when it holds, else 0.
    static int isAircraft(const PokerCountSequence& counts);
    static int isAircraftOne(const PokerCountSequence& counts);
    static int isAircraftTwo(const PokerCountSequence& counts);

    // Key counts: the count by which two sets of one type are compared. Each answers NO_COUNT for
    // a set whose number of cards does not fit its type; otherwise it reads the set as that type.
    poker::COUNT getSingleCount() const;
    poker::COUNT getPairCount() const;
    poker::COUNT getContinuousSingleCount() const;
    poker::COUNT getContinuousPairCount() const;
    poker::COUNT getThreeCount() const;
    poker::COUNT getThreeOneCount() const;
    poker::COUNT getThreeTwoCount() const;
    poker::COUNT getAircraftCount() const;
    // The lowest count of the highest run of n/4 (n/5) consecutive triples; NO_COUNT without one.
    poker::COUNT getAircraftOneCount() const;
    poker::COUNT getAircraftTwoCount() const;
    poker::COUNT getFourOneCount() const;
    poker::COUNT getFourTwoCount() const;
    // The rocket's key is the small joker.
    poker::COUNT getBombCount() const;
    // The key count of this set read as `type`; NO_COUNT for a type without one.
    poker::COUNT getKeyCount(TYPE type) const;

    // Called on the candidate: does it beat `table`, played under `hint` (or UNKNOWN_TYPE)?
    // GREATER, NOT_GREATER, NOT_COMPARABLE or INVALID_SET (also for a null table).
    int isGreaterThan(const LandlordPokerSet* table, TYPE hint) const;
    int isGreaterThan(const LandlordPokerSet* table, int hint) const {
        return isGreaterThan(table, static_cast<TYPE>(hint));
    }

    // Equal when both hold the same counts position by position; colours are ignored.
    bool operator==(const LandlordPokerSet& other) const;
    bool operator!=(const LandlordPokerSet& other) const { return !(*this == other); }

    // The next count in rank order: 3 -> 4 ... K -> A -> 2 -> small joker -> big joker -> NO_COUNT.
    // NO_COUNT and any value that is not a count give NO_COUNT.
    static poker::COUNT getPokerNext(poker::COUNT count);
    // The previous count in rank order: big joker -> small joker -> 2 -> A -> K ... 4 -> 3 ->
    // NO_COUNT. NO_COUNT and any value that is not a count give NO_COUNT.
    static poker::COUNT getPokerLast(poker::COUNT count);

protected:
    // The searches fill their proposals in card order through it.
    friend class qpk::detail::PokerSetWriter;

    // The cached hand type; UNKNOWN_TYPE until classified.
    mutable TYPE type = UNKNOWN_TYPE;
};
