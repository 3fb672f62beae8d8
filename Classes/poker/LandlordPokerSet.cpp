/*
 * Decides what kind of hand a set of cards forms and whether it beats another set. The shape tests
 * are templates that read counts by position, so one body serves both the cards of a set and a
 * plain list of counts; they rely on rank order, lowest first. getType runs them through
 * classifyCounts and stores the answer in the set. isGreaterThan types the table set first, reads
 * the candidate in that light, and then compares key counts by rank. The key getters check only
 * the number of cards, so their answer means something only once the type is known.
 */
#include "LandlordPokerSet.h"

#include <vector>

template class PokerSet<LandlordPokerOrder>;
template class PokerSetCountPriority<PokerFlowerColorSort, LandlordPokerCountSort>;

namespace {

using TYPE = LandlordPokerSet::TYPE;

// Counts of a card array, read in place.
struct CardCounts {
    // Borrowed, not owned: the array has to outlive the wrapper, which is built for the length of
    // one classification.
    const poker* cards;
    poker::COUNT operator[](size_t i) const { return cards[i].count; }
};

// Counts of a plain count array.
struct PlainCounts {
    const poker::COUNT* counts;
    poker::COUNT operator[](size_t i) const { return counts[i]; }
};

// A count that may stand in a run: 3..K and the ace. The rank test alone would let NO_COUNT
// (rank 20) in, and six "no cards" would read as an aircraft.
inline bool isRunCount(poker::COUNT c) { return countRank(c) <= 21 && c != poker::NO_COUNT; }

// getPokerNext leads on from the ace to the 2, so the second test is what ends a run at the ace: Q
// K A passes, K A 2 does not.
inline bool follows(poker::COUNT prev, poker::COUNT cur) {
    return cur == LandlordPokerSet::getPokerNext(prev) && isRunCount(cur);
}

template <class C>
bool isStraight(const C& c, size_t n) {
    if (!isRunCount(c[0])) return false;
    for (size_t i = 1; i < n; ++i) {
        if (!follows(c[i - 1], c[i])) return false;
    }
    return true;
}

// Needs an even n because it reads c[i + 1]; the caller tests that first. 334455 passes, while
// 333344 fails at i = 2, since a 3 does not follow a 3.
template <class C>
bool isPairRun(const C& c, size_t n) {
    for (size_t i = 0; i < n; i += 2) {
        if (c[i] != c[i + 1] || !isRunCount(c[i])) return false;
        if (i > 0 && !follows(c[i - 2], c[i])) return false;
    }
    return true;
}

template <class C>
bool aircraftTest(const C& c, size_t n) {
    if (n < 6 || n % 3 != 0) return false;
    for (size_t i = 0; i < n; i += 3) {
        if (c[i] != c[i + 1] || c[i] != c[i + 2] || !isRunCount(c[i])) return false;
        if (i > 0 && !follows(c[i - 3], c[i])) return false;
    }
    return true;
}

// The run must reach n/4 triples, and the first triple found from the lowest card opens it: a
// four counts as a triple with a spare card, a lone lower triple spoils a higher run.
template <class C>
bool aircraftOneTest(const C& c, size_t n) {
    if (n < 8 || n % 4 != 0) return false;
    const size_t needed = n / 4;
    size_t found = 0;
    poker::COUNT previous = poker::NO_COUNT;
    size_t i = 0;
    while (i + 2 < n) {
        // The cards rise in rank, so once the window ends on a 2 or a joker no later window can
        // hold a triple fit for the run.
        if (countRank(c[i + 2]) > 21) return false;
        if (c[i] == c[i + 1] && c[i] == c[i + 2] && isRunCount(c[i])) {
            if (found > 0 && c[i] != LandlordPokerSet::getPokerNext(previous)) return false;
            previous = c[i];
            if (++found == needed) return true;
            // Stepping over the whole triple leaves the last card of a four as a spare: 3333 444 5
            // (n = 8, needed = 2) finds 333 at i = 0, nothing at i = 3 and 444 at i = 4.
            i += 3;
        } else {
            ++i;
        }
    }
    return false;
}

// Collects every triple first, then tries each stretch of k consecutive ones as the run and looks
// for k pairs outside its ranks. Unlike aircraftOneTest, a lone lower triple does not spoil the
// set, because a later start is still tried.
template <class C>
bool aircraftTwoTest(const C& c, size_t n) {
    if (n < 10 || n % 5 != 0) return false;
    const size_t k = n / 5;
    poker::COUNT triples[8];  // at most n/3 of 20 cards; a larger set simply stops collecting
    size_t collected = 0;
    std::vector<poker::COUNT> moreTriples;
    size_t i = 0;
    while (i + 2 < n) {
        // Only the collecting ends here: the triples found so far may still form the run, and 2s
        // or jokers may still be wings.
        if (countRank(c[i + 2]) > 21) break;
        if (c[i] == c[i + 1] && c[i] == c[i + 2] && isRunCount(c[i])) {
            // The first eight triples stay in the array and later ones go to the vector; the
            // lambda below joins the two, so index 8 reads moreTriples[0].
            if (collected < 8) {
                triples[collected] = c[i];
            } else {
                moreTriples.push_back(c[i]);
            }
            ++collected;
            i += 3;
        } else {
            ++i;
        }
    }
    auto triple = [&](size_t j) { return j < 8 ? triples[j] : moreTriples[j - 8]; };
    // A start needs k - 1 followers inside the list: never read past it.
    for (size_t s = 0; s + k <= collected && s + 1 < collected; ++s) {
        bool run = true;
        for (size_t j = s + 1; j < s + k; ++j) {
            if (triple(j) != LandlordPokerSet::getPokerNext(triple(j - 1))) {
                run = false;
                break;
            }
        }
        if (!run) continue;
        const int low = countRank(triple(s));
        const int high = countRank(triple(s + k - 1));
        size_t pairs = 0;
        size_t p = 0;
        while (p + 1 < n) {
            // Cards within the run's ranks are never wings. For 33 444 555 66 (k = 2, ranks of 4
            // to 5) the 33 is the first pair, the run is stepped through, and the 66 is the
            // second. A four outside the run counts as two pairs. A fourth card inside it makes
            // the pairs fall short, since k triples and k pairs already use up all 5k cards.
            const int r = countRank(c[p + 1]);
            if (r >= low && r <= high) {
                ++p;
            } else if (c[p] == c[p + 1]) {
                if (++pairs == k) return true;
                p += 2;
            } else {
                ++p;
            }
        }
    }
    return false;
}

// The first reading that fits wins, so the order of the tests matters. The hint is consulted only
// for sets that fit none of the plain types: a four stays a BOMB even when an aircraft reading is
// asked for, which lets it beat an aircraft.
template <class C>
TYPE classifyCounts(const C& c, size_t n, TYPE hint) {
    switch (n) {
        case 0: break;  // no aircraft reading fits either: ERROR_TYPE
        case 1: return LandlordPokerSet::SINGLE;
        case 2:
            if (c[0] == c[1]) return LandlordPokerSet::PAIR;
            if (c[0] == poker::SMALL_JOKER && c[1] == poker::BIG_JOKER) return LandlordPokerSet::BOMB;
            return LandlordPokerSet::ERROR_TYPE;
        case 3: return c[0] == c[1] && c[1] == c[2] ? LandlordPokerSet::THREE : LandlordPokerSet::ERROR_TYPE;
        case 4:
            if (c[0] == c[1] && c[1] == c[2] && c[2] == c[3]) return LandlordPokerSet::BOMB;
            if ((c[0] == c[1] && c[1] == c[2]) || (c[1] == c[2] && c[2] == c[3])) return LandlordPokerSet::THREE_ONE;
            return LandlordPokerSet::ERROR_TYPE;
        default:
            if (isStraight(c, n)) return LandlordPokerSet::CONTINUOUS_SINGLE;
            if (n % 2 == 0 && isPairRun(c, n)) return LandlordPokerSet::CONTINUOUS_PAIR;
            // In rank order a four among six cards starts at position 0, 1 or 2, so positions 2
            // and 3 belong to it in each case; the three alternatives test those starts.
            if (n == 6 && c[2] == c[3] &&
                ((c[0] == c[1] && c[1] == c[2]) || (c[1] == c[2] && c[2] == c[4]) || (c[2] == c[4] && c[4] == c[5]))) {
                return LandlordPokerSet::FOUR_ONE;
            }
            if (n == 5 &&
                ((c[0] == c[1] && c[2] == c[3] && c[3] == c[4]) || (c[0] == c[1] && c[1] == c[2] && c[3] == c[4]))) {
                return LandlordPokerSet::THREE_TWO;
            }
            // The four may be the low, middle or high part: 3333 44 55, 33 4444 55 or 33 44 5555.
            // Two fours, such as 3333 4444, match none of these and go on to the aircraft tests,
            // where they read as AIRCRAFT_ONE.
            if (n == 8 && c[0] == c[1] && c[2] == c[3] && c[4] == c[5] && c[6] == c[7] &&
                (c[2] == c[4] || (c[0] == c[2] && c[4] != c[6]) || (c[0] != c[2] && c[4] == c[6]))) {
                return LandlordPokerSet::FOUR_TWO;
            }
            break;
    }
    // Without a hint the plain aircraft comes first: 333 444 555 666 is AIRCRAFT with four
    // triples, but under the hint AIRCRAFT_ONE it is three triples with three spare cards.
    if ((hint == 0 || hint == LandlordPokerSet::AIRCRAFT) && aircraftTest(c, n)) return LandlordPokerSet::AIRCRAFT;
    if ((hint == 0 || hint == LandlordPokerSet::AIRCRAFT_ONE) && aircraftOneTest(c, n))
        return LandlordPokerSet::AIRCRAFT_ONE;
    if ((hint == 0 || hint == LandlordPokerSet::AIRCRAFT_TWO) && aircraftTwoTest(c, n))
        return LandlordPokerSet::AIRCRAFT_TWO;
    return LandlordPokerSet::ERROR_TYPE;
}

// The lowest count of the highest run of `needed` consecutive triples, walking down from the
// highest card. A triple of 2s is passed over without breaking the run.
poker::COUNT aircraftKey(const poker* cards, size_t n, size_t needed) {
    if (needed == 0 || n < 3) return poker::NO_COUNT;
    size_t run = 0;
    poker::COUNT previous = poker::NO_COUNT;
    size_t top = n - 1;  // the window is cards[top - 2 .. top]
    while (top >= 2) {
        const poker::COUNT c = cards[top].count;
        const bool equal = cards[top - 1].count == c && cards[top - 2].count == c;
        if (equal && isRunCount(c)) {
            if (run > 0 && LandlordPokerSet::getPokerNext(c) != previous) {
                // A gap makes this triple the top of a new run. With needed = 3, 333 444 555 777
                // starts at 777, restarts at 555 and answers 3.
                run = 1;
            } else {
                ++run;
            }
            previous = c;
            if (run == needed) return c;
        }
        if (equal) {
            // No full window is left below this triple, and top is unsigned, so subtracting 3 from
            // 2 would wrap round to a huge index.
            if (top < 5) break;
            top -= 3;
        } else {
            --top;
        }
    }
    return poker::NO_COUNT;
}

// Copies the sequence into contiguous memory, which PlainCounts needs for its pointer; the callers
// keep the vector in a local while the test runs.
template <class Sequence>
std::vector<poker::COUNT> toVector(const Sequence& counts) {
    return std::vector<poker::COUNT>(counts.begin(), counts.end());
}

}  // namespace

