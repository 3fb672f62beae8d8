#include "HandCounts.h"

#include <array>
#include <utility>

namespace qpk::detail {

HandCounts::HandCounts(const OrderedPokerSet& hand) : cards_(hand.begin()), size_(hand.size()) {
    if (countCards()) return;
    // A corrupt card: search the cards that have a count value, still in card order.
    for (const poker& card : hand) {
        if (card.count >= 0 && card.count < kCountValues) kept_.push_back(card);
    }
    cards_ = kept_.data();
    size_ = kept_.size();
    large_ = nullptr;
    countCards();
}

namespace {

// One card of each count value added to the byte lanes of its rank position.
template <int kWord>
constexpr uint64_t laneOne(int count) {
    return kRankPosition[count] >> 3 == kWord ? uint64_t{1} << (8 * (kRankPosition[count] & 7)) : 0;
}
template <int kWord, size_t... c>
constexpr std::array<uint64_t, kCountValues> laneOnes(std::index_sequence<c...>) {
    return {laneOne<kWord>(c)...};
}
constexpr auto kLowLaneOne = laneOnes<0>(std::make_index_sequence<kCountValues>());
constexpr auto kHighLaneOne = laneOnes<1>(std::make_index_sequence<kCountValues>());

}  // namespace

bool HandCounts::countCards() {
    if (size_ >= 128) return countLargeHand();
    // No lane can pass 127 cards: count in the lanes, read the counts back from them.
    uint64_t low = 0;
    uint64_t high = 0;
    for (uint32_t i = 0; i < size_; ++i) {
        const uint32_t c = static_cast<uint32_t>(cards_[i].count);
        if (c >= kCountValues) return false;
        low += kLowLaneOne[c];
        high += kHighLaneOne[c];
    }
    heldByRank_ = ByteLanes(low, high);
    // The first position of each lane is the sum of the lanes below: shifted up one lane, the
    // multiply sums every lane into those above it, with no carry as the sums stay below 128.
    constexpr uint64_t kOnes = 0x0101010101010101u;
    ByteLanes(low, high).store(heldAt_);  // from the words at hand, not read back
    ByteLanes((low << 8) * kOnes, (high << 8) * kOnes + ((low * kOnes) >> 56) * kOnes).store(firstAt_);
    return true;
}

bool HandCounts::countLargeHand() {
    largeTables_.assign(2 * kCountValues, 0);
    uint32_t* held = largeTables_.data();
    large_ = held;
    uint32_t* first = held + kCountValues;
    for (uint32_t i = 0; i < size_; ++i) {
        const uint32_t c = static_cast<uint32_t>(cards_[i].count);
        if (c >= kCountValues) return false;
        ++held[c];
    }
    ByteLanes lanes;
    uint32_t next = 0;
    for (int p = 0; p < kCountValues; ++p) {
        const poker::COUNT c = kCountsByRank[p];
        lanes.add(p, held[c] < 127 ? held[c] : 127);
        first[c] = next;
        next += held[c];
    }
    heldByRank_ = lanes;
    return true;
}

namespace {

constexpr int kSmallJokerSlot = 13;
constexpr int kBigJokerSlot = 14;
constexpr uint32_t kRocketSlots = (1u << kSmallJokerSlot) | (1u << kBigJokerSlot);

}  // namespace

template <SplitPlan::Group g, int kLastStart, int kMinCounts>
void SplitPlan::takeRuns(ByteLanes& left) {
    // Bits above the run slots stay clear, so every run ends by the ace. Only a start followed by
    // `kMinCounts` slots that hold `perCount` cards each makes a run: only those starts are tried.
    // Taking a run only lowers counts, so a start passed over never makes a run later.
    constexpr uint32_t kRuns = (1u << kRunSlots) - 1;
    constexpr uint32_t perCount = kPerCount[g];
    auto longEnough = [](uint32_t enough) {
        uint32_t from = enough;
        for (int i = 1; i < kMinCounts; ++i) from &= enough >> i;
        return from;
    };
    uint32_t enough = left.atLeast(perCount) & kRuns;
    uint32_t starts = longEnough(enough) & ((2u << kLastStart) - 1);
    uint32_t runs = runsFrom_[g - AIRCRAFTS];
    uint32_t slots = 0;
    while (starts != 0) {
        const int start = lowestSlot(starts);
        const int end = start + __builtin_ctz(~(enough >> start));
        left.subtract(start, end, perCount);
        runs_[runs++] = Run{start, end};
        slots |= ((1u << end) - 1) & ~((1u << start) - 1);
        // Only the slots of the run can have run short; the next start lies above this one.
        enough &= left.atLeast(perCount);
        starts &= longEnough(enough) & ~((2u << start) - 1);
    }
    runsFrom_[g - AIRCRAFTS + 1] = runs;
    slots_[g] = slots;
}

SplitPlan::SplitPlan(ByteLanes heldBySlot) {
    ByteLanes left = heldBySlot;  // by slot: the cards no group has taken yet
    auto mark = [&](Group g) { heldBySlot.minus(left).store(takenBefore_[g]); };
    mark(ROCKETS);
    if (left.lane(kSmallJokerSlot) > 0 && left.lane(kBigJokerSlot) > 0) {
        slots_[ROCKETS] = kRocketSlots;
        left.subtract(kSmallJokerSlot, 1);
        left.subtract(kBigJokerSlot, 1);
    }
    mark(BOMBS);
    slots_[BOMBS] = left.exactly(4) & kThreeToTwo;
    for (uint32_t slots = slots_[BOMBS]; slots != 0; slots &= slots - 1) left.subtract(lowestSlot(slots), 4);
    mark(AIRCRAFTS);
    takeRuns<AIRCRAFTS, 10, 2>(left);  // starts 3 .. K
    mark(CONTINUOUS_PAIRS);
    takeRuns<CONTINUOUS_PAIRS, 9, 3>(left);  // starts 3 .. Q
    mark(CONTINUOUS_SINGLES);
    takeRuns<CONTINUOUS_SINGLES, 7, 5>(left);  // starts 3 .. 10
    // A triple or a pair takes all that is left of its count, so the last three groups share one
    // count of what was taken before.
    for (const Group g : {THREES, PAIRS, SINGLES}) mark(g);
    slots_[THREES] = left.exactly(3) & kThreeToTwo;
    slots_[PAIRS] = left.exactly(2) & kThreeToTwo;
    slots_[SINGLES] = left.atLeast(1) & ~(slots_[THREES] | slots_[PAIRS]);  // lane 15 is empty
}

namespace {

// Walks the sets of a split in the order of taking and hands them to `sink`: group(g) as group
// g starts (group(kGroups) at the end), then for each set open(), block(position, n) for each
// run of n adjacent cards in card order, close().
template <class Sink>
void walkSplit(const SplitPlan& plan, const HandCounts& hand, Sink& sink) {
    // By slot, the cards handed out. The groups before the singles take at most 66 of a count.
    uint8_t taken[kRankSlots] = {};
    auto block = [&](int slot, uint32_t n) {
        sink.block(hand.slotAt(slot, taken[slot]), n);
        taken[slot] = static_cast<uint8_t>(taken[slot] + n);
    };
    auto eachSlot = [&](SplitPlan::Group g) {
        sink.group(g);
        for (uint32_t slots = plan.slots(g); slots != 0; slots &= slots - 1) {
            sink.open();
            block(lowestSlot(slots), SplitPlan::perCount(g));
            sink.close();
        }
    };
    sink.group(SplitPlan::ROCKETS);
    if (plan.slots(SplitPlan::ROCKETS) != 0) {
        sink.open();
        block(kSmallJokerSlot, 1);
        block(kBigJokerSlot, 1);
        sink.close();
    }
    eachSlot(SplitPlan::BOMBS);
    for (const SplitPlan::Group g :
         {SplitPlan::AIRCRAFTS, SplitPlan::CONTINUOUS_PAIRS, SplitPlan::CONTINUOUS_SINGLES}) {
        sink.group(g);
        for (size_t k = 0; k < plan.runCount(g); ++k) {
            const SplitPlan::Run& r = plan.run(g, k);
            sink.open();
            for (int s = r.start; s < r.end; ++s) block(s, SplitPlan::perCount(g));
            sink.close();
        }
    }
    eachSlot(SplitPlan::THREES);
    eachSlot(SplitPlan::PAIRS);
    // Each card left of a single's slot is a set of its own. Lanes stop at 127 cards; the hand's
    // own number of each count does not.
    sink.group(SplitPlan::SINGLES);
    for (uint32_t slots = plan.slots(SplitPlan::SINGLES); slots != 0; slots &= slots - 1) {
        const int s = lowestSlot(slots);
        for (uint32_t k = taken[s]; k < hand.heldInSlot(s); ++k) {
            sink.open();
            sink.block(hand.slotAt(s, k), 1);
            sink.close();
        }
    }
    sink.group(SplitPlan::kGroups);
}

// The sink of CountSplit: card positions and set ends. Its counters live in the caller's frame,
// where no write through the position arrays can reach them.
class PositionSink {
public:
    PositionSink(uint32_t* positions, uint32_t* setEnds, uint32_t* groupStarts)
        : positions_(positions), setEnds_(setEnds), groupStarts_(groupStarts) {}

