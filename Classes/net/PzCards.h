#pragma once
// The card-text tokenizer and the card-code rule of the parsers. A card on the wire is the text
// "colour_count" (both decimal indices); the parsers keep it as the card code colour x 100 +
// count (0..4 and 0..14, so "3_12" is 312 and the big joker "4_14" is 414). Pure functions; any
// thread.

#include <string>
#include <vector>

#include "net/WireCards.h"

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