LandlordPokerSet::TYPE LandlordPokerSet::getType(TYPE hint, long /*reserved*/) const {
    // ERROR_TYPE is stored only after a call without a hint, when all three aircraft readings have
    // failed too, so no hint could change the answer.
    if (type == ERROR_TYPE) return ERROR_TYPE;
    if (hint != AIRCRAFT && hint != AIRCRAFT_ONE && hint != AIRCRAFT_TWO) hint = UNKNOWN_TYPE;
    // A hint forces a new classification even when a valid type is cached, because the same cards
    // may read differently under it.
    if (type != UNKNOWN_TYPE && type != MISMATCH_TYPE && hint == UNKNOWN_TYPE) return type;
    TYPE result = classifyCounts(CardCounts{pokers.data()}, size(), hint);
    // Only one aircraft reading was tried, so the failure is kept apart from ERROR_TYPE: the next
    // call, with another hint or none, classifies again.
    if (result == ERROR_TYPE && hint != UNKNOWN_TYPE) result = MISMATCH_TYPE;
    // The reading under a hint replaces the cached one, and later calls without a hint answer it
    // until the cards change.
    type = result;
    return result;
}

int LandlordPokerSet::isAircraft(const PokerCountSequence& counts) {
    const std::vector<poker::COUNT> c = toVector(counts);
    return aircraftTest(PlainCounts{c.data()}, c.size()) ? 1 : 0;
}

