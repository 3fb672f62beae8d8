// The hint searches, the hand split and the wing pickers against their former card-by-card
// implementation (ReferenceSearch.h), on seeded random hands and table sets: the same proposals
// in the same order, with the same colours and the same cached hand types.
//
// POKER_DIFF_SCALE=n multiplies every loop by n for a long run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "HandSplit.h"
#include "PokerText.h"
#include "RandomDeal.h"
#include "ReferenceSearch.h"

using namespace pokertest;
using T = LandlordPokerSet;
using List = HandPoker::PokerList;

namespace {

int scaled(int rounds) {
    const char* scale = std::getenv("POKER_DIFF_SCALE");
    return scale != nullptr && std::atoi(scale) > 0 ? rounds * std::atoi(scale) : rounds;
}

// A set as a caller sees it: its cards with colours and the type it answers (read on a copy,
// which keeps the cached type).
std::string shown(const LandlordPokerSet& s) {
    LandlordPokerSet copy = s;
    return colourText(s) + " #" + std::to_string(copy.getType());
}

std::string shown(const List& list) {
    std::string out;
    for (const LandlordPokerSet& s : list) out += (out.empty() ? "" : " | ") + shown(s);
    return out;
}

bool same(const LandlordPokerSet& a, const LandlordPokerSet& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    LandlordPokerSet ca = a;
    LandlordPokerSet cb = b;
    return ca.getType() == cb.getType();
}

bool same(const List& a, const List& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i])) return false;
    }
    return true;
}

bool holds(const OrderedPokerSet& s, const poker& c) {
    for (const poker& held : s) {
        if (held == c) return true;
    }
    return false;
}

poker card(int count, int copy) {
    if (count == poker::SMALL_JOKER || count == poker::BIG_JOKER)
        return poker{poker::NO_COLOR, static_cast<poker::COUNT>(count)};
    return poker{static_cast<poker::FLOWER_COLOR>(1 + copy % 4), static_cast<poker::COUNT>(count)};
}

// Counts of run slots: 3 .. K, A, 2, small joker, big joker.
constexpr int kSlots[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2, 14, 15};

class Inputs {
public:
    explicit Inputs(uint32_t seed) : rng_(seed) {}

