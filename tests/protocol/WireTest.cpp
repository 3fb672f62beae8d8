// Cards, hand types and seats as the wire carries them.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <set>
#include <string>
#include <vector>

#include "Seats.h"
#include "WireCards.h"
#include "WireTypes.h"

namespace {

// --- Cards -----------------------------------------------------------------------------------

std::vector<poker> fullDeck() {
    // Builds the 54 cards from the game's own enums: 4 suits of 13 counts and two jokers. The
    // inner loop needs COUNT_A to COUNT_K to be consecutive values. Aces come first here, unlike
    // in the wire order, where the three has index 0.
    std::vector<poker> deck;
    for (poker::FLOWER_COLOR colour : {poker::HONG, poker::FANG, poker::HEI, poker::MEI})
        for (int count = poker::COUNT_A; count <= poker::COUNT_K; ++count)
            deck.push_back({colour, static_cast<poker::COUNT>(count)});
    // Jokers have no suit, so they are added apart from the loop, with NO_COLOR.
    deck.push_back({poker::NO_COLOR, poker::SMALL_JOKER});
    deck.push_back({poker::NO_COLOR, poker::BIG_JOKER});
    return deck;
}

// Sends each card through both wire forms and back, and crosses between the forms, so that card,
// code and text agree whichever way a caller converts.
TEST(WireCards, EveryCardOfTheDeckRoundTripsThroughTextAndCode) {
    std::set<int> codes;
    std::set<std::string> texts;
    for (const poker& card : fullDeck()) {
        const int code = wire::cardCodeOf(card);
        const std::string text = wire::cardTextOf(card);
        SCOPED_TRACE(text);
        // Fatal, because the conversions below would only repeat the same failure for a value that
        // is no card code.
        ASSERT_TRUE(wire::isCardCode(code));
        EXPECT_EQ(wire::cardTextFromCode(code), text);
        EXPECT_EQ(wire::cardCodeFromText(text), code);
        EXPECT_EQ(wire::pokerOfCardCode(code), card);
        EXPECT_EQ(wire::pokerOfCardText(text), card);
        codes.insert(code);
        texts.insert(text);
    }
    // The round trips together with 54 distinct codes and texts show that no two cards share a
    // wire form.
    EXPECT_EQ(codes.size(), 54u);
    EXPECT_EQ(texts.size(), 54u);
}

// One card in its three forms. These fixed examples are needed because the round trip would also
// pass if both directions used the same wrong order.
struct KnownCard {
    const char* text;
    int code;
    poker card;
};

TEST(WireCards, IndicesFollowTheProtocolsSuitAndCountOrder) {
    // The code is the suit index times 100 plus the count index: seven of clubs is suit 2, count
    // 4, so "2_4" and 204. Counts run from the three at 0 through king 10 and ace 11 to the two at
    // 12, and the jokers take 13 and 14 under colour 4.
    const KnownCard known[] = {
        {"0_0", 0, {poker::HEI, poker::COUNT_3}},      // three of spades
        {"0_10", 10, {poker::HEI, poker::COUNT_K}},    // king of spades
        {"1_12", 112, {poker::HONG, poker::COUNT_2}},  // two of hearts
        {"1_11", 111, {poker::HONG, poker::COUNT_A}},  // ace of hearts
        {"2_4", 204, {poker::MEI, poker::COUNT_7}},    // seven of clubs
        {"3_11", 311, {poker::FANG, poker::COUNT_A}},  // ace of diamonds
        {"3_12", 312, {poker::FANG, poker::COUNT_2}},  // two of diamonds
        {"4_13", 413, {poker::NO_COLOR, poker::SMALL_JOKER}},
        {"4_14", 414, {poker::NO_COLOR, poker::BIG_JOKER}},
    };
    for (const KnownCard& k : known) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(wire::cardCodeFromText(k.text), k.code);
        EXPECT_EQ(wire::cardTextOf(k.card), k.text);
        EXPECT_EQ(wire::pokerOfCardText(k.text), k.card);
    }
}

TEST(WireCards, MalformedTextsAreNoCard) {
    // The cases cover ranges, missing or surplus pieces, and number spellings that a lenient
    // parser would accept. "1_02" would otherwise be a second text for the card "1_2", and the
    // huge number must be refused rather than overflow into a valid index.
    const struct {
        const char* name;
        const char* text;
    } malformed[] = {
        {"count index too high", "0_99"},
        {"count index just too high", "0_15"},
        {"colour index too high", "5_1"},
        {"no underscore", "3"},
        {"letters", "a_b"},
        {"empty", ""},
        {"underscore only", "_"},
        {"colour missing", "_3"},
        {"count missing", "3_"},
        {"two underscores", "1__2"},
        {"three pieces", "1_2_3"},
        {"negative", "-1_2"},
        {"plus sign", "+1_2"},
        {"leading zero", "1_02"},
        {"space", "1_ 2"},
        {"trailing text", "1_2x"},
        {"huge number", "1_99999999999999999999"},
    };
    for (const auto& m : malformed) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(wire::cardCodeFromText(m.text), wire::kNoCard);
        // A poker has no separate error result, so callers recognise a failed conversion by
        // NO_COUNT.
        const poker none = wire::pokerOfCardText(m.text);
        EXPECT_EQ(none.count, poker::NO_COUNT);
    }
}