int LandlordPokerSet::isAircraftOne(const PokerCountSequence& counts) {
    const std::vector<poker::COUNT> c = toVector(counts);
    return aircraftOneTest(PlainCounts{c.data()}, c.size()) ? 1 : 0;
}

int LandlordPokerSet::isAircraftTwo(const PokerCountSequence& counts) {
    const std::vector<poker::COUNT> c = toVector(counts);
    return aircraftTwoTest(PlainCounts{c.data()}, c.size()) ? 1 : 0;
}

poker::COUNT LandlordPokerSet::getSingleCount() const { return size() == 1 ? (*this)[0].count : poker::NO_COUNT; }

poker::COUNT LandlordPokerSet::getPairCount() const { return size() == 2 ? (*this)[0].count : poker::NO_COUNT; }

poker::COUNT LandlordPokerSet::getContinuousSingleCount() const {
    return size() >= 5 ? (*this)[0].count : poker::NO_COUNT;
}

poker::COUNT LandlordPokerSet::getContinuousPairCount() const {
    return size() >= 6 && size() % 2 == 0 ? (*this)[0].count : poker::NO_COUNT;
}

poker::COUNT LandlordPokerSet::getThreeCount() const { return size() == 3 ? (*this)[0].count : poker::NO_COUNT; }

