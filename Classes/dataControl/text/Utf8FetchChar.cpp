/*
 * frontFetchChar cuts off exactly what charLengthAt reports, so walking a text by position and
 * taking it apart give the same characters.
 */
#include "Utf8FetchChar.h"

#include <algorithm>

size_t Utf8FetchChar::charLengthAt(const std::string& text, size_t pos) {
    if (pos >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 2;
    if (lead < 0x80)
        length = 1;
    else if ((lead & 0xE0) == 0xE0)
        length = 3;
    // A three-byte lead with only one byte after it gives 2, so a caller never steps past the end.
    return std::min(length, text.size() - pos);
}

std::string Utf8FetchChar::frontFetchChar(std::string& text) {
    const size_t length = charLengthAt(text, 0);
    std::string character = text.substr(0, length);
    text.erase(0, length);
    return character;
}