TEST(WireCards, ValuesThatAreNoCardCodeGiveNoText) {
    // 15 and 115 have a count index one past the big joker's 14, and 500 and 514 have a colour
    // index one past the jokers' 4. kNoCard is in the list because the marker itself must not pass
    // as a code.
    for (int code : {-1, 15, 99, 115, 500, 514, 1000, wire::kNoCard}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(wire::isCardCode(code));
        EXPECT_EQ(wire::cardTextFromCode(code), "");
        EXPECT_EQ(wire::pokerOfCardCode(code).count, poker::NO_COUNT);
    }
}

TEST(WireCards, CardsWithoutACardCountAreNotWritten) {
    // NO_COUNT is converted to int because the elements of the braced list need one common type;
    // the other two are plain numbers outside the counts of the deck. The suit is valid in each
    // case, so the count alone causes the refusal.
    for (int count : {int(poker::NO_COUNT), 16, -3}) {
        const poker card{poker::HEI, static_cast<poker::COUNT>(count)};
        SCOPED_TRACE(count);
        EXPECT_EQ(wire::cardCodeOf(card), wire::kNoCard);
        EXPECT_EQ(wire::cardTextOf(card), "");
    }
}

TEST(WireCards, ColoursOutsideTheSuitsTravelAsTheJokerColour) {
    // A missing suit does not stop the conversion: the five has count index 2 and gets colour 4,
    // giving "4_2". The unknown colour 9 in the next line is mapped to 4 in the same way.
    EXPECT_EQ(wire::cardTextOf({poker::NO_COLOR, poker::COUNT_5}), "4_2");
    EXPECT_EQ(wire::cardTextOf({static_cast<poker::FLOWER_COLOR>(9), poker::BIG_JOKER}), "4_14");
}

// --- Hand types --------------------------------------------------------------------------------

struct TypeRow {
    const char* name;
    LandlordPokerSet::TYPE hand;
    // Needed because the hand type alone is ambiguous: BOMB covers both the bomb of four and the
    // rocket, and only the size, 4 or 2, tells which card type to send.
    size_t cards;
    msg::data::CardType wire;
};

// The rows cover the wire's card types 1 to 14; ERROR_CARD has its own tests. A new hand type
// needs a row here to be tested in both directions.
const TypeRow kTypeTable[] = {
    {"single", LandlordPokerSet::SINGLE, 1, msg::data::SINGLE_CARD},
    {"pair", LandlordPokerSet::PAIR, 2, msg::data::DOUBLE_CARD},
    {"straight", LandlordPokerSet::CONTINUOUS_SINGLE, 5, msg::data::CONNECT_CARD},
    {"pair run", LandlordPokerSet::CONTINUOUS_PAIR, 6, msg::data::COMPANY_CARD},
    {"triple", LandlordPokerSet::THREE, 3, msg::data::THREE_CARD},
    {"triple and one", LandlordPokerSet::THREE_ONE, 4, msg::data::THREE_ONE_CARD},
    {"triple and pair", LandlordPokerSet::THREE_TWO, 5, msg::data::THREE_TEO_CARD},
    {"aircraft", LandlordPokerSet::AIRCRAFT, 6, msg::data::AIRCRAFT_CARD},
    {"aircraft with singles", LandlordPokerSet::AIRCRAFT_ONE, 8, msg::data::AIRCRAFT_SINGLE_CARD},
    {"aircraft with pairs", LandlordPokerSet::AIRCRAFT_TWO, 10, msg::data::AIRCRAFT_DOUBLE_CARD},
    {"four and two", LandlordPokerSet::FOUR_ONE, 6, msg::data::BOMB_TWO_CARD},
    {"four and two pairs", LandlordPokerSet::FOUR_TWO, 8, msg::data::BOMB_TWOOO_CARD},
    {"bomb of four", LandlordPokerSet::BOMB, 4, msg::data::BOMB_CARD},
    {"rocket", LandlordPokerSet::BOMB, 2, msg::data::ROCKET_CARD},
};

TEST(WireTypes, EveryHandTypeTravelsAsItsCardTypeAndComesBack) {
    for (const TypeRow& row : kTypeTable) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(wire::cardTypeOfHand(row.hand, row.cards), row.wire);
        // The way back drops the distinction of size: BOMB_CARD and ROCKET_CARD both give BOMB.
        EXPECT_EQ(wire::handTypeOfCardType(row.wire), row.hand);
    }
}

TEST(WireTypes, BombAndRocketBothCountAsBombs) {
    // Runs from 0 to 16, one value beyond either end of the enum's 1 to 15, so numbers that are no
    // card type are also shown not to be bombs.
    for (int type = 0; type <= 16; ++type)
        EXPECT_EQ(wire::isBombCardType(type), type == msg::data::BOMB_CARD || type == msg::data::ROCKET_CARD) << type;
}

