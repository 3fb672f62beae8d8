#pragma once
// Seeded random hands for the property and soak tests.

#include <algorithm>
#include <random>
#include <vector>

#include "Poker.h"

namespace pokertest {

inline std::vector<poker> fullDeck() {
  std::vector<poker> deck;
  for (int count = poker::COUNT_A; count <= poker::COUNT_K; ++count) {
    for (int color = poker::HONG; color <= poker::MEI; ++color) {
      deck.push_back(poker{static_cast<poker::FLOWER_COLOR>(color), static_cast<poker::COUNT>(count)});
    }
  }
  deck.push_back(poker{poker::NO_COLOR, poker::SMALL_JOKER});
  deck.push_back(poker{poker::NO_COLOR, poker::BIG_JOKER});
  return deck;
}

inline std::vector<poker> shuffledDeck(std::mt19937& rng) {
  std::vector<poker> deck = fullDeck();
  std::shuffle(deck.begin(), deck.end(), rng);
  return deck;
}

template <class Set>
Set takeCards(const std::vector<poker>& deck, size_t first, size_t n) {
  Set s;
  for (size_t i = first; i < first + n && i < deck.size(); ++i) s.addPoker(deck[i]);
  return s;
}

}  // namespace pokertest
