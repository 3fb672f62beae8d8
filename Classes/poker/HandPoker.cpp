#include "HandPoker.h"

#include <array>
#include <cstdint>
#include <utility>

#include "HandCounts.h"

namespace {

using qpk::detail::CountSplit;
using qpk::detail::forEachCount;
using qpk::detail::HandCounts;
using qpk::detail::InlineBuffer;
using qpk::detail::kCountsByRank;
using qpk::detail::kRankOrder;
using qpk::detail::PokerSetWriter;
using qpk::detail::ProposalList;
using qpk::detail::SplitPlan;
using TYPE = LandlordPokerSet::TYPE;
using PokerList = HandPoker::PokerList;
using Group = SplitPlan::Group;

constexpr uint32_t kNoCard = UINT32_MAX;

inline int rankOf(const poker& card) { return countRank(card.count); }

// Copies `n` cards, a number the compiler sees.
template <uint32_t n>
void copyCards(const poker* from, poker* to) {
    for (uint32_t i = 0; i < n; ++i) to[i] = from[i];
}

// Calls fn(count) for each count the hand holds, in rank order.
template <class Fn>
void forEachHeldCount(const HandCounts& hand, Fn fn) {
    for (const poker::COUNT c : kCountsByRank) {
        if (hand.held(c) > 0) fn(c);
    }
}

// Bit p set: the count at rank position p ranks above `keyRank`. The ranks by position are
// 3 .. 13, 20, 21, 22, 54, 55: the first position above a rank follows from its range.
constexpr uint32_t positionsAbove(int keyRank) {
    int p = 0;
    if (keyRank < 3) {
    } else if (keyRank <= 13) {
        p = keyRank - 2;
    } else if (keyRank < 20) {
        p = 11;
    } else if (keyRank <= 22) {
        p = keyRank - 8;
    } else {
        p = keyRank < 54 ? 14 : (keyRank == 54 ? 15 : 16);
    }
    return (0xFFFFu << p) & 0xFFFFu;
}

constexpr bool positionsAboveHoldsForEveryRank() {
    for (int rank = 0; rank <= 60; ++rank) {
        uint32_t above = 0;
        for (int p = 0; p < qpk::detail::kCountValues; ++p) {
            if (countRank(kCountsByRank[p]) > rank) above |= 1u << p;
        }
        if (positionsAbove(rank) != above) return false;
    }
    return true;
}
static_assert(positionsAboveHoldsForEveryRank(), "positionsAbove follows the rank of every position");

// Slots and rank positions differ only by NO_COUNT's position, between the king and the ace.
using qpk::detail::kNoCountPosition;
constexpr uint32_t kBelowNoCount = (1u << kNoCountPosition) - 1;
constexpr uint32_t slotsOf(uint32_t positions) {
    return (positions & kBelowNoCount) | ((positions >> (kNoCountPosition + 1)) << kNoCountPosition);
}
constexpr uint32_t positionsOf(uint32_t slots) {
    return (slots & kBelowNoCount) | ((slots >> kNoCountPosition) << (kNoCountPosition + 1));
}

// The wing candidates, in their order, over any source of free cards. A source lists its blocks
// (the cards of one count, lowest rank first) with forEachBlock(fn(block)), answers the number
// of free cards of a block with freeIn(block) and the position of its m-th free card with
// nthFree(block, m).

// Single wings: each card alone free in its count; failing that, the first free card of each
// count with two free, then of each count with three. A count with four free gives none.
template <class Free, class Fn>
void forEachSingleWing(const Free& free, Fn fn) {
    bool found = false;
    free.forEachBlock([&](auto block) {
        if (free.freeIn(block) != 1) return;
        found = true;
        fn(free.nthFree(block, 0));
    });
    if (found) return;
    for (size_t held : {size_t{2}, size_t{3}}) {
        free.forEachBlock([&](auto block) {
            if (free.freeIn(block) == held) fn(free.nthFree(block, 0));
        });
    }
}

// Pair wings: the two free cards of each count with two free, then the first two of each count
// with three free.
template <class Free, class Fn>
void forEachPairWing(const Free& free, Fn fn) {
    for (size_t held : {size_t{2}, size_t{3}}) {
        free.forEachBlock([&](auto block) {
            if (free.freeIn(block) == held) fn(free.nthFree(block, 0), free.nthFree(block, 1));
        });
    }
}

// The free cards of the public wing pickers: any card set, cards used by reference.
class ReferencedFree {
public:
    struct Block {
        size_t first, last;
    };

