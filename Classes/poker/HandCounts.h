#pragma once
// Internal to the card rules: a sorted hand seen per count, the hand split on counts (as a plan
// of counts, and with its cards placed), the writer that fills proposal sets in card order and
// the proposal list that refills a caller's list in place. The searches decide on these counts
// and turn a set into cards only when they keep it. Not part of the library's interface; pure
// logic, any thread.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "LandlordPokerSet.h"

namespace qpk::detail {

// The deck's counts in rank order: 3 .. K, A, 2, small joker, big joker.
constexpr poker::COUNT kRankOrder[] = {poker::COUNT_3, poker::COUNT_4,     poker::COUNT_5,  poker::COUNT_6,
                                       poker::COUNT_7, poker::COUNT_8,     poker::COUNT_9,  poker::COUNT_10,
                                       poker::COUNT_J, poker::COUNT_Q,     poker::COUNT_K,  poker::COUNT_A,
                                       poker::COUNT_2, poker::SMALL_JOKER, poker::BIG_JOKER};
constexpr int kRankSlots = 15;
constexpr int kRunSlots = 12;  // 3 .. A: the counts a run may hold, the first twelve above
constexpr int kKingSlot = 10;  // a run from the king to the ace crosses the rank of NO_COUNT

// Every count value in rank order, NO_COUNT (rank 20) between the king and the ace.
constexpr poker::COUNT kCountsByRank[] = {poker::COUNT_3, poker::COUNT_4, poker::COUNT_5,     poker::COUNT_6,
                                          poker::COUNT_7, poker::COUNT_8, poker::COUNT_9,     poker::COUNT_10,
                                          poker::COUNT_J, poker::COUNT_Q, poker::COUNT_K,     poker::NO_COUNT,
                                          poker::COUNT_A, poker::COUNT_2, poker::SMALL_JOKER, poker::BIG_JOKER};
constexpr int kCountValues = 16;
constexpr uint32_t kThreeToTwo = (1u << 13) - 1;  // slots 3 .. 2: the counts of fours, triples and pairs

inline int lowestSlot(uint32_t slots) { return __builtin_ctz(slots); }

// `n` values held inside the object, or on the heap when there are more (only hands far larger
// than a dealt one get there). The values start uninitialised.
template <class T, size_t kInline>
class InlineBuffer {
public:
    explicit InlineBuffer(size_t n) : data_(inline_) {
        if (n > kInline) {
            heap_.resize(n);
            data_ = heap_.data();
        }
    }
    InlineBuffer(const InlineBuffer&) = delete;
    InlineBuffer& operator=(const InlineBuffer&) = delete;

    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }

private:
    T* data_;
    T inline_[kInline];
    std::vector<T> heap_;
};

// Row p: a one in every byte lane from p up (lanes as in ByteLanes), as two words.
struct LaneOnesFrom {
    uint64_t words[17][2] = {};
    constexpr LaneOnesFrom() {
        for (int p = 0; p <= 16; ++p) {
            for (int lane = p; lane < 16; ++lane) words[p][lane >> 3] |= uint64_t{1} << (8 * (lane & 7));
        }
    }
};
inline constexpr LaneOnesFrom kLaneOnesFrom{};

// Sixteen byte lanes, so that one test covers every count at once: lane p of a hand's held
// counts is the count kCountsByRank[p] (rank positions), of the split's counts the slot
// kRankOrder[p]. Lanes hold at most 127.
class ByteLanes {
public:
    ByteLanes() = default;
    ByteLanes(uint64_t low, uint64_t high) : words_{low, high} {}

