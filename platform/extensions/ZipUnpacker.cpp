#include "extensions/ZipUnpacker.h"

#include <unzip.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct EntryInfo {
    std::string name;
    bool isFolder = false;
    uint64_t size = 0;
};

// Reads the current entry's name; false when the stored name holds a NUL (the name a reader
// would see then differs from the one the archive records).
bool currentEntry(unzFile zip, EntryInfo& entry) {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    std::vector<char> name(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
        return false;
    }
    entry.name.assign(name.data(), info.size_filename);
    if (entry.name.find('\0') != std::string::npos) return false;
    entry.isFolder = !entry.name.empty() && entry.name.back() == '/';
    entry.size = info.uncompressed_size;
    return true;
}

// Writes the current entry to target. An entry that yields more than it declared is corrupt: the
// declared sizes are what the budget was checked against.
bool extractCurrent(unzFile zip, const fs::path& target, uint64_t declared, UnzipResult& result) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        result = UnzipResult::Corrupt;
        return false;
    }
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (!out) {
        unzCloseCurrentFile(zip);
        result = UnzipResult::WriteFailed;
        return false;
    }
    std::vector<char> buffer(64 * 1024);
    uint64_t written = 0;
    bool ok = true;
    for (;;) {
        int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n == 0) break;
        if (n < 0 || static_cast<uint64_t>(n) > declared - written) {
            result = UnzipResult::Corrupt;
            ok = false;
            break;
        }
        written += static_cast<uint64_t>(n);
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
            result = UnzipResult::WriteFailed;
            ok = false;
            break;
        }
    }
    if (unzCloseCurrentFile(zip) != UNZ_OK && ok) {  // a checksum mismatch shows here
        result = UnzipResult::Corrupt;
        ok = false;
    }
    if (std::fclose(out) != 0 && ok) {
        result = UnzipResult::WriteFailed;
        ok = false;
    }
    return ok;
}

// The name as a path inside the folder: "a/./b/" and "a/b" are the same place.
std::string placeOf(const std::string& name) {
    std::string place = fs::path(name).lexically_normal().generic_string();
    while (!place.empty() && place.back() == '/') place.pop_back();
    return place;
}

bool isProtected(const std::string& name, const UnzipLimits& limits) {
    const std::string place = placeOf(name);
    for (const std::string& protectedName : limits.protectedNames) {
        if (place == placeOf(protectedName)) return true;
    }
    return false;
}

uint64_t budgetFor(const std::string& archivePath, const UnzipLimits& limits) {
    std::error_code ec;
    const uint64_t archiveBytes = fs::file_size(archivePath, ec);
    uint64_t budget = limits.minRatioBudget;
    if (!ec && limits.maxRatio > 0 && archiveBytes <= UINT64_MAX / limits.maxRatio) {
        budget = std::max(budget, archiveBytes * limits.maxRatio);
    } else if (!ec) {
        budget = UINT64_MAX;
    }
    return std::min(budget, limits.maxTotalBytes);
}

// Moves what was unpacked below staging to the same places below root, replacing files there.
bool moveIntoPlace(const fs::path& staging, const fs::path& root) {
    std::error_code ec;
    std::vector<fs::path> unpacked;
    for (auto it = fs::recursive_directory_iterator(staging, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        unpacked.push_back(it->path());
    }
    if (ec) return false;
    for (const fs::path& from : unpacked) {  // parents come before what they hold
        const fs::path to = root / from.lexically_relative(staging);
        if (fs::is_directory(from, ec)) {
            fs::create_directories(to, ec);
            if (ec || !fs::is_directory(to)) return false;
            continue;
        }
        if (fs::is_directory(to, ec)) return false;
        fs::rename(from, to, ec);
        if (ec) return false;
    }
    return true;
}

}  // namespace

bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    if (name.size() >= 2 && name[1] == ':') return false;  // "C:..." from another system
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string segment = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

UnzipResult unpackZip(const std::string& archivePath, const std::string& destination, const UnzipLimits& limits,
                      std::string* failedEntry) {
    unzFile zip = unzOpen64(archivePath.c_str());
    if (!zip) {
        ENGINE_LOGE("unpackZip: [%s] is not a readable zip archive", archivePath.c_str());
        return UnzipResult::Unreadable;
    }
    std::error_code ec;
    fs::path staging;
    auto finish = [&](UnzipResult r, const std::string& entry) {
        unzClose(zip);
        if (!staging.empty()) fs::remove_all(staging, ec);
        if (failedEntry) *failedEntry = entry;
        if (r != UnzipResult::Ok) {
            ENGINE_LOGE("unpackZip: [%s] refused at entry [%s]", archivePath.c_str(), entry.c_str());
        }
        return r;
    };

    // First pass: every name and size is checked before a single byte is written.
    std::vector<EntryInfo> entries;
    const uint64_t budget = budgetFor(archivePath, limits);
    uint64_t declared = 0;
    int step = unzGoToFirstFile(zip);
    while (step == UNZ_OK) {
        EntryInfo entry;
        if (!currentEntry(zip, entry) || !isSafeEntryName(entry.name) || isProtected(entry.name, limits)) {
            return finish(UnzipResult::UnsafeName, entry.name);
        }
        if (entry.size > budget - declared) return finish(UnzipResult::TooLarge, entry.name);
        declared += entry.size;
        entries.push_back(entry);
        if (entries.size() > limits.maxEntries) return finish(UnzipResult::TooLarge, entry.name);
        step = unzGoToNextFile(zip);
    }
    if (step != UNZ_END_OF_LIST_OF_FILE) return finish(UnzipResult::Unreadable, std::string());

    // Second pass: everything into a staging folder no entry can name, then into place.
    const fs::path root(destination);
    fs::create_directories(root, ec);
    std::string pattern = (root / ".unzip-XXXXXX").string();
    if (!::mkdtemp(&pattern[0])) return finish(UnzipResult::WriteFailed, std::string());
    staging = pattern;
    size_t index = 0;
    for (step = unzGoToFirstFile(zip); step == UNZ_OK; step = unzGoToNextFile(zip), ++index) {
        const EntryInfo& entry = entries[index];
        fs::path target = staging / entry.name;
        if (entry.isFolder) {
            fs::create_directories(target, ec);
            if (ec) return finish(UnzipResult::WriteFailed, entry.name);
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        if (ec) return finish(UnzipResult::WriteFailed, entry.name);
        UnzipResult result = UnzipResult::Ok;
        if (!extractCurrent(zip, target, entry.size, result)) return finish(result, entry.name);
    }
    if (!moveIntoPlace(staging, root)) return finish(UnzipResult::WriteFailed, std::string());
    return finish(UnzipResult::Ok, std::string());
}

}  // namespace engine
