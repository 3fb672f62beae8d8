#pragma once
// Small text helpers of the client's address handling. Pure functions; any thread.

#include <string>
#include <vector>

namespace AssembleFunction {

// The pieces between delimiters, in order; empty pieces count, and a text without the delimiter
// is one piece.
std::vector<std::string> split(const std::string& text, char delimiter);
// The decimal integer at the start of text (an optional sign, then digits); 0 for an empty text
// or one without leading digits. Saturates at the int limits.
int string2Int(const std::string& text);

}  // namespace AssembleFunction
