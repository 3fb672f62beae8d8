// Many whole hands self-played by three computer players through the table's calls.
#include <gtest/gtest.h>

#include <cstdio>

#include "SelfPlay.h"

using namespace pokertest;

TEST(SelfPlaySoak, EveryHandEndsWithLegalMovesAndNoCardLost) {
    SelfPlay table(20240611);
    int landlordWins = 0;
    int maxMoves = 0;  // reported only: the self-play loop stops every hand at its move limit
    for (int hand = 0; hand < 10000; ++hand) {
        const SelfPlay::Result r = table.playHand();
        ASSERT_TRUE(r.faults.empty()) << "hand " << hand << ": " << r.faults.front();
        ASSERT_GE(r.winner, 0) << "hand " << hand;
        landlordWins += r.winner == r.landlord;
        maxMoves = std::max(maxMoves, r.moves);
    }
    // Both sides win some hands: the players really play against each other.
    EXPECT_GT(landlordWins, 0);
    EXPECT_LT(landlordWins, 10000);
    std::printf("landlord won %d of 10000 hands, longest hand %d moves\n", landlordWins, maxMoves);
}