    ReferencedFree(const OrderedPokerSet& cards, const HandPoker::PokerRefs& used, const HandPoker::CountList& excluded)
        : cards_(cards), free_(cards.size()) {
        for (size_t i = 0; i < cards.size(); ++i) {
            free_[i] = qpk::find(excluded.begin(), excluded.end(), cards[i].count) == excluded.end();
        }
        const poker* base = cards.begin();
        for (const poker* p : used) {
            if (p >= base && p < base + cards.size()) free_[p - base] = 0;
        }
    }

    template <class Fn>
    void forEachBlock(Fn fn) const {
        forEachCount(cards_, [&](size_t first, size_t last) { fn(Block{first, last}); });
    }
    size_t freeIn(Block b) const {
        size_t k = 0;
        for (size_t i = b.first; i < b.last; ++i) k += free_[i];
        return k;
    }
    size_t nthFree(Block b, size_t m) const {
        for (size_t i = b.first; i < b.last; ++i) {
            if (free_[i] && m-- == 0) return i;
        }
        return b.last;
    }

private:
    const OrderedPokerSet& cards_;
    InlineBuffer<unsigned char, 64> free_;
};

// Which cards a proposal of the aircraft and four searches holds, and which are still free for
// its wings. The proposal is the used cards in card order.
class CardStates {
public:
    explicit CardStates(const HandCounts& hand) : hand_(hand), state_(hand.size()) {}

    void reset() {
        for (size_t i = 0; i < hand_.size(); ++i) state_[i] = kFree;
        for (int c = 0; c < qpk::detail::kCountValues; ++c) free_[c] = hand_.held(c);
    }
    void use(uint32_t pos) {
        if (state_[pos] == kFree) --free_[hand_.cards()[pos].count];
        state_[pos] = kUsed;
    }
    // No card of `count` left free is used any more.
    void exclude(int count) {
        for (uint32_t k = 0; k < hand_.held(count); ++k) {
            uint8_t& s = state_[hand_.at(count, k)];
            if (s == kFree) s = kExcluded;
        }
        free_[count] = 0;
    }

    template <class Fn>
    void forEachBlock(Fn fn) const {
        forEachHeldCount(hand_, fn);
    }
    size_t freeIn(int count) const { return free_[count]; }
    uint32_t nthFree(int count, size_t m) const {
        for (uint32_t k = 0; k < hand_.held(count); ++k) {
            const uint32_t pos = hand_.at(count, k);
            if (state_[pos] == kFree && m-- == 0) return pos;
        }
        return kNoCard;
    }

    // Picks `wings` wings one after the other, each the first candidate left; false when one is
    // missing.
    bool pickWings(size_t wings, bool pairWings) {
        for (size_t w = 0; w < wings; ++w) {
            uint32_t a = kNoCard;
            uint32_t b = kNoCard;
            if (pairWings) {
                forEachPairWing(*this, [&](uint32_t x, uint32_t y) {
                    if (a != kNoCard) return;
                    a = x;
                    b = y;
                });
            } else {
                forEachSingleWing(*this, [&](uint32_t x) {
                    if (a == kNoCard) a = x;
                });
            }
            if (a == kNoCard) return false;
            use(a);
            if (b != kNoCard) use(b);
        }
        return true;
    }

    // The used cards as a new proposal at the end of `out`.
    LandlordPokerSet& propose(ProposalList& out) const {
        LandlordPokerSet& set = out.open();
        for (size_t i = 0; i < hand_.size(); ++i) {
            if (state_[i] == kUsed) PokerSetWriter::append(set, hand_.cards()[i]);
        }
        return set;
    }

private:
    enum : uint8_t { kFree, kUsed, kExcluded };