    // Lanes are picked by word without indexing, so that the words can stay in registers.
    void add(int lane, uint32_t n) { word(lane) += uint64_t{n} << (8 * (lane & 7)); }
    void subtract(int lane, uint32_t n) { word(lane) -= uint64_t{n} << (8 * (lane & 7)); }
    // Takes `n` from every lane of [first, last) (0 <= first <= last <= 16).
    void subtract(int first, int last, uint32_t n) {
        for (int w = 0; w < 2; ++w) words_[w] -= (kLaneOnesFrom.words[first][w] - kLaneOnesFrom.words[last][w]) * n;
    }
    // Lane p to out[p]: two stores where the byte order allows.
    void store(uint8_t* out) const {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        std::memcpy(out, &words_[0], sizeof words_[0]);
        std::memcpy(out + sizeof words_[0], &words_[1], sizeof words_[1]);
#else
        for (int p = 0; p < 16; ++p) out[p] = static_cast<uint8_t>(lane(p));
#endif
    }
    uint32_t lane(int p) const {
        return static_cast<uint32_t>((p < 8 ? words_[0] : words_[1]) >> (8 * (p & 7))) & 0xFFu;
    }
    // Lane by lane; REQUIRES: no lane of `other` above the same lane here.
    ByteLanes minus(const ByteLanes& other) const {
        return ByteLanes(words_[0] - other.words_[0], words_[1] - other.words_[1]);
    }
    // Bit p set: lane p holds at least `k` (1 <= k <= 127).
    uint32_t atLeast(uint32_t k) const { return highBits(words_[0], k) | highBits(words_[1], k) << 8; }
    uint32_t exactly(uint32_t k) const { return atLeast(k) & ~atLeast(k + 1); }
    // Rank positions to slots: the lane of NO_COUNT (position 11) drops out, the ace, the two and
    // the jokers move down one lane.
    ByteLanes slots() const {
        return ByteLanes(words_[0], (words_[1] & 0xFFFFFFu) | ((words_[1] >> 8) & 0x00FFFFFFFF000000u));
    }

private:
    uint64_t& word(int lane) { return lane < 8 ? words_[0] : words_[1]; }
    // Per byte b < 128: (b | 0x80) - k keeps the top bit exactly when b >= k, with no borrow into
    // the next byte; the multiply gathers the eight top bits into the top byte.
    static uint32_t highBits(uint64_t word, uint32_t k) {
        constexpr uint64_t kTop = 0x8080808080808080u;
        constexpr uint64_t kOnes = 0x0101010101010101u;
        const uint64_t top = ((word | kTop) - k * kOnes) & kTop;
        return static_cast<uint32_t>(((top >> 7) * 0x0102040810204080u) >> 56);
    }

    uint64_t words_[2] = {};
};

// The position of each count value in kCountsByRank. Slot s stands at position s below
// NO_COUNT's position, at s + 1 from it.
constexpr int kRankPosition[] = {11, 12, 13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15};
constexpr int kNoCountPosition = 11;

// Calls fn(first, last) for each block of equal counts of a card set, lowest rank first.
template <class Fn>
void forEachCount(const OrderedPokerSet& cards, Fn fn) {
    const size_t n = cards.size();
    size_t i = 0;
    while (i < n) {
        size_t j = i + 1;
        while (j < n && cards[j].count == cards[i].count) ++j;
        fn(i, j);
        i = j;
    }
}

// A sorted hand by count: for each count value, how many cards it holds and where the first
// stands. The cards of one count are adjacent in card order. Cards whose count is no COUNT value
// (only a corrupt card makes one) are left out: no search proposes them. Keeps a pointer to
// the hand's cards, which must outlive it and stay unchanged.
class HandCounts {
public:
    explicit HandCounts(const OrderedPokerSet& hand);
    HandCounts(const HandCounts&) = delete;
    HandCounts& operator=(const HandCounts&) = delete;

    const poker* cards() const { return cards_; }
    size_t size() const { return size_; }
    // REQUIRES: 0 <= count < kCountValues (for all three).
    uint32_t held(int count) const { return large_ == nullptr ? heldAt_[kRankPosition[count]] : large_[count]; }
    // The position of the k-th card (from 0) of `count`; REQUIRES: k < held(count).
    uint32_t at(int count, uint32_t k) const { return atPosition(kRankPosition[count], k); }
    const poker& card(int count, uint32_t k) const { return cards_[at(count, k)]; }
    // The same by rank position (0 <= p < kCountValues) and by slot of kRankOrder.
    uint32_t atPosition(int p, uint32_t k) const {
        return (large_ == nullptr ? firstAt_[p] : large_[kCountValues + kCountsByRank[p]]) + k;
    }
    uint32_t slotAt(int slot, uint32_t k) const { return atPosition(slot + (slot >= kNoCountPosition), k); }
    uint32_t heldAtPosition(int p) const { return large_ == nullptr ? heldAt_[p] : large_[kCountsByRank[p]]; }
    uint32_t heldInSlot(int slot) const { return heldAtPosition(slot + (slot >= kNoCountPosition)); }
    // How many cards each count holds, by rank position (at most 127 shown).
    const ByteLanes& heldByRank() const { return heldByRank_; }
    // The same by slot of kRankOrder (NO_COUNT left out).
    ByteLanes heldBySlot() const { return heldByRank_.slots(); }

private:
    // Both false at a card of no count value.
    bool countCards();
    bool countLargeHand();

