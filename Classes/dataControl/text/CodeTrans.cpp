/*
 * Converts GBK text in two steps: pairCodePoint() turns a byte pair into a code point through the
 * table, and encode() turns a code point into UTF-8 bytes. The single-character operations combine
 * the two and report the bytes consumed, which the whole-string loops use to advance.
 */
#include "CodeTrans.h"

#include "GbkTable.h"

namespace {

constexpr unsigned int kReplacement = 0xFFFD;

// The code point of a lead byte (bit 7 set) and its trail byte.
unsigned int pairCodePoint(unsigned char lead, unsigned char trail) {
    if (lead == 0x80 || lead == 0xFF || trail == 0x00) return 0;
    if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return '?';
    // Trail 0x7F has no column, so the trails above it shift down by one: 0x7E gives column 62 and
    // 0x80 gives 63. The bytes C3 EB read row 66, column 170.
    const int column = trail < 0x7F ? trail - 0x40 : trail - 0x41;
    return kGbkTable[lead - 0x81][column];
}

// Writes cp's UTF-8 bytes to out (room for 3) and returns their count.
int encode(unsigned int cp, char* out) {
    // The substitution comes before the length tests, so a replaced code point takes the
    // three-byte path.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0xFFFF) cp = kReplacement;
    if (cp <= 0x7F) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp <= 0x7FF) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    // The 16 bits are split 4, 6 and 6: U+20AC becomes E2 82 AC.
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
}

}  // namespace

int CodeTrans::single_gbk2unicode(const char* text, unsigned int& cp) {
    cp = 0;
    if (!text) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    const auto trail = static_cast<unsigned char>(text[1]);
    cp = pairCodePoint(lead, trail);
    // A lead byte just before the terminator is consumed alone, so the caller stops on the NUL.
    return trail == 0x00 ? 1 : 2;
}

int CodeTrans::single_unicode2utf8(unsigned int cp, char* out) {
    if (!out) return 0;
    // encode() writes the bytes first and its count then places the NUL, at index 3 at the latest,
    // hence the four bytes of room.
    out[encode(cp, out)] = '\0';
    return 0;
}

std::string CodeTrans::single_unicode2utf8(unsigned int cp) {
    char out[4];
    single_unicode2utf8(cp, out);
    return std::string(out);
}

int CodeTrans::single_gbk2utf8(const char* text, char* out) {
    if (!out) return 0;
    out[0] = '\0';
    unsigned int cp = 0;
    const int consumed = single_gbk2unicode(text, cp);
    if (cp != 0) out[encode(cp, out)] = '\0';
    return consumed;
}

std::string CodeTrans::single_gbk2utf8(const char* text, int* consumed) {
    char out[4];
    const int used = single_gbk2utf8(text, out);
    if (consumed) *consumed = used;
    return std::string(out);
}

std::wstring CodeTrans::gbk2unicode(const char* text) {
    std::wstring result;
    if (!text) return result;
    while (*text) {
        unsigned int cp = 0;
        const int consumed = single_gbk2unicode(text, cp);
        if (cp == 0) break;
        result.push_back(static_cast<wchar_t>(cp));
        text += consumed;
    }
    return result;
}

std::string CodeTrans::unicode2utf8(const wchar_t* text) {
    std::string result;
    if (!text) return result;
    for (; *text; ++text) {
        // Three bytes are enough here because the count sets the length and no NUL is written.
        char out[3];
        result.append(out, static_cast<size_t>(encode(static_cast<unsigned int>(*text), out)));
    }
    return result;
}

std::string CodeTrans::gbk2utf8(const char* text) {
    std::string result;
    if (!text) return result;
    while (*text) {
        char out[4];
        // At least one byte is consumed per round, so the loop advances even when a character adds
        // nothing.
        text += single_gbk2utf8(text, out);
        result += out;
    }
    return result;
}