    const HandCounts& hand_;
    InlineBuffer<uint8_t, 64> state_;
    uint32_t free_[qpk::detail::kCountValues];
};

// Straights, pair runs and aircraft: for each start count above the key (up to
// `lastStartRank`), the run of `length` cards with `kPerCount` cards of each count, 3 .. A, made of
// the lowest colours. A card of no count stands between the king and the ace and ends a run there.
template <uint32_t kPerCount>
void findRuns(const HandCounts& hand, size_t length, poker::COUNT key, int lastStartRank, ProposalList& out) {
    // Every key getter answers NO_COUNT (rank 20, above every start) for a length its type cannot have.
    if (length == 0 || length % kPerCount != 0) return;
    const size_t counts = length / kPerCount;
    if (counts > qpk::detail::kRunSlots) return;
    const int keyRank = countRank(key);
    // Bit s: slot s holds `kPerCount` cards; a start without them makes no run. Only a run of one
    // count may stand at the ace when the king and the ace are not linked.
    uint32_t enough = hand.heldBySlot().atLeast(kPerCount) & ((1u << qpk::detail::kRunSlots) - 1);
    if (hand.held(poker::NO_COUNT) != 0 && counts > 1) enough &= ~(1u << (qpk::detail::kKingSlot + 1));
    // Bit s: every slot of the run from s holds enough; bits past the ace are clear, so no run
    // found here passes it.
    uint32_t starts = enough;
    for (size_t i = 1; i < counts && starts != 0; ++i) starts &= enough >> i;
    for (; starts != 0; starts &= starts - 1) {
        const size_t s = qpk::detail::lowestSlot(starts);
        const int rank = countRank(kRankOrder[s]);
        if (rank <= keyRank) continue;
        if (rank > lastStartRank) break;
        poker* cards = PokerSetWriter::extend(out.open(), length);
        for (size_t i = s; i < s + counts; ++i) {
            const poker* first = &hand.card(kRankOrder[i], 0);
            for (uint32_t k = 0; k < kPerCount; ++k) *cards++ = first[k];
        }
    }
}

// Each count held exactly three times above the key.
void findThrees(const HandCounts& hand, poker::COUNT key, ProposalList& out) {
    for (uint32_t p = hand.heldByRank().exactly(3) & positionsAbove(countRank(key)); p != 0; p &= p - 1) {
        PokerSetWriter::append(out.open(), &hand.cards()[hand.atPosition(qpk::detail::lowestSlot(p), 0)], 3);
    }
}

// Each count held exactly three times above the key, with each of its wing candidates (one card
// or a pair), as forEachSingleWing and forEachPairWing find them among the cards of every other
// count: the wings are the first cards of counts held one to three times.
template <uint32_t kWingCards>
void findThreesWithWing(const HandCounts& hand, poker::COUNT key, ProposalList& out) {
    const qpk::detail::ByteLanes& held = hand.heldByRank();
    const uint32_t ones = held.exactly(1);
    const uint32_t twos = held.exactly(2);
    const uint32_t threes = held.exactly(3);
    for (uint32_t tp = threes & positionsAbove(countRank(key)); tp != 0; tp &= tp - 1) {
        const int t = qpk::detail::lowestSlot(tp);
        const uint32_t others = ~(1u << t);
        const poker* triple = &hand.cards()[hand.atPosition(t, 0)];
        auto propose = [&](uint32_t wings) {
            for (; wings != 0; wings &= wings - 1) {
                const int p = qpk::detail::lowestSlot(wings);
                const poker* wing = &hand.cards()[hand.atPosition(p, 0)];
                poker* cards = PokerSetWriter::extend(out.open(), 3 + kWingCards);
                // Cards of one count are adjacent, so the wing goes wholly before or after the triple.
                if (p < t) {
                    copyCards<kWingCards>(wing, cards);
                    copyCards<3>(triple, cards + kWingCards);
                } else {
                    copyCards<3>(triple, cards);
                    copyCards<kWingCards>(wing, cards + 3);
                }
            }
        };
        if (kWingCards == 1 && (ones & others) != 0) {
            propose(ones & others);
        } else {
            propose(twos & others);
            propose(threes & others);
        }
    }
}

// Whether the aircraft walk from the card at `pos` can find `triples` triples: three cards left
// of its count from there, then three of each next count. A quick test on counts; the walk
// decides.
bool mayStartRun(const HandCounts& hand, uint32_t pos, size_t triples) {
    int c = hand.cards()[pos].count;
    if (hand.held(c) - (pos - hand.at(c, 0)) < 3) return false;
    for (size_t t = 1; t < triples; ++t) {
        c = LandlordPokerSet::getPokerNext(static_cast<poker::COUNT>(c));
        if (hand.held(c) < 3) return false;
    }
    return true;
}

// Aircraft runs of `triples` triples with as many wings, one proposal per start. The walk goes
// card by card as the aircraft search's did, so a start count whose first proposal is keyed
// elsewhere is tried again from its next card.
void findAircraftWithWings(const HandCounts& hand, const LandlordPokerSet* table, bool pairWings, ProposalList& out) {
    const size_t triples = table->size() / (pairWings ? 5 : 4);
    if (triples == 0 || triples > qpk::detail::kRunSlots) return;
    // Without `triples` consecutive counts held three times up to the ace no walk can succeed.
    uint32_t runStarts = hand.heldBySlot().atLeast(3) & ((1u << qpk::detail::kRunSlots) - 1);
    for (size_t t = 1; t < triples; ++t) runStarts &= runStarts >> 1;
    if (runStarts == 0) return;
    const poker::COUNT key = pairWings ? table->getAircraftTwoCount() : table->getAircraftOneCount();
    const int keyRank = countRank(key);
    const poker* cards = hand.cards();
    const size_t n = hand.size();
    CardStates states(hand);
    bool proposed = false;
    poker::COUNT lastKey = poker::NO_COUNT;
    for (size_t i = 0; i < n; ++i) {
        const poker& start = cards[i];
        if (rankOf(start) <= keyRank) continue;
        if (rankOf(start) > 13) break;
        if (proposed && lastKey == start.count) continue;
        if (!mayStartRun(hand, static_cast<uint32_t>(i), triples)) continue;
        states.reset();
        states.use(static_cast<uint32_t>(i));
        size_t taken = 1;
        poker::COUNT last = start.count;
        for (size_t j = i + 1; j < n && taken < 3 * triples; ++j) {
            const poker& card = cards[j];
            if (rankOf(card) > 21) break;
            if (taken % 3 != 0) {
                if (card.count != last) break;
            } else if (card.count == last) {
                continue;
            } else if (card.count == LandlordPokerSet::getPokerNext(last)) {
                last = card.count;
            } else {
                break;
            }
            states.use(static_cast<uint32_t>(j));
            ++taken;
        }
        if (taken != 3 * triples) continue;
        if (pairWings) {
            for (poker::COUNT c = start.count;; c = LandlordPokerSet::getPokerNext(c)) {
                states.exclude(c);
                if (c == last) break;
            }
        }
        if (!states.pickWings(triples, pairWings)) continue;
        const LandlordPokerSet& set = states.propose(out);
        lastKey = pairWings ? set.getAircraftTwoCount() : set.getAircraftOneCount();
        proposed = true;
    }
}

// Fours with two wings (singles or pairs), one proposal per window of four cards of one count.
void findFoursWithWings(const HandCounts& hand, poker::COUNT key, bool pairWings, ProposalList& out) {
    const int keyRank = countRank(key);
    CardStates states(hand);
    for (const poker::COUNT c : kCountsByRank) {
        if (hand.held(c) < 4 || countRank(c) <= keyRank) continue;
        for (uint32_t first = 0; first + 4 <= hand.held(c); ++first) {
            states.reset();
            for (uint32_t k = first; k < first + 4; ++k) states.use(hand.at(c, k));
            states.exclude(c);
            if (states.pickWings(2, pairWings)) states.propose(out);
        }
    }
}

// The fours of 3 .. 2 ranking above `keyRank` (each window of four cards of one count, or only
// the lowest of each count), then the rocket when `rocket` is set and the hand holds it.
void appendBombs(const HandCounts& hand, int keyRank, bool everyWindow, bool rocket, ProposalList& out) {
    // Rank positions of 3 .. 2 (NO_COUNT's left out); the jokers stand at 14 and 15.
    constexpr uint32_t kFourCounts = ((1u << 14) - 1) & ~(1u << kNoCountPosition);
    const qpk::detail::ByteLanes& held = hand.heldByRank();
    for (uint32_t fours = held.atLeast(4) & kFourCounts & positionsAbove(keyRank); fours != 0; fours &= fours - 1) {
        const int p = qpk::detail::lowestSlot(fours);
        const uint32_t windows = everyWindow ? hand.heldAtPosition(p) - 3 : 1;
        for (uint32_t first = 0; first < windows; ++first) {
            PokerSetWriter::append(out.open(), &hand.cards()[hand.atPosition(p, first)], 4);
        }
    }
    if (rocket && hand.heldAtPosition(14) > 0 && hand.heldAtPosition(15) > 0) {
        // The adjacent pair: the last small joker and the first big joker.
        PokerSetWriter::append(out.open(), &hand.card(poker::BIG_JOKER, 0) - 1, 2);
    }
}

// Offers, group after group, the cards from the first set of the group through each of its
// slots still open (`open` by slot), lowest slot first, and closes the slot; answers the slots
// left open. This is the order of the group's sets and of the cards inside them: a later run of
// a group lies inside an earlier one, whose counts are offered already, or wholly above them.
template <size_t kGroups, class Offer>
uint32_t offerFromGroups(const HandCounts& hand, const SplitPlan& plan, const Group (&groups)[kGroups], uint32_t open,
                         Offer offer) {
    for (const Group g : groups) {
        uint32_t offered = plan.slots(g) & open;
        open &= ~offered;
        for (; offered != 0; offered &= offered - 1) {
            const int s = qpk::detail::lowestSlot(offered);
            offer(&hand.cards()[hand.slotAt(s, plan.takenBefore(g, s))]);
        }
    }
    return open;
}

// Single cards above the key, by group of the split: singles, then the lowest card of each pair
// and triple, then every card of the straights, pair runs and aircraft; each count once.
void listSingles(const HandCounts& hand, int keyRank, ProposalList& out) {
    const SplitPlan plan(hand.heldBySlot());
    constexpr Group kOrder[] = {SplitPlan::SINGLES,          SplitPlan::PAIRS,
                                SplitPlan::THREES,           SplitPlan::CONTINUOUS_SINGLES,
                                SplitPlan::CONTINUOUS_PAIRS, SplitPlan::AIRCRAFTS};
    offerFromGroups(hand, plan, kOrder, slotsOf(positionsAbove(keyRank)),
                    [&](const poker* card) { PokerSetWriter::append(out.open(), *card); });
}

// Pairs above the key: the split's pairs, the lowest two of its triples, the pairs inside its
// pair runs and aircraft that beat the table set, then the counts the hand holds exactly twice
// and exactly three times; each count once.
void listPairs(const HandCounts& hand, const LandlordPokerSet* table, ProposalList& out) {
    const SplitPlan plan(hand.heldBySlot());
    auto offer = [&](const poker* cards) { PokerSetWriter::append(out.open(), cards, 2); };
    constexpr Group kSets[] = {SplitPlan::PAIRS, SplitPlan::THREES};
    constexpr Group kRuns[] = {SplitPlan::CONTINUOUS_PAIRS, SplitPlan::AIRCRAFTS};
    const uint32_t above = positionsAbove(countRank(table->getPairCount()));
    uint32_t open = offerFromGroups(hand, plan, kSets, slotsOf(above), offer);
    // A pair out of a run is tested against the table set itself, which need not be a pair.
    if (table->getType(LandlordPokerSet::PAIR) == LandlordPokerSet::PAIR)
        open = offerFromGroups(hand, plan, kRuns, open, offer);
    // NO_COUNT is in no group: it is still open when it ranks above the key.
    const uint32_t openPositions = positionsOf(open) | (above & (1u << kNoCountPosition));
    for (uint32_t held : {2u, 3u}) {
        for (uint32_t p = hand.heldByRank().exactly(held) & openPositions; p != 0; p &= p - 1) {
            offer(&hand.card(kCountsByRank[qpk::detail::lowestSlot(p)], 0));
        }
    }
}

// Keeps what beats the table set under `type`, each set once; compares as the table would.
void keepBeating(const LandlordPokerSet* table, TYPE type, ProposalList& list) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].isGreaterThan(table, type) != LandlordPokerSet::GREATER) continue;
        bool repeated = false;
        for (size_t k = 0; k < kept && !repeated; ++k) repeated = list[k] == list[i];
        if (repeated) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.truncate(kept);
}

