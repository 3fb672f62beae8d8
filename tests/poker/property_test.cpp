// Seeded random hands and table sets: what the searches promise for every hand.
#include <gtest/gtest.h>

#include "PokerText.h"
#include "RandomDeal.h"

using namespace pokertest;
using T = LandlordPokerSet;
using List = HandPoker::PokerList;

namespace {

bool holds(const HandPoker& hand, const LandlordPokerSet& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && s[i] == s[i - 1]) return false;  // a dealt hand holds each card once
        bool found = false;
        for (const poker& c : hand) found = found || c == s[i];
        if (!found) return false;
    }
    return true;
}

bool isValid(T::TYPE type) { return type != T::ERROR_TYPE && type != T::MISMATCH_TYPE && type != T::UNKNOWN_TYPE; }

// Does any single card, pair, four or the rocket of the hand beat the table set?
bool simpleBeaterExists(const HandPoker& hand, const LandlordPokerSet& table, T::TYPE type) {
    for (size_t i = 0; i < hand.size(); ++i) {
        if (LandlordPokerSet(hand[i]).isGreaterThan(&table, type) == T::GREATER) return true;
        for (size_t j = i + 1; j < hand.size(); ++j) {
            if (LandlordPokerSet(hand[i], hand[j]).isGreaterThan(&table, type) == T::GREATER) return true;
            if (j + 2 < hand.size() && hand[j + 2].count == hand[i].count && j == i + 1 &&
                LandlordPokerSet(hand[i], hand[i + 1], hand[i + 2], hand[i + 3]).isGreaterThan(&table, type) ==
                    T::GREATER) {
                return true;
            }
        }
    }
    return false;
}

TEST(HintProperties, EveryProposalIsOwnValidAndBeatsTheTable) {
    std::mt19937 rng(20240611);
    int nonEmpty = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::vector<poker> deck = shuffledDeck(rng);
        const HandPoker hand = takeCards<HandPoker>(deck, 0, 1 + rng() % 20);
        const std::string before = colourText(hand);
        const LandlordPokerSet table = randomTable(rng);
        T::TYPE type = table.getType();
        if (rng() % 8 == 0) type = T::UNKNOWN_TYPE;
        if (rng() % 16 == 0) type = static_cast<T::TYPE>(1 + rng() % 13);  // a type the set may not have

        List out;
        hand.findGreaterThanPoker(&table, out, type);
        const T::TYPE tableType = type == T::UNKNOWN_TYPE ? table.getType() : type;
        SCOPED_TRACE("hand " + before + ", table " + text(table) + ", type " + std::to_string(tableType));
        ASSERT_EQ(colourText(hand), before);
        for (size_t i = 0; i < out.size(); ++i) {
            const LandlordPokerSet& p = out[i];
            EXPECT_TRUE(holds(hand, p)) << text(p);
            EXPECT_TRUE(isValid(p.getType(tableType))) << text(p);
            EXPECT_EQ(p.isGreaterThan(&table, tableType), T::GREATER) << text(p);
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(out[j] == p) << "repeated " << text(p);
        }
        if (table.getType(tableType) == tableType && simpleBeaterExists(hand, table, tableType)) {
            EXPECT_FALSE(out.empty()) << "a single, pair, four or rocket beats the table";
        }
        nonEmpty += !out.empty();
    }
    EXPECT_GT(nonEmpty, 5000);  // the generator reaches the interesting cases
}

TEST(HintProperties, EveryHandHasLeadsThatUseEachOfItsCards) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20000; ++round) {
        const std::vector<poker> deck = shuffledDeck(rng);
        const HandPoker hand = takeCards<HandPoker>(deck, 0, 1 + rng() % 20);
        const std::string before = colourText(hand);
        SCOPED_TRACE("hand " + before);
        List leads;
        hand.oneOutPokerHint(leads);
        ASSERT_EQ(colourText(hand), before);
        ASSERT_FALSE(leads.empty());
        for (const LandlordPokerSet& lead : leads) {
            EXPECT_TRUE(holds(hand, lead)) << text(lead);
            EXPECT_TRUE(isValid(lead.getType())) << text(lead);
        }
        for (const poker& card : hand) {
            bool led = false;
            for (const LandlordPokerSet& lead : leads) led = led || lead.getCountQuantity(card.count) > 0;
            EXPECT_TRUE(led) << countText(card.count) << " is in no lead";
        }
    }
}

}  // namespace
