#pragma once
// A card as the wire carries it and as receivers keep it. The wire text is "colour_count" with a
// colour index and a count index in decimal; the card code, which stores and tables keep as an
// int, is colour index x 100 + count index.
//
//   colour index  0 spades (HEI), 1 hearts (HONG), 2 clubs (MEI), 3 diamonds (FANG), 4 joker
//   count index   0..10 three to king, 11 ace, 12 two, 13 small joker, 14 big joker
//
// So "3_11", the ace of diamonds, is code 311, and the jokers are "4_13" and "4_14" (413, 414).
// Every function here checks what it is given: a colour index outside 0..4 or a count index
// outside 0..14 is no card, and so is a text that is not exactly two such numbers in canonical
// decimal (no sign, no leading zero) joined by one underscore. Text and code therefore map one to
// one. Pure functions, callable from any thread.
//
//   int code = wire::cardCodeFromText(received);      // kNoCard: skip the element
//   std::string text = wire::cardTextOf(card);        // "" for no card

#include <string>
#include <string_view>

#include "Poker.h"

namespace wire {

constexpr int kNoCard = -1;

constexpr int kColourIndexCount = 5;  // 0..4
constexpr int kCountIndexCount = 15;  // 0..14

constexpr bool isCardCode(int code) {
    return code >= 0 && code / 100 < kColourIndexCount && code % 100 < kCountIndexCount;
}

// The card code of a wire text; kNoCard for a malformed text or indices out of range.
int cardCodeFromText(std::string_view text);
// The wire text of a card code; empty for a value that is no card code.
std::string cardTextFromCode(int code);

// The card code of a card. Colours other than the four suits (the jokers' NO_COLOR) travel as
// the joker colour 4. kNoCard when the count is no card count (NO_COUNT included).
int cardCodeOf(const poker& card);
// The card of a card code; {NO_COLOR, NO_COUNT} for a value that is no card code.
poker pokerOfCardCode(int code);

std::string cardTextOf(const poker& card);
poker pokerOfCardText(std::string_view text);

}  // namespace wire