    int below(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

    // 1 to 20 dealt cards, a quarter of them rich in consecutive triples and fours; now and then
    // a card of no count or a card held twice, as a corrupt message could make them.
    HandPoker hand() {
        const std::vector<poker> deck = shuffledDeck(rng_);
        const size_t size = 1 + below(20);
        HandPoker s;
        if (below(4) == 0) {
            for (int slot = below(12); slot < 13 && s.size() + 4 <= size; slot += 1 + (below(4) == 0)) {
                for (int copy = 2 + below(2); copy >= 0; --copy) s.addPoker(card(kSlots[slot], copy));
            }
        }
        for (size_t i = 0; s.size() < size && i < deck.size(); ++i) {
            if (s.getCountQuantity(deck[i].count) < (deck[i].count >= poker::SMALL_JOKER ? 1 : 4) &&
                !holds(s, deck[i])) {
                s.addPoker(deck[i]);
            }
        }
        const int odd = below(40);
        if (odd == 0) s.addPoker(poker{static_cast<poker::FLOWER_COLOR>(below(5)), poker::NO_COUNT});
        if (odd == 1) s.addPoker(s[below(static_cast<int>(s.size()))]);
        return s;
    }

    // A table set of any kind: a set built to a type, a lead or a follow of another hand, a random
    // handful, now and then with a card of no count.
    LandlordPokerSet table() {
        const int pick = below(10);
        if (pick < 4) return built();
        LandlordPokerSet s = randomTable(rng_);
        if (pick == 4) s.addPoker(poker{poker::HONG, poker::NO_COUNT});
        return s;
    }

    // The type the table set is said to be played under: mostly its own, sometimes none, an
    // aircraft reading or any value at all.
    T::TYPE type(const LandlordPokerSet& table) {
        switch (below(16)) {
            case 0: return T::UNKNOWN_TYPE;
            case 1: return static_cast<T::TYPE>(below(17) - 1);
            case 2: return static_cast<T::TYPE>(T::AIRCRAFT + below(3));
            default: return LandlordPokerSet(table).getType();
        }
    }

private:
    // A set built to one type from random counts (colours by copy), wings from anywhere.
    LandlordPokerSet built() {
        std::vector<int> counts;
        auto run = [&](int per, int minLength, int maxLength) {
            const int length = minLength + below(maxLength - minLength + 1);
            const int start = below(12 - length + 1);
            for (int s = start; s < start + length; ++s) counts.insert(counts.end(), per, kSlots[s]);
            return length;
        };
        auto any = [&](int n) { counts.insert(counts.end(), n, kSlots[below(13)]); };
        switch (below(13)) {
            case 0: any(1); break;
            case 1: any(2); break;
            case 2: run(1, 5, 12); break;
            case 3: run(2, 3, 8); break;
            case 4: any(3); break;
            case 5:
                any(3);
                any(1);
                break;
            case 6:
                any(3);
                any(2);
                break;
            case 7: run(3, 2, 5); break;
            case 8:
                for (int w = run(3, 2, 5); w > 0; --w) any(1);
                break;
            case 9:
                for (int w = run(3, 2, 4); w > 0; --w) any(2);
                break;
            case 10:
                any(4);
                any(1);
                any(1);
                break;
            case 11:
                any(4);
                any(2);
                any(2);
                break;
            default:
                if (below(2) == 0) {
                    counts = {poker::SMALL_JOKER, poker::BIG_JOKER};
                } else {
                    any(4);
                }
                break;
        }
        LandlordPokerSet s;
        int copies[16] = {};
        for (int c : counts) s.addPoker(card(c, copies[c]++));
        return s;
    }

    std::mt19937 rng_;
};

template <class Set>
Set copyAs(const OrderedPokerSet& cards) {
    Set s;
    s.addPokerSet(&cards);
    return s;
}

TEST(SearchDifferential, HintListsMatchTheFormerSearch) {
    Inputs in(20241229);
    const int rounds = scaled(200000);
    for (int round = 0; round < rounds; ++round) {
        const HandPoker hand = in.hand();
        const reference::Hand old = copyAs<reference::Hand>(hand);
        const LandlordPokerSet table = in.table();
        const T::TYPE type = in.type(table);
        LandlordPokerSet newTable = table;
        LandlordPokerSet oldTable = table;
        List got{set("3")};
        List want;
        hand.findGreaterThanPoker(&newTable, got, type);
        old.findGreaterThanPoker(&oldTable, want, type);
        ASSERT_TRUE(same(got, want)) << "hand " << colourText(hand) << ", table " << colourText(table) << " as " << type
                                     << "\n  now:    " << shown(got) << "\n  before: " << shown(want);
        ASSERT_EQ(newTable.getType(), oldTable.getType()) << colourText(table);
        if (round % 4 != 0) continue;
        hand.oneOutPokerHint(got);
        old.oneOutPokerHint(want);
        ASSERT_TRUE(same(got, want)) << "lead list of " << colourText(hand) << "\n  now:    " << shown(got)
                                     << "\n  before: " << shown(want);
    }
}

using NewSearch = void (HandPoker::*)(const LandlordPokerSet*, List&) const;
using OldSearch = void (reference::Hand::*)(const LandlordPokerSet*, List&) const;
struct Search {
    const char* name;
    NewSearch now;
    OldSearch before;
};
const Search kSearches[] = {
    {"single", &HandPoker::findGreaterThanSingle, &reference::Hand::findGreaterThanSingle},
    {"pair", &HandPoker::findGreaterThanPair, &reference::Hand::findGreaterThanPair},
    {"straight", &HandPoker::findGreaterThanContinuousSingle, &reference::Hand::findGreaterThanContinuousSingle},
    {"pairRun", &HandPoker::findGreaterThanContinuousPair, &reference::Hand::findGreaterThanContinuousPair},
    {"three", &HandPoker::findGreaterThanThree, &reference::Hand::findGreaterThanThree},
    {"threeOne", &HandPoker::findGreaterThanThreeOne, &reference::Hand::findGreaterThanThreeOne},
    {"threeTwo", &HandPoker::findGreaterThanThreeTwo, &reference::Hand::findGreaterThanThreeTwo},
    {"aircraft", &HandPoker::findGreaterThanAircraft, &reference::Hand::findGreaterThanAircraft},
    {"aircraftOne", &HandPoker::findGreaterThanAircraftOne, &reference::Hand::findGreaterThanAircraftOne},
    {"aircraftTwo", &HandPoker::findGreaterThanAircraftTwo, &reference::Hand::findGreaterThanAircraftTwo},
    {"fourOne", &HandPoker::findGreaterThanFourOne, &reference::Hand::findGreaterThanFourOne},
    {"fourTwo", &HandPoker::findGreaterThanFourTwo, &reference::Hand::findGreaterThanFourTwo},
    {"bomb", &HandPoker::findGreaterThanBomb, &reference::Hand::findGreaterThanBomb},
};

// Every search of `hand` against `table` as before; the dispatcher too, played under `type`.
void expectSameSearches(const HandPoker& hand, const LandlordPokerSet& table, T::TYPE type) {
    const reference::Hand old = copyAs<reference::Hand>(hand);
    const std::string where = "hand " + colourText(hand) + ", table " + colourText(table);
    for (const Search& s : kSearches) {
        List got{set("3")};
        List want;
        (hand.*s.now)(&table, got);
        (old.*s.before)(&table, want);
        ASSERT_TRUE(same(got, want)) << s.name << ": " << where << "\n  now:    " << shown(got)
                                     << "\n  before: " << shown(want);
    }
    LandlordPokerSet newTable = table;
    LandlordPokerSet oldTable = table;
    List got;
    List want;
    hand.findGreaterThanPoker(&newTable, got, type);
    old.findGreaterThanPoker(&oldTable, want, type);
    ASSERT_TRUE(same(got, want)) << where << " as " << type << "\n  now:    " << shown(got)
                                 << "\n  before: " << shown(want);
}

struct Corner {
    const char* name;
    const char* hand;
    const char* table;
    T::TYPE type;
};

// Cases the random inputs seldom reach.
const Corner kCorners[] = {
    // The first aircraft from the 5s is keyed at 6 (its wings make a triple of 9s), so the
    // next 5 starts another.
    {"aircraftStartTriedAgain", "5 5 5 5 6 6 6 7 7 7 8 8 8 9 9 9", "3 3 3 4 4 4 5 5 5 6 6 6 7 8 9 10", T::AIRCRAFT_ONE},
    // Wings 3 3 3 below the run spoil it as an aircraft with singles.
    {"winglessLowTripleSpoils", "3 3 3 7 7 7 8 8 8 9 9 9", "4 4 4 5 5 5 6 6 6 J Q K", T::AIRCRAFT_ONE},
    {"pairWingsOfAFour", "4 4 4 5 5 5 9 9 9 9 J J", "3 3 3 4 4 4 5 5 6 6", T::AIRCRAFT_TWO},
    {"noCountBetweenKingAndAce", "10 J Q K 0 A 2", "3 4 5 6 7", T::CONTINUOUS_SINGLE},
    {"noCountTriple", "0 0 0 5 6", "4 4 4 3", T::THREE_ONE},
    {"noCountPair", "h0 d0 8", "7 7", T::PAIR},
    {"fiveOfACount", "h5 h5 d5 s5 c5 6 6 SJ BJ", "3 3 3 3", T::BOMB},
    {"twoSmallJokers", "SJ SJ BJ 3", "3", T::SINGLE},
    {"fourOfTwosWithWings", "2 2 2 2 3 4 5 5", "4 4 4 4 5 9", T::FOUR_ONE},
};

TEST(SearchDifferential, CornerCasesMatchTheFormerSearch) {
    for (const Corner& c : kCorners) {
        SCOPED_TRACE(c.name);
        expectSameSearches(hand(c.hand), set(c.table), c.type);
    }
}

// Hands past 127 cards are counted in words, not byte lanes.
TEST(SearchDifferential, HandsOfSeveralDecksMatchTheFormerSearch) {
    Inputs in(11);
    std::mt19937 rng(5);
    for (const size_t size : {size_t{128}, size_t{150}, size_t{162}}) {
        std::vector<poker> decks;
        for (int d = 0; d < 3; ++d) {
            const std::vector<poker> deck = shuffledDeck(rng);
            decks.insert(decks.end(), deck.begin(), deck.end());
        }
        const HandPoker hand = takeCards<HandPoker>(decks, 0, size);
        for (int round = 0; round < 50; ++round) {
            const LandlordPokerSet table = in.table();
            expectSameSearches(hand, table, in.type(table));
            if (HasFatalFailure()) return;
        }
    }
}

// Every search writes over the list it is given: nothing the list held before (long sets kept
// on the heap, types cached under another reading, more sets than the answer has) may show.
TEST(SearchDifferential, ListsHeldBeforeAnswerAsEmptyOnes) {
    std::mt19937 rng(17);
    std::vector<poker> decks;
    for (int d = 0; d < 3; ++d) {
        const std::vector<poker> deck = shuffledDeck(rng);
        decks.insert(decks.end(), deck.begin(), deck.end());
    }
    // Its leads include aircraft of 36 cards and more, past a set's own buffer.
    const HandPoker big = takeCards<HandPoker>(decks, 0, decks.size());
    List before;
    big.oneOutPokerHint(before);
    for (const LandlordPokerSet& set : before) set.getType();  // each caches its type
    Inputs in(31);
    for (int round = 0; round < scaled(2000); ++round) {
        const HandPoker hand = in.hand();
        const LandlordPokerSet table = in.table();
        const T::TYPE type = in.type(table);
        const std::string where = "hand " + colourText(hand) + ", table " + colourText(table);
        for (const Search& s : kSearches) {
            List reused = before;
            List fresh;
            (hand.*s.now)(&table, reused);
            (hand.*s.now)(&table, fresh);
            ASSERT_TRUE(same(reused, fresh))
                << s.name << ": " << where << "\n  reused: " << shown(reused) << "\n  fresh:  " << shown(fresh);
        }
        List reused = before;
        List fresh;
        LandlordPokerSet reusedTable = table;
        LandlordPokerSet freshTable = table;
        hand.findGreaterThanPoker(&reusedTable, reused, type);
        hand.findGreaterThanPoker(&freshTable, fresh, type);
        ASSERT_TRUE(same(reused, fresh)) << where << " as " << type << "\n  reused: " << shown(reused)
                                         << "\n  fresh:  " << shown(fresh);
        reused = before;
        fresh.clear();
        hand.oneOutPokerHint(reused);
        hand.oneOutPokerHint(fresh);
        ASSERT_TRUE(same(reused, fresh)) << "lead list of " << colourText(hand);
    }
}

TEST(SearchDifferential, EverySearchMatchesTheFormerOne) {
    Inputs in(7);
    const int rounds = scaled(20000);
    for (int round = 0; round < rounds; ++round) {
        const HandPoker hand = in.hand();
        const LandlordPokerSet table = in.table();
        expectSameSearches(hand, table, in.type(table));
        if (HasFatalFailure()) return;
        PokerGroups got;
        PokerGroups want;
        splitPokerGroups(hand, got);
        reference::splitPokerGroups(hand, want);
        for (auto member :
             {&PokerGroups::rockets, &PokerGroups::bombs, &PokerGroups::aircrafts, &PokerGroups::continuousPairs,
              &PokerGroups::continuousSingles, &PokerGroups::threes, &PokerGroups::pairs, &PokerGroups::singles}) {
            ASSERT_TRUE(same(got.*member, want.*member))
                << "split of " << colourText(hand) << "\n  now:    " << shown(got.*member)
                << "\n  before: " << shown(want.*member);
        }
    }
}

TEST(SearchDifferential, WingPickersMatchTheFormerOnes) {
    Inputs in(99);
    const int rounds = scaled(50000);
    for (int round = 0; round < rounds; ++round) {
        const HandPoker hand = in.hand();
        HandPoker::PokerRefs used;
        for (const poker& c : hand) {
            if (in.below(3) == 0) used.push_back(&c);
        }
        HandPoker::CountList excluded;
        for (int k = in.below(3); k > 0; --k) excluded.push_back(static_cast<poker::COUNT>(in.below(16)));
        const std::string where = "hand " + colourText(hand) + ", " + std::to_string(used.size()) + " used";
        HandPoker::PokerRefs singles;
        HandPoker::PokerRefs oldSingles;
        HandPoker::findSingle(hand, used, excluded, singles);
        reference::Hand::findSingle(hand, used, excluded, oldSingles);
        ASSERT_EQ(singles, oldSingles) << where;
        HandPoker::PokerPairRefs pairs;
        HandPoker::PokerPairRefs oldPairs;
        HandPoker::findPair(hand, used, excluded, pairs);
        reference::Hand::findPair(hand, used, excluded, oldPairs);
        ASSERT_EQ(pairs, oldPairs) << where;
    }
}

}  // namespace
