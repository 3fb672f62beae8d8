#pragma once
// The nesting depth of a JSON text, measured without parsing it. Readers check it before they
// hand a text to a parser whose recursion (or exception on deep input) would follow the text's
// depth, so a hostile or broken file gives an error line instead of a crash. No file format of
// the game comes near the limit.

#include <string_view>

namespace engine {

constexpr int kMaxJsonNesting = 256;

// True when no array or object lies deeper than maxDepth (a top-level one is depth 1). Brackets
// inside strings do not count; the text need not be valid JSON. Linear; any thread.
bool jsonNestingWithin(std::string_view text, int maxDepth = kMaxJsonNesting);

}  // namespace engine