// The same-type proposals of the dispatcher, classified under `type`. Only the aircraft with
// wings need the table's own comparison: every other search builds sets of the table's type with
// a higher key, each once.
void listSameType(const HandCounts& hand, const LandlordPokerSet* table, TYPE type, ProposalList& out) {
    out.stampWith(type);
    switch (type) {
        case LandlordPokerSet::SINGLE: listSingles(hand, countRank(table->getSingleCount()), out); break;
        case LandlordPokerSet::PAIR: listPairs(hand, table, out); break;
        case LandlordPokerSet::CONTINUOUS_SINGLE:
            findRuns<1>(hand, table->size(), table->getContinuousSingleCount(), 10, out);
            break;
        case LandlordPokerSet::CONTINUOUS_PAIR:
            findRuns<2>(hand, table->size(), table->getContinuousPairCount(), 12, out);
            break;
        case LandlordPokerSet::AIRCRAFT: findRuns<3>(hand, table->size(), table->getAircraftCount(), 13, out); break;
        case LandlordPokerSet::THREE: findThrees(hand, table->getThreeCount(), out); break;
        case LandlordPokerSet::THREE_ONE:
        case LandlordPokerSet::THREE_TWO:
            if (type == LandlordPokerSet::THREE_ONE) {
                findThreesWithWing<1>(hand, table->getThreeOneCount(), out);
            } else {
                findThreesWithWing<2>(hand, table->getThreeTwoCount(), out);
            }
            break;
        case LandlordPokerSet::AIRCRAFT_ONE:
        case LandlordPokerSet::AIRCRAFT_TWO:
            out.stampWith(LandlordPokerSet::UNKNOWN_TYPE);  // keepBeating classifies them
            findAircraftWithWings(hand, table, type == LandlordPokerSet::AIRCRAFT_TWO, out);
            keepBeating(table, type, out);
            break;
        default: break;  // fours with wings and bombs are answered by bombs alone
    }
}

}  // namespace