TEST(WireTypes, APassAndEveryInvalidHandTravelAsErrorCard) {
    EXPECT_EQ(wire::kPassCardType, msg::data::ERROR_CARD);
    // The cast value 99 stands for a hand type without an enumerator, which has to take the same
    // path as the three named invalid types.
    for (LandlordPokerSet::TYPE type : {LandlordPokerSet::ERROR_TYPE, LandlordPokerSet::MISMATCH_TYPE,
                                        LandlordPokerSet::UNKNOWN_TYPE, static_cast<LandlordPokerSet::TYPE>(99)}) {
        SCOPED_TRACE(type);
        // Three cards would fit a valid triple, so the result shows that the hand type decides and
        // the size cannot rescue an invalid one.
        const msg::data::CardType sent = wire::cardTypeOfHand(type, 3);
        EXPECT_EQ(sent, msg::data::ERROR_CARD);
        // The value must be a declared one, because a proto2 parser does not store an undeclared
        // enum number in the field but treats it as unknown.
        EXPECT_TRUE(msg::data::CardType_IsValid(sent));
    }
}

TEST(WireTypes, ErrorCardAndValuesOutsideTheEnumReadAsErrorType) {
    // 0 and 16 lie directly outside the enum's range of 1 to 15. The function takes a plain int,
    // so a raw number can be passed without a check beforehand.
    for (int received : {int(msg::data::ERROR_CARD), 0, 16, -1, 1000}) {
        SCOPED_TRACE(received);
        EXPECT_EQ(wire::handTypeOfCardType(received), LandlordPokerSet::ERROR_TYPE);
    }
}

// --- Seats -----------------------------------------------------------------------------------

TEST(Seats, NeighboursFollowThePlayOrder) {
    // Play goes 0, 1, 2 and back to 0. The lower seat is the one that acts next and the upper seat
    // the one before, so seat 2 has lower seat 0 and upper seat 1.
    const struct { int own, upper, lower; } rows[] = {{0, 2, 1}, {1, 0, 2}, {2, 1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.own);
        EXPECT_EQ(wire::upperSeatOf(row.own), row.upper);
        EXPECT_EQ(wire::lowerSeatOf(row.own), row.lower);
        EXPECT_EQ(wire::nextSeat(row.own), row.lower);
        // Stepping on from the upper seat must lead back to the own seat, which ties the two
        // directions together.
        EXPECT_EQ(wire::nextSeat(row.upper), row.own);
    }
}

TEST(Seats, ValuesThatAreNoSeatHaveNoNeighbours) {
    // 3 is the first number past the seats. The neighbours must be kNoSeat rather than a value
    // wrapped round into 0 to 2, which would look like a real seat.
    for (int seat : {-1, 3, 100}) {
        SCOPED_TRACE(seat);
        EXPECT_FALSE(wire::isSeat(seat));
        EXPECT_EQ(wire::upperSeatOf(seat), wire::kNoSeat);
        EXPECT_EQ(wire::lowerSeatOf(seat), wire::kNoSeat);
        EXPECT_EQ(wire::nextSeat(seat), wire::kNoSeat);
    }
}

// --- Registration ----------------------------------------------------------------------------

// This program names no message class, yet linking the wire helpers must bring every schema file
// into the generated pool, as reflection and the route table's look-ups by code expect.
TEST(SchemaRegistration, EveryFileIsRegisteredInAProgramThatNamesNoMessage) {
    // The names are spelled out as plain strings, because using a message class here would itself
    // pull its object file into the link and defeat the test. A schema file added later needs an
    // entry here as well as in the file table of the schema test.
    const char* files[] = {"LoginCommandCode.proto",
                           "LoginCommand.proto",
                           "player/PlayerCommandCode.proto",
                           "player/PlayerCommand.proto",
                           "achievement/AchievementCommandCode.proto",
                           "achievement/AchievementCommand.proto",
                           "activity/ActivityCommandCode.proto",
                           "activity/ActivityCommand.proto",
                           "gm/GmCommandCode.proto",
                           "gm/GmCommand.proto",
                           "head/HeadCommandCode.proto",
                           "head/HeadCommand.proto",
                           "lottery/LotteryCommandCode.proto",
                           "lottery/LotteryCommand.proto",
                           "message/MessageCode.proto",
                           "message/MessageCommand.proto",
                           "notice/GameNoticeCode.proto",
                           "notice/GameNoticeCommand.proto",
                           "rank/RankCommandCode.proto",
                           "rank/RankCommand.proto",
                           "shop/ShopCommandCode.proto",
                           "shop/ShopCommand.proto",
                           "sign/SignCommandCode.proto",
                           "sign/SignCommand.proto",
                           "task/TaskCommandCode.proto",
                           "task/TaskCommand.proto",
                           "common/CommonEnum.proto",
                           "common/CommonData.proto",
                           "common/CommonBonus.proto"};
    // A linker may leave out library objects that nothing refers to, and their descriptors would
    // then not be registered. EXPECT keeps the loop going, so one run names each absent file.
    for (const char* name : files)
        EXPECT_NE(google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name), nullptr) << name;
}

}  // namespace
