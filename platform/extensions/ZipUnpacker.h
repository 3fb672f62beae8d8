#pragma once
// Unpacks a zip archive into a folder, treating the archive as outside input: every entry name is
// checked before anything is written, and an archive with any name that could land outside the
// folder ("../", an absolute path, a backslash, a drive letter, an embedded NUL) is refused whole.
// Files are written through a temporary name and renamed, so a failed unpack never leaves a
// truncated file under a real name. Pure function of its arguments; safe on any thread.

#include <cstdint>
#include <string>

namespace engine {

enum class UnzipResult {
    Ok,
    Unreadable,   // not a zip archive, or it cannot be opened
    UnsafeName,   // an entry name escapes the folder; nothing was written
    TooLarge,     // more than the size or entry limit below
    Corrupt,      // an entry fails to decompress or its checksum is wrong
    WriteFailed,  // a folder or file could not be created
};

struct UnzipLimits {
    uint64_t maxTotalBytes = 1ull << 30;  // an update package is tens of megabytes; 1 GiB is no package
    uint64_t maxEntries = 100000;
};

// destination must be an existing folder; names inside the archive are relative to it.
UnzipResult unpackZip(const std::string& archivePath, const std::string& destination,
                      const UnzipLimits& limits = UnzipLimits(), std::string* failedEntry = nullptr);

// True when an entry name stays inside the folder it is unpacked into.
bool isSafeEntryName(const std::string& name);

}  // namespace engine
