#pragma once
// A player's hand: a card set that also answers the play-hint questions of the table and the
// computer player. Not thread-safe; used on the main thread.

#include "LandlordPokerSet.h"

class HandPoker : public CountPokerSet {
 public:
  using CountPokerSet::CountPokerSet;
};
