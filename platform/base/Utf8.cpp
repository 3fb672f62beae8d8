/*
 * Steps through UTF-8 text one character at a time. utf8CharLength() sizes each step, and because
 * it gives at least 1 before the end, the loops of the other two functions finish.
 */
#include "base/Utf8.h"

namespace engine {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

size_t utf8CharLength(const std::string& text, size_t pos) {
    if (pos >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 1;  // a stray continuation byte or a lead that UTF-8 never uses
    // A sequence cut off by the end counts byte by byte: a final E4 BD gives 1 and 1.
    if (pos + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[pos + i]))) return 1;
    return length;
}

size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos += utf8CharLength(text, pos)) ++count;
    return count;
}

std::string utf8Prefix(const std::string& text, size_t count) {
    size_t pos = 0;
    for (size_t n = 0; n < count && pos < text.size(); ++n) pos += utf8CharLength(text, pos);
    return text.substr(0, pos);
}

}  // namespace engine