    void group(int g) { groupStarts_[g] = sets_; }
    void open() {}
    void block(uint32_t position, uint32_t n) {
        for (uint32_t k = 0; k < n; ++k) positions_[placed_ + k] = position + k;
        placed_ += n;
    }
    void close() { setEnds_[sets_++] = placed_; }

private:
    uint32_t* positions_;
    uint32_t* setEnds_;
    uint32_t* groupStarts_;
    uint32_t placed_ = 0;
    uint32_t sets_ = 0;
};

// The sink of splitInto: each set a new element of its group's list.
class ListSink {
public:
    ListSink(const HandCounts& hand, PokerList* const (&groups)[SplitPlan::kGroups]) : hand_(hand), groups_(groups) {}

    void group(int g) { list_ = g < SplitPlan::kGroups ? groups_[g] : nullptr; }
    void open() { set_ = &PokerSetWriter::open(*list_); }
    void block(uint32_t position, uint32_t n) { PokerSetWriter::append(*set_, hand_.cards() + position, n); }
    void close() {}

private:
    const HandCounts& hand_;
    PokerList* const (&groups_)[SplitPlan::kGroups];
    PokerList* list_ = nullptr;
    LandlordPokerSet* set_ = nullptr;
};

}  // namespace

CountSplit::CountSplit(const HandCounts& hand)
    : SplitPlan(hand.heldBySlot()), hand_(hand), positions_(hand.size()), setBegin_(hand.size() + 1) {
    setBegin_[0] = 0;
    PositionSink sink(&positions_[0], &setBegin_[1], groupStart_);
    walkSplit(*this, hand, sink);
}

void splitInto(const OrderedPokerSet& cards, PokerList* const (&groups)[SplitPlan::kGroups]) {
    const HandCounts counts(cards);
    ListSink sink(counts, groups);
    walkSplit(SplitPlan(counts.heldBySlot()), counts, sink);
}

void CountSplit::appendSet(Group g, size_t k, LandlordPokerSet& set) const {
    const uint32_t begin = setBegin(g, k);
    const uint32_t end = setEnd(g, k);
    poker* out = PokerSetWriter::extend(set, end - begin);
    for (uint32_t i = begin; i < end; ++i) *out++ = card(i);
}

}  // namespace qpk::detail
