/*
 * Converts cards between wire text, int code and poker, with the int code as the middle step of
 * both directions. A value that is no card comes back as kNoCard, an empty string or the NO_COLOR,
 * NO_COUNT card, and the next conversion refuses each of these in turn.
 */
#include "WireCards.h"

namespace wire {

namespace {

// One index of a card text: "0" or a decimal without leading zero, below limit. -1 otherwise.
int parseIndex(std::string_view piece, int limit) {
    // At most two digits keeps the value below 100; "0" passes, "07" does not.
    if (piece.empty() || piece.size() > 2 || (piece.size() > 1 && piece[0] == '0')) return -1;
    int value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value < limit ? value : -1;
}

int colourIndexOf(poker::FLOWER_COLOR color) {
    switch (color) {
        case poker::HEI: return 0;
        case poker::HONG: return 1;
        case poker::MEI: return 2;
        case poker::FANG: return 3;
        default: return 4;
    }
}

// Must list the colours in the order colourIndexOf numbers them, or a card changes suit on the way
// back.
constexpr poker::FLOWER_COLOR kColourOfIndex[kColourIndexCount] = {poker::HEI, poker::HONG, poker::MEI, poker::FANG,
                                                                   poker::NO_COLOR};

}  // namespace

int cardCodeFromText(std::string_view text) {
    // Only the first underscore splits; a second one stays in the count piece, where parseIndex
    // refuses it, as in "3_1_".
    const size_t underscore = text.find('_');
    if (underscore == std::string_view::npos) return kNoCard;
    const int colour = parseIndex(text.substr(0, underscore), kColourIndexCount);
    const int count = parseIndex(text.substr(underscore + 1), kCountIndexCount);
    if (colour < 0 || count < 0) return kNoCard;
    return colour * 100 + count;
}

std::string cardTextFromCode(int code) {
    if (!isCardCode(code)) return std::string();
    return std::to_string(code / 100) + "_" + std::to_string(code % 100);
}

int cardCodeOf(const poker& card) {
    int count;
    if (card.count >= poker::COUNT_3 && card.count <= poker::COUNT_K)
        count = card.count - poker::COUNT_3;
    else if (card.count == poker::COUNT_A || card.count == poker::COUNT_2)
        count = card.count + 10;
    else if (card.count == poker::SMALL_JOKER || card.count == poker::BIG_JOKER)
        count = card.count - 1;
    else
        return kNoCard;
    return colourIndexOf(card.color) * 100 + count;
}

// Undoes the three ranges of cardCodeOf: 311 splits into colour 3 and index 11, giving count 1,
// the ace; 413 has index 13 and gives count 14, the small joker.
poker pokerOfCardCode(int code) {
    if (!isCardCode(code)) return poker{poker::NO_COLOR, poker::NO_COUNT};
    const int countIndex = code % 100;
    int count;
    if (countIndex <= 10)
        count = countIndex + poker::COUNT_3;
    else if (countIndex <= 12)
        count = countIndex - 10;
    else
        count = countIndex + 1;
    return poker{kColourOfIndex[code / 100], static_cast<poker::COUNT>(count)};
}

std::string cardTextOf(const poker& card) { return cardTextFromCode(cardCodeOf(card)); }

poker pokerOfCardText(std::string_view text) { return pokerOfCardCode(cardCodeFromText(text)); }

}  // namespace wire
