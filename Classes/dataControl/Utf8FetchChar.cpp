/*
 * Cuts one character off the front of a string, judging its length by the lead byte alone.
 */
#include "Utf8FetchChar.h"

#include <algorithm>

std::string Utf8FetchChar::frontFetchChar(std::string& text) {
    if (text.empty()) return std::string();
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 2;
    if (lead < 0x80) length = 1;
    else if ((lead & 0xE0) == 0xE0) length = 3;
    // A text ending mid-character yields just the bytes left.
    length = std::min(length, text.size());
    std::string character = text.substr(0, length);
    text.erase(0, length);
    return character;
}