    const poker* cards_;
    size_t size_;
    // Hands of fewer than 128 cards, by rank position: the cards of each count and the position of
    // its first, which stay below 128.
    uint8_t heldAt_[kCountValues];
    uint8_t firstAt_[kCountValues];
    std::vector<uint32_t> largeTables_;  // larger hands, by count value: held, then first
    const uint32_t* large_ = nullptr;    // largeTables_ in use
    ByteLanes heldByRank_;
    std::vector<poker> kept_;  // the cards of a corrupt hand that have a count value
};

// Fills proposal sets whose cards arrive in card order, without the sorted insert, and stamps
// the hand type a set was read as. The only code allowed to write a set's storage directly.
class PokerSetWriter {
public:
    // A new empty set at the end of `out`.
    static LandlordPokerSet& open(std::vector<LandlordPokerSet>& out) { return out.emplace_back(); }
    // Empties `set` and drops its cached type, keeping its buffer.
    static void empty(LandlordPokerSet& set) {
        set.pokers.clear();
        set.type = LandlordPokerSet::UNKNOWN_TYPE;
    }
    // REQUIRES: no card of `set` comes after `card` in card order. `Set`: LandlordPokerSet or
    // HandPoker.
    template <class Set>
    static void append(Set& set, const poker& card) {
        set.pokers.push_back(card);
    }
    // The same for `n` cards in card order, which are not cards of `set`.
    static void append(LandlordPokerSet& set, const poker* cards, size_t n) { set.pokers.append(cards, n); }
    // Room for `n` more cards at the end of `set`, to be written at once in card order.
    static poker* extend(LandlordPokerSet& set, size_t n) { return set.pokers.extend(n); }
    // The hand type `set` classifies as under the hint it was just read with.
    static void setType(const LandlordPokerSet& set, LandlordPokerSet::TYPE type) { set.type = type; }
};

// The greedy hand split (HandSplit.h) decided on counts alone: the slots that give each group
// its sets, each run as its slots, and how many cards of each slot the earlier groups took. No
// card is placed: the single and pair searches read the plan as it stands, CountSplit places
// the cards.
class SplitPlan {
public:
    enum Group { ROCKETS, BOMBS, AIRCRAFTS, CONTINUOUS_PAIRS, CONTINUOUS_SINGLES, THREES, PAIRS, SINGLES, kGroups };
    struct Run {
        int start, end;  // slots [start, end)
    };

    // From the cards each slot holds (HandCounts::heldBySlot).
    explicit SplitPlan(ByteLanes heldBySlot);

    // Bit s: slot s gives group g a set (for a run group, lies in one of its runs; for the rocket,
    // is one of the jokers it takes).
    uint32_t slots(Group g) const { return slots_[g]; }
    // The cards of the slot the groups before g took. The sets of a count take the first cards
    // left of it, so the first set of g that holds the slot starts at this card of the slot.
    uint32_t takenBefore(Group g, int slot) const { return takenBefore_[g][slot]; }
    // The runs of a run group, in the order taken (starts rising: a later run lies inside an
    // earlier one or wholly above all of them), and the cards each takes per count.
    size_t runCount(Group g) const { return runsFrom_[g - AIRCRAFTS + 1] - runsFrom_[g - AIRCRAFTS]; }
    const Run& run(Group g, size_t k) const { return runs_[runsFrom_[g - AIRCRAFTS] + k]; }
    // The cards a set of group g takes of each count (the rocket: of each joker; the singles: one).
    static uint32_t perCount(Group g) { return kPerCount[g]; }

private:
    static constexpr uint8_t kPerCount[kGroups] = {1, 4, 3, 2, 1, 3, 2, 1};

