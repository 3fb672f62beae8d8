#include "HandSplit.h"

namespace {

// The counts in rank order: 3 .. K, A, 2, small joker, big joker.
constexpr poker::COUNT kRankOrder[] = {
    poker::COUNT_3, poker::COUNT_4, poker::COUNT_5, poker::COUNT_6, poker::COUNT_7,
    poker::COUNT_8, poker::COUNT_9, poker::COUNT_10, poker::COUNT_J, poker::COUNT_Q,
    poker::COUNT_K, poker::COUNT_A, poker::COUNT_2, poker::SMALL_JOKER, poker::BIG_JOKER};
constexpr int kRunCounts = 12;  // 3 .. A: the counts a run may hold, the first twelve above

// Where each count's cards stand in the sorted hand and how many are still untaken.
class CountTable {
 public:
  explicit CountTable(const OrderedPokerSet& cards) : cards_(cards) {
    for (size_t i = 0; i < cards.size(); ++i) {
      const int c = cards[i].count;
      if (c < poker::COUNT_A || c > poker::BIG_JOKER) continue;
      if (left_[c] == 0) first_[c] = static_cast<int>(i);
      ++left_[c];
    }
  }

  int left(poker::COUNT c) const { return left_[c]; }

  // Moves the lowest `n` untaken cards of `c` into `set`.
  void take(poker::COUNT c, int n, LandlordPokerSet& set) {
    for (int k = 0; k < n; ++k) set.addPoker(cards_[first_[c]++]);
    left_[c] -= n;
  }

 private:
  const OrderedPokerSet& cards_;
  int first_[16] = {};
  int left_[16] = {};
};

// Runs with `perCount` cards of each count, from every start index up to `lastStart` (an index
// into kRankOrder), kept when they reach `minCounts` counts.
void takeRuns(CountTable& table, int perCount, int lastStart, int minCounts,
              std::vector<LandlordPokerSet>& out) {
  for (int start = 0; start <= lastStart; ++start) {
    int end = start;
    while (end < kRunCounts && table.left(kRankOrder[end]) >= perCount) ++end;
    if (end - start < minCounts) continue;
    out.emplace_back();
    for (int i = start; i < end; ++i) table.take(kRankOrder[i], perCount, out.back());
  }
}

}  // namespace

void PokerGroups::clear() {
  rockets.clear();
  bombs.clear();
  aircrafts.clear();
  continuousPairs.clear();
  continuousSingles.clear();
  threes.clear();
  pairs.clear();
  singles.clear();
}

void splitPokerGroups(const OrderedPokerSet& cards, PokerGroups& groups) {
  groups.clear();
  CountTable table(cards);

  if (table.left(poker::SMALL_JOKER) > 0 && table.left(poker::BIG_JOKER) > 0) {
    groups.rockets.emplace_back();
    table.take(poker::SMALL_JOKER, 1, groups.rockets.back());
    table.take(poker::BIG_JOKER, 1, groups.rockets.back());
  }
  for (int i = 0; i < 13; ++i) {  // 3 .. 2
    if (table.left(kRankOrder[i]) == 4) {
      groups.bombs.emplace_back();
      table.take(kRankOrder[i], 4, groups.bombs.back());
    }
  }
  takeRuns(table, 3, 10, 2, groups.aircrafts);          // starts 3 .. K
  takeRuns(table, 2, 9, 3, groups.continuousPairs);     // starts 3 .. Q
  takeRuns(table, 1, 7, 5, groups.continuousSingles);   // starts 3 .. 10
  for (int i = 0; i < 13; ++i) {
    if (table.left(kRankOrder[i]) == 3) {
      groups.threes.emplace_back();
      table.take(kRankOrder[i], 3, groups.threes.back());
    }
  }
  for (int i = 0; i < 13; ++i) {
    if (table.left(kRankOrder[i]) == 2) {
      groups.pairs.emplace_back();
      table.take(kRankOrder[i], 2, groups.pairs.back());
    }
  }
  for (poker::COUNT c : kRankOrder) {
    while (table.left(c) > 0) {
      groups.singles.emplace_back();
      table.take(c, 1, groups.singles.back());
    }
  }
}