void HandPoker::findGreaterThanPoker(const LandlordPokerSet* table, PokerList& list, TYPE type) const {
    ProposalList out(list);
    if (table == nullptr) return;
    if (type == LandlordPokerSet::UNKNOWN_TYPE) type = table->getType();
    // Every proposal is compared with the table set read under `type`; an invalid reading accepts
    // nothing, and one of another type only bombs.
    const TYPE tableType = table->getType(type);
    if (tableType == LandlordPokerSet::ERROR_TYPE || tableType == LandlordPokerSet::MISMATCH_TYPE) return;
    const HandCounts hand(*this);
    if (tableType == type) listSameType(hand, table, type, out);
    int keyRank = 0;
    if (tableType == LandlordPokerSet::BOMB) keyRank = countRank((*table)[0].count);
    // Bombs compare by their first card: the rocket (small joker) beats all but the rocket.
    out.stampWith(LandlordPokerSet::BOMB);
    appendBombs(hand, keyRank, false, countRank(poker::SMALL_JOKER) > keyRank, out);
}

void HandPoker::oneOutPokerHint(PokerList& list) const {
    ProposalList out(list);
    const HandCounts hand(*this);
    const CountSplit split(hand);
    // The wing stocks are the singles and pairs as split; leading a set never uses them up.
    const Group order[] = {
        CountSplit::AIRCRAFTS, CountSplit::CONTINUOUS_PAIRS, CountSplit::CONTINUOUS_SINGLES, CountSplit::THREES,
        CountSplit::PAIRS,     CountSplit::SINGLES};
    // The groups with sets still to lead, in the order above, each with its next set and the
    // rank of that set's lowest card. A group used up leaves the list.
    Group live[6];
    size_t next[6] = {};
    int head[6];
    int lives = 0;
    for (const Group g : order) {
        if (split.setCount(g) == 0) continue;
        live[lives] = g;
        head[lives++] = rankOf(split.lowest(g, 0));
    }
    while (lives > 0) {
        int best = 0;
        for (int g = 1; g < lives; ++g) {
            if (head[g] < head[best]) best = g;  // equal ranks: the earlier group wins
        }
        const Group group = live[best];
        const size_t k = next[best]++;
        if (next[best] < split.setCount(group)) {
            head[best] = rankOf(split.lowest(group, next[best]));
        } else {
            --lives;
            for (int g = best; g < lives; ++g) {
                live[g] = live[g + 1];
                next[g] = next[g + 1];
                head[g] = head[g + 1];
            }
        }
        // An aircraft takes a wing per triple, a triple one; singles first, else pairs, else none.
        size_t wings = 0;
        Group stock = CountSplit::SINGLES;
        if (group == CountSplit::AIRCRAFTS || group == CountSplit::THREES) {
            wings = group == CountSplit::THREES ? 1 : (split.setEnd(group, k) - split.setBegin(group, k)) / 3;
            if (split.setCount(CountSplit::SINGLES) < wings) stock = CountSplit::PAIRS;
            if (split.setCount(stock) < wings) wings = 0;
        }
        // Positions follow card order, so the set and its wings merge by position.
        uint32_t i = split.setBegin(group, k);
        const uint32_t end = split.setEnd(group, k);
        uint32_t w = split.setBegin(stock, 0);
        const uint32_t wingEnd = wings == 0 ? w : split.setEnd(stock, wings - 1);
        poker* cards = PokerSetWriter::extend(out.open(), end - i + wingEnd - w);
        while (i < end || w < wingEnd) {
            const bool wingNext = w < wingEnd && (i == end || split.position(w) < split.position(i));
            *cards++ = split.card(wingNext ? w++ : i++);
        }
    }
    for (const Group g : {CountSplit::BOMBS, CountSplit::ROCKETS}) {
        for (size_t k = 0; k < split.setCount(g); ++k) split.appendSet(g, k, out.open());
    }
}