poker::COUNT LandlordPokerSet::getThreeOneCount() const {
    // The second card always belongs to the triple.
    return size() == 4 ? (*this)[1].count : poker::NO_COUNT;
}

poker::COUNT LandlordPokerSet::getThreeTwoCount() const {
    // The third card always belongs to the triple.
    return size() == 5 ? (*this)[2].count : poker::NO_COUNT;
}

poker::COUNT LandlordPokerSet::getAircraftCount() const {
    return size() >= 6 && size() % 3 == 0 ? (*this)[0].count : poker::NO_COUNT;
}

poker::COUNT LandlordPokerSet::getAircraftOneCount() const {
    if (size() < 8 || size() % 4 != 0) return poker::NO_COUNT;
    return aircraftKey(pokers.data(), size(), size() / 4);
}

poker::COUNT LandlordPokerSet::getAircraftTwoCount() const {
    if (size() < 10 || size() % 5 != 0) return poker::NO_COUNT;
    return aircraftKey(pokers.data(), size(), size() / 5);
}

poker::COUNT LandlordPokerSet::getFourOneCount() const {
    // The third card always belongs to the four.
    return size() == 6 ? (*this)[2].count : poker::NO_COUNT;
}

// The four starts at position 0, 2 or 4. Positions 0 and 2 are equal only in the first case; in
// the other two, position 4 lies inside the four.
poker::COUNT LandlordPokerSet::getFourTwoCount() const {
    if (size() != 8) return poker::NO_COUNT;
    return (*this)[0].count == (*this)[2].count ? (*this)[0].count : (*this)[4].count;
}

poker::COUNT LandlordPokerSet::getBombCount() const {
    return size() == 2 || size() == 4 ? (*this)[0].count : poker::NO_COUNT;
}

