#pragma once
// The card-text tokenizer and the card-code rule of the parsers. A card on the wire is the text
// "colour_count" (both decimal indices); the parsers keep it as the card code colour x 100 +
// count (0..4 and 0..14, so "3_12" is 312 and the big joker "4_14" is 414). Pure functions; any
// thread.

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

#include "WireCards.h"

// The non-empty stretches of text between characters of delimiters, in order: "_3__12_" with "_"
// gives "3" and "12"; an empty text gives nothing, and so does an empty delimiter set.
std::vector<std::string> split_string(std::string text, std::string delimiters);
// The same tokenizer under the names the reconnection-state and played-cards parsers use.
std::vector<std::string> onlinesplit_string(std::string text, std::string delimiters);
std::vector<std::string> split_out(std::string text, std::string delimiters);

// Appends the card code of every text in order. A text that is not exactly two in-range indices
// joined by one "_" is no card: nothing is appended then and false returned, and the parser treats
// its message like one that failed to decode (the table must never see a made-up card).
template <class Texts>
bool appendCardCodes(const Texts& texts, std::vector<int>& out) {
    std::vector<int> codes;
    for (const auto& text : texts) {
        int code = wire::cardCodeFromText(text);
        if (code == wire::kNoCard) return false;
        codes.push_back(code);
    }
    out.insert(out.end(), codes.begin(), codes.end());
    return true;
}

// Every card of one deal, 54 in all: the four suits (colour index 0 to 3) of three to two (count
// index 0 to 12) and the two jokers (4_13, 4_14). The wire's index ranges also admit codes such
// as a spade "small joker" (0_13) that no deck holds; a table must never be handed one.
constexpr bool isDeckCard(int code) {
    return (code >= 0 && code / 100 < 4 && code % 100 <= 12) || code == 413 || code == 414;
}

constexpr size_t kDeckSize = 54;
constexpr size_t kMostCardsInHand = 20;  // a landlord's 17 and the three bottom cards

// The cards seen so far in a message, so that lists which share one deck (the three hands of a
// deal and its bottom) can be checked for a card given twice.
class DeckCards {
public:
    // False when the card was seen before.
    bool add(int code) {
        if (seen_[code]) return false;
        seen_[code] = true;
        return true;
    }

private:
    std::bitset<415> seen_;  // indexed by card code; the highest is 414
};

// Replaces *out with the card codes of a hand, a bottom or a played set. False, with *out
// untouched, when the list holds more than limit cards, a text that is no deck card, or a card
// twice, within this list or (with deck) among the lists already read into deck.
template <class Texts>
bool readCardList(const Texts& texts, size_t limit, std::vector<int>* out, DeckCards* deck = nullptr) {
    if (static_cast<size_t>(texts.size()) > limit) return false;
    DeckCards local;
    DeckCards& seen = deck ? *deck : local;
    std::vector<int> codes;
    codes.reserve(texts.size());
    for (const auto& text : texts) {
        const int code = wire::cardCodeFromText(text);
        if (!isDeckCard(code) || !seen.add(code)) return false;
        codes.push_back(code);
    }
    *out = std::move(codes);
    return true;
}
