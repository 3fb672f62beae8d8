#pragma once
// Counting and cutting UTF-8 text by characters (code points) rather than bytes, for limits that
// a player sees as a number of characters: a Chinese character is one character but three bytes.
// A byte that does not begin a well-formed sequence counts as one character of its own, so
// broken text is still counted and cut without reading past its end. Pure functions: any thread.

#include <cstddef>
#include <string>

namespace engine {

// Bytes taken by the character that starts at text[pos] (1 to 4; 0 at or past the end).
size_t utf8CharLength(const std::string& text, size_t pos);
// Characters in the text.
size_t utf8Length(const std::string& text);
// The first `count` characters (all of the text when it has fewer); never splits a character.
std::string utf8Prefix(const std::string& text, size_t count);

}  // namespace engine
