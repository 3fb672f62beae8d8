#include "HandCounts.h"

#include <array>
#include <cstring>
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

// Byte p of the lanes to out[p]: two stores where the byte order allows.
void storeLanes(uint8_t* out, uint64_t low, uint64_t high) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::memcpy(out, &low, sizeof low);
  std::memcpy(out + sizeof low, &high, sizeof high);
#else
  for (int b = 0; b < 8; ++b) {
    out[b] = static_cast<uint8_t>(low >> (8 * b));
    out[8 + b] = static_cast<uint8_t>(high >> (8 * b));
  }
#endif
}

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
  storeLanes(heldAt_, low, high);
  storeLanes(firstAt_, (low << 8) * kOnes, (high << 8) * kOnes + ((low * kOnes) >> 56) * kOnes);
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

}  // namespace

CountSplit::CountSplit(const HandCounts& hand)
    : hand_(hand), leftBytes_(hand.heldBySlot()), positions_(hand.size()), setBegin_(hand.size() + 1) {
  setBegin_[0] = 0;
  for (int s = 0; s < kRankSlots; ++s) {
    const int c = kRankOrder[s];
    next_[s] = hand.at(c, 0);
    left_[s] = hand.held(c);
  }

  // leftBytes_ stays exact where a step tests it: no step tests the jokers, and a count taken
  // whole as a triple or pair keeps a lane that no later equality test can meet (the singles
  // step reads left_ itself).
  if (left_[kSmallJokerSlot] > 0 && left_[kBigJokerSlot] > 0) {
    take(kSmallJokerSlot, 1);
    take(kBigJokerSlot, 1);
    closeSet();
  }
  closeGroup(ROCKETS);
  const uint32_t fours = leftBytes_.exactly(4) & kThreeToTwo;
  takeEach(fours, 4);
  for (uint32_t slots = fours; slots != 0; slots &= slots - 1) leftBytes_.subtract(lowestSlot(slots), 4);
  closeGroup(BOMBS);
  takeRuns(3, 10, 2);  // starts 3 .. K
  closeGroup(AIRCRAFTS);
  takeRuns(2, 9, 3);  // starts 3 .. Q
  closeGroup(CONTINUOUS_PAIRS);
  takeRuns(1, 7, 5);  // starts 3 .. 10
  closeGroup(CONTINUOUS_SINGLES);
  takeEach(leftBytes_.exactly(3) & kThreeToTwo, 3);
  closeGroup(THREES);
  takeEach(leftBytes_.exactly(2) & kThreeToTwo, 2);
  closeGroup(PAIRS);
  for (uint32_t slots = leftBytes_.atLeast(1); slots != 0; slots &= slots - 1) {  // lane 15 is empty
    const int s = lowestSlot(slots);
    while (left_[s] > 0) {
      take(s, 1);
      closeSet();
    }
  }
  closeGroup(SINGLES);
}

void CountSplit::takeEach(uint32_t slots, uint32_t n) {
  for (; slots != 0; slots &= slots - 1) {
    take(lowestSlot(slots), n);
    closeSet();
  }
}

void CountSplit::takeRuns(uint32_t perCount, int lastStart, int minCounts) {
  // Bits above the run slots stay clear, so every run ends by the ace. A start that does not
  // hold `perCount` cards makes no run: only the starts among the bits are tried.
  constexpr uint32_t kRuns = (1u << kRunSlots) - 1;
  uint32_t enough = leftBytes_.atLeast(perCount) & kRuns;
  uint32_t starts = enough & ((2u << lastStart) - 1);
  while (starts != 0) {
    const int start = lowestSlot(starts);
    starts &= starts - 1;
    const int end = start + __builtin_ctz(~(enough >> start));
    if (end - start < minCounts) continue;
    for (int s = start; s < end; ++s) {
      take(s, perCount);
      if (left_[s] < perCount) {
        enough &= ~(1u << s);
        starts &= ~(1u << s);
      }
    }
    leftBytes_.subtract(start, end, perCount);
    closeSet();
  }
}

void CountSplit::appendSet(Group g, size_t k, LandlordPokerSet& set) const {
  const uint32_t begin = setBegin(g, k);
  const uint32_t end = setEnd(g, k);
  poker* out = PokerSetWriter::extend(set, end - begin);
  for (uint32_t i = begin; i < end; ++i) *out++ = card(i);
}

}  // namespace qpk::detail