    // Takes the runs of group g, from starts up to slot kLastStart, of kMinCounts counts or more,
    // out of `left`, the cards each slot has left.
    template <Group g, int kLastStart, int kMinCounts>
    void takeRuns(ByteLanes& left);

    uint32_t slots_[kGroups] = {};
    uint8_t takenBefore_[kGroups][16];  // by group, the lanes as bytes
    // Each start is tried once: at most 11 aircraft, 10 pair runs and 8 straights.
    Run runs_[29];
    uint32_t runsFrom_[4] = {};  // the first run of each run group; the last: the end
};

// The split with its cards placed: the sets of each group, each as the positions of its cards
// in the hand, in card order. Sets are listed group by group in the order of taking.
class CountSplit : public SplitPlan {
public:
    explicit CountSplit(const HandCounts& hand);
    CountSplit(const CountSplit&) = delete;
    CountSplit& operator=(const CountSplit&) = delete;

    size_t setCount(Group g) const { return groupStart_[g + 1] - groupStart_[g]; }
    // The k-th set of group g: positions [setBegin, setEnd).
    uint32_t setBegin(Group g, size_t k) const { return setBegin_[groupStart_[g] + k]; }
    uint32_t setEnd(Group g, size_t k) const { return setBegin_[groupStart_[g] + k + 1]; }
    uint32_t position(uint32_t i) const { return positions_[i]; }
    const poker& card(uint32_t i) const { return hand_.cards()[positions_[i]]; }
    // The first card of the k-th set of group g.
    const poker& lowest(Group g, size_t k) const { return card(setBegin(g, k)); }

    // Appends the cards of the k-th set of group g to `set` (which holds none above them).
    void appendSet(Group g, size_t k, LandlordPokerSet& set) const;

private:
    const HandCounts& hand_;
    uint32_t groupStart_[kGroups + 1] = {};  // the first set of each group; the last: the end
    InlineBuffer<uint32_t, 24> positions_;
    InlineBuffer<uint32_t, 25> setBegin_;  // one more than the sets: the end of the last
};

using PokerList = std::vector<LandlordPokerSet>;

// A search's proposals, written over the caller's list: the elements it already holds are
// emptied and filled again in place, so their card buffers are kept; those left over go when
// the search ends.
class ProposalList {
public:
    explicit ProposalList(PokerList& list) : list_(list), reusable_(list.size()) {}
    ProposalList(const ProposalList&) = delete;
    ProposalList& operator=(const ProposalList&) = delete;
    ~ProposalList() { list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(size_), list_.end()); }

    // A new empty proposal at the end, stamped with the type set by stampWith (none at first).
    LandlordPokerSet& open() {
        if (size_ == reusable_) {
            list_.emplace_back();
            ++reusable_;
        }
        LandlordPokerSet& set = list_[size_++];
        PokerSetWriter::empty(set);
        PokerSetWriter::setType(set, stamp_);
        return set;
    }
    // The hand type the proposals opened from now on are known to classify as under the hint they
    // will be read with (UNKNOWN_TYPE: not known, left to classify).
    void stampWith(LandlordPokerSet::TYPE type) { stamp_ = type; }
    size_t size() const { return size_; }
    LandlordPokerSet& operator[](size_t i) { return list_[i]; }
    // Keeps the first `n` proposals; REQUIRES: n <= size().
    void truncate(size_t n) { size_ = n; }

private:
    PokerList& list_;
    size_t size_ = 0;
    size_t reusable_;  // the elements of list_
    LandlordPokerSet::TYPE stamp_ = LandlordPokerSet::UNKNOWN_TYPE;
};

// The hand split of `cards` appended to eight lists in the order of CountSplit::Group (rockets,
// fours, aircraft, pair runs, straights, triples, pairs, singles), each set a new element.
void splitInto(const OrderedPokerSet& cards, PokerList* const (&groups)[CountSplit::kGroups]);

}  // namespace qpk::detail