void HandPoker::findGreaterThanSingle(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    listSingles(HandCounts(*this), countRank(table->getSingleCount()), out);
}

void HandPoker::findGreaterThanPair(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    listPairs(HandCounts(*this), table, out);
}

void HandPoker::findGreaterThanContinuousSingle(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    findRuns<1>(HandCounts(*this), table->size(), table->getContinuousSingleCount(), 10, out);
}

void HandPoker::findGreaterThanContinuousPair(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    findRuns<2>(HandCounts(*this), table->size(), table->getContinuousPairCount(), 12, out);
}

void HandPoker::findGreaterThanAircraft(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    findRuns<3>(HandCounts(*this), table->size(), table->getAircraftCount(), 13, out);
}

void HandPoker::findGreaterThanThree(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    findThrees(HandCounts(*this), table->getThreeCount(), out);
}

void HandPoker::findGreaterThanThreeOne(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    findThreesWithWing<1>(HandCounts(*this), table->getThreeOneCount(), out);
}

void HandPoker::findGreaterThanThreeTwo(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    findThreesWithWing<2>(HandCounts(*this), table->getThreeTwoCount(), out);
}

void HandPoker::findGreaterThanAircraftOne(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    findAircraftWithWings(HandCounts(*this), table, false, out);
}

void HandPoker::findGreaterThanAircraftTwo(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    findAircraftWithWings(HandCounts(*this), table, true, out);
}