poker::COUNT LandlordPokerSet::getKeyCount(TYPE keyType) const {
    switch (keyType) {
        case SINGLE: return getSingleCount();
        case PAIR: return getPairCount();
        case CONTINUOUS_SINGLE: return getContinuousSingleCount();
        case CONTINUOUS_PAIR: return getContinuousPairCount();
        case THREE: return getThreeCount();
        case THREE_ONE: return getThreeOneCount();
        case THREE_TWO: return getThreeTwoCount();
        case AIRCRAFT: return getAircraftCount();
        case AIRCRAFT_ONE: return getAircraftOneCount();
        case AIRCRAFT_TWO: return getAircraftTwoCount();
        case FOUR_ONE: return getFourOneCount();
        case FOUR_TWO: return getFourTwoCount();
        case BOMB: return getBombCount();
        default: return poker::NO_COUNT;
    }
}

int LandlordPokerSet::isGreaterThan(const LandlordPokerSet* table, TYPE hint) const {
    if (table == nullptr) return INVALID_SET;
    const TYPE tableType = table->getType(hint);
    // The table's type serves as the hint. Against 333 444 555 7 8 9 (AIRCRAFT_ONE, key 3), the
    // candidate 444 555 666 777 is read as AIRCRAFT_ONE with key 5 and wins; read alone it would
    // be a plain AIRCRAFT and not comparable.
    const TYPE ownType = getType(tableType);
    if (tableType == ERROR_TYPE || tableType == MISMATCH_TYPE || ownType == ERROR_TYPE || ownType == MISMATCH_TYPE) {
        return INVALID_SET;
    }
    // Bombs compare by their first card alone, so the rocket (small joker, 54) beats every four.
    if (ownType == BOMB && tableType == BOMB) {
        return countRank((*this)[0].count) > countRank((*table)[0].count) ? GREATER : NOT_GREATER;
    }
    // Bombs have to be settled before the types are compared, or a four against a straight would
    // end as NOT_COMPARABLE.
    if (ownType == BOMB) return GREATER;
    if (tableType == BOMB) return NOT_GREATER;
    if (ownType != tableType) return NOT_COMPARABLE;
    switch (ownType) {
        case CONTINUOUS_SINGLE:
        case CONTINUOUS_PAIR:
        case AIRCRAFT:
        case AIRCRAFT_ONE:
        case AIRCRAFT_TWO:
            // These types vary in length, so 34567 cannot be set against 456789; for the remaining
            // types the type itself fixes the number of cards.
            if (size() != table->size()) return NOT_COMPARABLE;
            break;
        default: break;
    }
    // Equal keys give NOT_GREATER, so a candidate has to be strictly higher.
    return countRank(getKeyCount(ownType)) > countRank(table->getKeyCount(tableType)) ? GREATER : NOT_GREATER;
}

bool LandlordPokerSet::operator==(const LandlordPokerSet& other) const {
    if (size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i) {
        if ((*this)[i].count != other[i].count) return false;
    }
    return true;
}

poker::COUNT LandlordPokerSet::getPokerNext(poker::COUNT count) {
    switch (count) {
        case poker::COUNT_K: return poker::COUNT_A;
        case poker::COUNT_A: return poker::COUNT_2;
        case poker::COUNT_2: return poker::SMALL_JOKER;
        case poker::SMALL_JOKER: return poker::BIG_JOKER;
        default:
            // From 3 to K the enum values are consecutive, so adding one is enough; K is left out
            // of this range because the ace follows it in rank.
            if (count >= poker::COUNT_3 && count < poker::COUNT_K) return static_cast<poker::COUNT>(count + 1);
            return poker::NO_COUNT;
    }
}

poker::COUNT LandlordPokerSet::getPokerLast(poker::COUNT count) {
    switch (count) {
        case poker::BIG_JOKER: return poker::SMALL_JOKER;
        case poker::SMALL_JOKER: return poker::COUNT_2;
        case poker::COUNT_2: return poker::COUNT_A;
        case poker::COUNT_A: return poker::COUNT_K;
        default:
            // The 3 is excluded as the lowest rank, so stepping down from it gives NO_COUNT and
            // not the 2.
            if (count > poker::COUNT_3 && count <= poker::COUNT_K) return static_cast<poker::COUNT>(count - 1);
            return poker::NO_COUNT;
    }
}
