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
  heldByRank_.store(heldAt_);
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
ByteLanes SplitPlan::takeRuns(ByteLanes left) {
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
  return left;
}

SplitPlan::SplitPlan(const ByteLanes& heldBySlot) {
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
  left = takeRuns<AIRCRAFTS, 10, 2>(left);  // starts 3 .. K
  mark(CONTINUOUS_PAIRS);
  left = takeRuns<CONTINUOUS_PAIRS, 9, 3>(left);  // starts 3 .. Q
  mark(CONTINUOUS_SINGLES);
  left = takeRuns<CONTINUOUS_SINGLES, 7, 5>(left);  // starts 3 .. 10
  // A triple or a pair takes all that is left of its count, so the last three groups share one
  // count of what was taken before.
  for (const Group g : {THREES, PAIRS, SINGLES}) mark(g);
  slots_[THREES] = left.exactly(3) & kThreeToTwo;
  slots_[PAIRS] = left.exactly(2) & kThreeToTwo;
  slots_[SINGLES] = left.atLeast(1) & ~(slots_[THREES] | slots_[PAIRS]);  // lane 15 is empty
}


namespace {

// Writes the card positions and set ends of a split. Its counters live in the caller's frame,
// where no write through the position arrays can reach them.
class Placer {
 public:
  Placer(const HandCounts& hand, uint32_t* positions, uint32_t* setEnds)
      : hand_(hand), positions_(positions), setEnds_(setEnds) {}

  uint32_t sets() const { return sets_; }
  // Places the next `n` cards of the slot.
  void place(int slot, uint32_t n) {
    const uint32_t first = hand_.slotAt(slot, taken_[slot]);
    for (uint32_t k = 0; k < n; ++k) positions_[placed_ + k] = first + k;
    placed_ += n;
    taken_[slot] = static_cast<uint8_t>(taken_[slot] + n);
  }
  void closeSet() { setEnds_[sets_++] = placed_; }
  // One set of `n` cards of each slot of `slots`, lowest first.
  void placeEach(uint32_t slots, uint32_t n) {
    for (; slots != 0; slots &= slots - 1) {
      place(lowestSlot(slots), n);
      closeSet();
    }
  }
  // Each card left of each slot of `slots` as a set of its own. Lanes stop at 127 cards; the
  // hand's own number of each count does not.
  void placeRest(uint32_t slots) {
    for (; slots != 0; slots &= slots - 1) {
      const int s = lowestSlot(slots);
      for (uint32_t k = taken_[s]; k < hand_.heldInSlot(s); ++k) {
        positions_[placed_++] = hand_.slotAt(s, k);
        closeSet();
      }
    }
  }

 private:
  const HandCounts& hand_;
  uint32_t* positions_;
  uint32_t* setEnds_;
  uint32_t placed_ = 0;
  uint32_t sets_ = 0;
  // By slot, the cards placed. The groups before the singles take at most 66 cards of a count.
  uint8_t taken_[kRankSlots] = {};
};

}  // namespace

CountSplit::CountSplit(const HandCounts& hand)
    : SplitPlan(hand.heldBySlot()), hand_(hand), positions_(hand.size()), setBegin_(hand.size() + 1) {
  setBegin_[0] = 0;
  Placer placer(hand, &positions_[0], &setBegin_[1]);
  if (slots(ROCKETS) != 0) {
    placer.place(kSmallJokerSlot, 1);
    placer.place(kBigJokerSlot, 1);
    placer.closeSet();
  }
  groupStart_[BOMBS] = placer.sets();
  placer.placeEach(slots(BOMBS), 4);
  groupStart_[AIRCRAFTS] = placer.sets();
  for (const Group g : {AIRCRAFTS, CONTINUOUS_PAIRS, CONTINUOUS_SINGLES}) {
    const uint32_t n = perCount(g);
    for (size_t k = 0; k < runCount(g); ++k) {
      const Run& r = run(g, k);
      for (int s = r.start; s < r.end; ++s) placer.place(s, n);
      placer.closeSet();
    }
    groupStart_[g + 1] = placer.sets();
  }
  placer.placeEach(slots(THREES), 3);
  groupStart_[PAIRS] = placer.sets();
  placer.placeEach(slots(PAIRS), 2);
  groupStart_[SINGLES] = placer.sets();
  placer.placeRest(slots(SINGLES));
  groupStart_[SINGLES + 1] = placer.sets();
}

void CountSplit::appendSet(Group g, size_t k, LandlordPokerSet& set) const {
  const uint32_t begin = setBegin(g, k);
  const uint32_t end = setEnd(g, k);
  poker* out = PokerSetWriter::extend(set, end - begin);
  for (uint32_t i = begin; i < end; ++i) *out++ = card(i);
}

}  // namespace qpk::detail