void HandPoker::findGreaterThanFourOne(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    findFoursWithWings(HandCounts(*this), table->getFourOneCount(), false, out);
}

void HandPoker::findGreaterThanFourTwo(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    findFoursWithWings(HandCounts(*this), table->getFourTwoCount(), true, out);
}

void HandPoker::findGreaterThanBomb(const LandlordPokerSet* table, PokerList& list) const {
    ProposalList out(list);
    const bool againstBomb = table->getType() == LandlordPokerSet::BOMB;
    appendBombs(HandCounts(*this), againstBomb ? countRank(table->getBombCount()) : 0, true, true, out);
}

int HandPoker::getCountNumber(poker::COUNT count, const OrderedPokerSet& cards, const PokerRefs& used,
                              const CountList& excluded) {
    if (qpk::find(excluded.begin(), excluded.end(), count) != excluded.end()) return 0;
    int n = 0;
    for (const poker& card : cards) {
        if (card.count == count && qpk::find(used.begin(), used.end(), &card) == used.end()) ++n;
    }
    return n;
}

int HandPoker::findCount(int n, poker::COUNT count, const OrderedPokerSet& cards, const PokerRefs& used,
                         const CountList& excluded, PokerRefs& out) {
    out.clear();
    if (static_cast<int>(out.size()) >= n) return 1;
    if (qpk::find(excluded.begin(), excluded.end(), count) != excluded.end()) return 0;
    for (const poker& card : cards) {
        if (card.count != count || qpk::find(used.begin(), used.end(), &card) != used.end()) continue;
        out.push_back(&card);
        if (static_cast<int>(out.size()) >= n) return 1;
    }
    return 0;
}

void HandPoker::findSingle(const OrderedPokerSet& cards, const PokerRefs& used, const CountList& excluded,
                           PokerRefs& out) {
    out.clear();
    forEachSingleWing(ReferencedFree(cards, used, excluded), [&](size_t i) { out.push_back(&cards[i]); });
}

void HandPoker::findPair(const OrderedPokerSet& cards, const PokerRefs& used, const CountList& excluded,
                         PokerPairRefs& out) {
    out.clear();
    forEachPairWing(ReferencedFree(cards, used, excluded),
                    [&](size_t a, size_t b) { out.emplace_back(&cards[a], &cards[b]); });
}
