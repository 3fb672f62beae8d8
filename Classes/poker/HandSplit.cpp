#include "HandSplit.h"

#include "HandCounts.h"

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
  qpk::detail::splitInto(cards, {&groups.rockets, &groups.bombs, &groups.aircrafts, &groups.continuousPairs,
                                 &groups.continuousSingles, &groups.threes, &groups.pairs, &groups.singles});
}

namespace qpk::detail {

void splitInto(const OrderedPokerSet& cards, PokerList* const (&groups)[CountSplit::kGroups]) {
  const HandCounts counts(cards);
  const CountSplit split(counts);
  for (int g = 0; g < CountSplit::kGroups; ++g) {
    const CountSplit::Group group = static_cast<CountSplit::Group>(g);
    for (size_t k = 0; k < split.setCount(group); ++k) split.appendSet(group, k, PokerSetWriter::open(*groups[g]));
  }
}

}  // namespace qpk::detail
