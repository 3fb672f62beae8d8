#include "LandlordPokerSet.h"

template class PokerSet<LandlordPokerOrder>;
template class PokerSetCountPriority<PokerFlowerColorSort, LandlordPokerCountSort>;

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
      if (count > poker::COUNT_3 && count <= poker::COUNT_K) return static_cast<poker::COUNT>(count - 1);
      return poker::NO_COUNT;
  }
}
