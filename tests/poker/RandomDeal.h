#pragma once
// Seeded random hands and table sets for the property, differential and soak tests.

#include <algorithm>
#include <random>
#include <vector>

#include "HandPoker.h"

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

// A table set as the table would see one: a lead or a follow of some other hand, or now and
// then a random handful of cards.
inline LandlordPokerSet randomTable(std::mt19937& rng) {
    const std::vector<poker> deck = shuffledDeck(rng);
    const HandPoker other = takeCards<HandPoker>(deck, 0, 1 + rng() % 20);
    HandPoker::PokerList leads;
    other.oneOutPokerHint(leads);
    const int pick = rng() % 10;
    if (pick == 0) return takeCards<LandlordPokerSet>(deck, 30, 1 + rng() % 8);
    LandlordPokerSet lead = leads[rng() % leads.size()];
    if (pick < 5) return lead;
    // Something that beats a lead of a third hand, so run and aircraft lengths vary.
    const HandPoker third = takeCards<HandPoker>(deck, 20, 20);
    HandPoker::PokerList beaters;
    third.findGreaterThanPoker(&lead, beaters, lead.getType());
    return beaters.empty() ? lead : beaters[rng() % beaters.size()];
}

}  // namespace pokertest
