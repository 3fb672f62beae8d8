#pragma once
// The code points of GBK (code page 936) double-byte characters, generated at build time by
// tools/gbktable.
// Row: lead byte - 0x81 (0x81 to 0xFE); column: trail byte - 0x40 for 0x40 to 0x7E, trail byte
// - 0x41 for 0x80 to 0xFE. Every entry is filled: the pairs the code page leaves to users or
// unassigned hold their Private Use Area code points (U+E000 to U+E864). Constant data, any thread.

#include <cstdint>

constexpr int kGbkLeadCount = 126;
constexpr int kGbkTrailCount = 190;

extern const uint16_t kGbkTable[kGbkLeadCount][kGbkTrailCount];
