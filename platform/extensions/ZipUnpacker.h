#pragma once
// Unpacks a zip archive into a folder, treating the archive as outside input: every entry name and
// size is checked before anything is written, and an archive with any name that could land
// outside the folder ("../", an absolute path, a backslash, a drive letter, an embedded NUL) or
// that names a protected file is refused whole. The declared sizes must fit a budget sized to the
// archive (a zip bomb is refused before its first byte), and no entry may yield more than it
// declares. Everything is unpacked into a fresh staging folder inside the destination and moved
// into place only once the whole archive has unpacked, so a failed unpack leaves the destination
// as it was. Pure function of its arguments; safe on any thread.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class UnzipResult {
    Ok,
    Unreadable,   // not a zip archive, or it cannot be opened
    UnsafeName,   // an entry name escapes the folder or is protected; nothing was written
    TooLarge,     // more than the size, ratio or entry limit below; nothing was written
    Corrupt,      // an entry fails to decompress, its checksum is wrong or it exceeds its size
    WriteFailed,  // a folder or file could not be created
};

struct UnzipLimits {
    uint64_t maxTotalBytes = 1ull << 30;  // an update package is tens of megabytes; 1 GiB is no package
    uint64_t maxEntries = 100000;
    // The unpacked bytes may be at most this many times the archive's size (or minRatioBudget,
    // when that is more): ordinary packages stay far below, a zip bomb far above.
    uint64_t maxRatio = 200;
    uint64_t minRatioBudget = 16u << 20;
    // Names (relative to the destination, '/' separated) no entry may have: the application's own
    // stores when the destination holds them. An archive naming one is refused as UnsafeName.
    std::vector<std::string> protectedNames;
};

// names inside the archive are relative to destination, which is created when missing.
UnzipResult unpackZip(const std::string& archivePath, const std::string& destination,
                      const UnzipLimits& limits = UnzipLimits(), std::string* failedEntry = nullptr);

// True when an entry name stays inside the folder it is unpacked into.
bool isSafeEntryName(const std::string& name);

}  // namespace engine
