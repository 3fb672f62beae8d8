#pragma once
// Takes characters off the front of a UTF-8 text one at a time, for code that measures a text
// as it grows. The length of a character comes from its first byte: below 0x80 one byte, 0xE0
// and above three bytes, anything else two. Lead bytes of four-byte characters (0xF0 and above)
// are therefore split into a three-byte part and a rest; the screens' texts hold none. A text
// shorter than its last character's length gives what is left. Pure; any thread.
//
//   std::string rest = "你好";
//   std::string first = Utf8FetchChar::frontFetchChar(rest);   // "你", rest is "好"

#include <string>

class Utf8FetchChar {
public:
    // Removes the first character from text and returns it; empty text gives "".
    static std::string frontFetchChar(std::string& text);
    // The length of the character at pos by the same rule (at most what is left; 0 at the end),
    // for code that walks a text without taking it apart.
    static size_t charLengthAt(const std::string& text, size_t pos);

    Utf8FetchChar() = delete;
};
