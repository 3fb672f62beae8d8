// The table helpers: money and sign texts, the text lookup, hand types to and from the wire and
// the random draws.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "ChineseWord.h"
#include "OtherControl.h"
#include "TableTest.h"
#include "base/Random.h"

namespace {

using tabletest::set;

// In the plain and sign texts ';' plays the part of a minus, so -300 reads ";300" in both, while
// ':' leads a sign text that is zero or more. The bomb text puts ':' before the ordinary decimal
// number, minus included, giving ":-300". INT_MIN is the hard case: its magnitude 2147483648 does
// not fit an int, so negating it as an int would overflow.
TEST(OtherControlTextTest, MoneyTextsUseTheStripsSignGlyphsOverTheWholeIntRange) {
    struct Case {
        int n;
        const char* plain;
        const char* sign;
        const char* bomb;
    } cases[] = {
        {0, "0", ":0", ":0"},
        {1500, "1500", ":1500", ":1500"},
        {-1500, ";1500", ";1500", ":-1500"},
        {-300, ";300", ";300", ":-300"},
        {INT_MAX, "2147483647", ":2147483647", ":2147483647"},
        {INT_MIN, ";2147483648", ";2147483648", ":-2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OtherControl::intToString(c.n), c.plain) << c.n;
        EXPECT_EQ(OtherControl::signedNumber(c.n), c.sign) << c.n;
        EXPECT_EQ(OtherControl::intToStringBomb(c.n), c.bomb) << c.n;
    }
}

// The two directions are not mirror images. BOMB goes out as BOMB_CARD for four fives but as
// ROCKET_CARD for the two jokers, and both come back as BOMB, so the outgoing call needs the cards
// as well as the type.
TEST(OtherControlTypeTest, HandTypesGoToTheWireAndBack) {
    struct Case {
        const char* cards;
        LandlordPokerSet::TYPE type;
        msg::data::CardType wire;
    } cases[] = {
        {"5", LandlordPokerSet::SINGLE, msg::data::SINGLE_CARD},
        {"5 5", LandlordPokerSet::PAIR, msg::data::DOUBLE_CARD},
        {"3 4 5 6 7", LandlordPokerSet::CONTINUOUS_SINGLE, msg::data::CONNECT_CARD},
        {"3 3 4 4 5 5", LandlordPokerSet::CONTINUOUS_PAIR, msg::data::COMPANY_CARD},
        {"5 5 5", LandlordPokerSet::THREE, msg::data::THREE_CARD},
        {"5 5 5 6", LandlordPokerSet::THREE_ONE, msg::data::THREE_ONE_CARD},
        {"5 5 5 6 6", LandlordPokerSet::THREE_TWO, msg::data::THREE_TEO_CARD},
        {"5 5 5 6 6 6", LandlordPokerSet::AIRCRAFT, msg::data::AIRCRAFT_CARD},
        {"5 5 5 6 6 6 8 9", LandlordPokerSet::AIRCRAFT_ONE, msg::data::AIRCRAFT_SINGLE_CARD},
        {"5 5 5 6 6 6 8 8 9 9", LandlordPokerSet::AIRCRAFT_TWO, msg::data::AIRCRAFT_DOUBLE_CARD},
        {"5 5 5 5 8 9", LandlordPokerSet::FOUR_ONE, msg::data::BOMB_TWO_CARD},
        {"5 5 5 5 8 8 9 9", LandlordPokerSet::FOUR_TWO, msg::data::BOMB_TWOOO_CARD},
        {"5 5 5 5", LandlordPokerSet::BOMB, msg::data::BOMB_CARD},
        {"SJ BJ", LandlordPokerSet::BOMB, msg::data::ROCKET_CARD},
        {"3 9", LandlordPokerSet::ERROR_TYPE, msg::data::ERROR_CARD},
    };
    for (const Case& c : cases) {
        LandlordPokerSet cards = set(c.cards);
        EXPECT_EQ(OtherControl::cts_TypeChange(&cards, c.type), c.wire) << c.cards;
        EXPECT_EQ(OtherControl::stc_TypeChange(c.wire), c.type) << c.cards;
    }
    // Values that name no hand never reach the wire as a value outside the enumeration.
    EXPECT_EQ(OtherControl::cts_TypeChange(nullptr, LandlordPokerSet::UNKNOWN_TYPE), msg::data::ERROR_CARD);
    // UNKNOWN_TYPE, MISMATCH_TYPE and ERROR_TYPE all go out as ERROR_CARD, so the difference
    // between them is lost on the wire. These types are also accepted with a null card set.
    EXPECT_EQ(OtherControl::cts_TypeChange(nullptr, LandlordPokerSet::MISMATCH_TYPE), msg::data::ERROR_CARD);
    for (int received : {0, 15, 16, -1, 1000})
        EXPECT_EQ(OtherControl::stc_TypeChange(received), LandlordPokerSet::ERROR_TYPE) << received;
}

TEST(OtherControlRandomTest, DrawsStayInTheirRangeAndAnEmptyRangeGivesItsLowEnd) {
    // A fixed seed keeps the run of draws repeatable.
    engine::seedRandom(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int v = OtherControl::rand_min_max(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 6);
        seen.insert(v);
        const int wide = OtherControl::rand_min_max(INT_MIN, INT_MAX);  // no overflow of the width
        (void)wide;
    }
    // Both ends belong to the range, so 3 to 6 must give four different values over the 500 draws.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(OtherControl::rand_min_max(5, 5), 5);
    // With the bounds reversed the first argument is returned, even though it is the larger one.
    EXPECT_EQ(OtherControl::rand_min_max(9, 2), 9);
}

TEST(OtherControlRandomTest, TwoDifferentValuesFromTheRange) {
    engine::seedRandom(11);
    for (int i = 0; i < 200; ++i) {
        // -1 lies outside both ranges below, so a result left unwritten fails the checks.
        int a = -1, b = -1;
        OtherControl::rand_two_imparity(0, 1, a, b);
        // The range 0 to 1 leaves only one possible pair, in either order. Comparing sets ignores
        // the order, and two equal draws would shrink the set to one value and fail.
        EXPECT_EQ(std::set<int>({a, b}), std::set<int>({0, 1}));
        OtherControl::rand_two_imparity(1, 20, a, b);
        EXPECT_NE(a, b);
        EXPECT_TRUE(a >= 1 && a <= 20 && b >= 1 && b <= 20) << a << " " << b;
    }
    int a = -1, b = -1;
    OtherControl::rand_two_imparity(4, 4, a, b);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 4);
    // A range without two values gives its low end twice, so callers may count on different
    // results only when the maximum is above the minimum.
    OtherControl::rand_two_imparity(8, 3, a, b);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, 8);
}

using OtherControlWordTest = tabletest::TableTest;

TEST_F(OtherControlWordTest, LooksTextsUpInThePackagedTable) {
    // Checked first because two empty texts would also pass the comparison that follows.
    EXPECT_FALSE(OtherControl::ChineseWord("wangluoyichang").empty());
    EXPECT_EQ(OtherControl::ChineseWord("wangluoyichang"), ChineseWord("wangluoyichang"));
    EXPECT_EQ(OtherControl::ChineseWord(nullptr), "");
}

}  // namespace
