#include "HandCounts.h"

#include <cstring>

namespace qpk::detail {

HandCounts::HandCounts(const OrderedPokerSet& hand) : cards_(hand.begin()), size_(hand.size()) {
  if (countCards()) return;
  // A corrupt card: search the cards that have a count value, still in card order.
  for (const poker& card : hand) {
    if (card.count >= 0 && card.count < kCountValues) kept_.push_back(card);
  }
  cards_ = kept_.data();
  size_ = kept_.size();
  countCards();
}

bool HandCounts::countCards() {
  std::memset(held_, 0, sizeof held_);
  ByteLanes lanes;
  for (uint32_t i = 0; i < size_; ++i) {
    const uint32_t c = static_cast<uint32_t>(cards_[i].count);
    if (c >= kCountValues) return false;
    ++held_[c];
    lanes.add(kRankPosition[c], 1);
  }
  // The cards of each count follow those of every lower-ranking one.
  uint32_t first = 0;
  for (const poker::COUNT c : kCountsByRank) {
    first_[c] = first;
    first += held_[c];
  }
  if (size_ >= 128) {  // a lane could have overflowed: show at most 127
    lanes = ByteLanes();
    for (int c = 0; c < kCountValues; ++c) lanes.add(kRankPosition[c], held_[c] < 127 ? held_[c] : 127);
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

  if (left_[kSmallJokerSlot] > 0 && left_[kBigJokerSlot] > 0) {
    take(kSmallJokerSlot, 1);
    take(kBigJokerSlot, 1);
    closeSet();
  }
  closeGroup(ROCKETS);
  takeEach(leftBytes_.exactly(4) & kThreeToTwo, 4);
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

void CountSplit::take(int slot, uint32_t n) {
  for (uint32_t k = 0; k < n; ++k) positions_[taken_++] = next_[slot]++;
  left_[slot] -= n;
  leftBytes_.subtract(slot, n);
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
    closeSet();
  }
}

void CountSplit::appendSet(Group g, size_t k, LandlordPokerSet& set) const {
  const uint32_t end = setEnd(g, k);
  for (uint32_t i = setBegin(g, k); i < end; ++i) PokerSetWriter::append(set, card(i));
}

}  // namespace qpk::detail
