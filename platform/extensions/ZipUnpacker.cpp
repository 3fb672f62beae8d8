#include "extensions/ZipUnpacker.h"

#include <unzip.h>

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
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                                0) != UNZ_OK) {
        return false;
    }
    entry.name.assign(name.data(), info.size_filename);
    if (entry.name.find('\0') != std::string::npos) return false;
    entry.isFolder = !entry.name.empty() && entry.name.back() == '/';
    entry.size = info.uncompressed_size;
    return true;
}

bool extractCurrent(unzFile zip, const fs::path& target, uint64_t& budget, UnzipResult& result) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        result = UnzipResult::Corrupt;
        return false;
    }
    const fs::path temporary = target.string() + ".unzip-tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        unzCloseCurrentFile(zip);
        result = UnzipResult::WriteFailed;
        return false;
    }
    std::vector<char> buffer(64 * 1024);
    bool ok = true;
    for (;;) {
        int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n == 0) break;
        if (n < 0) {
            result = UnzipResult::Corrupt;
            ok = false;
            break;
        }
        // The sizes in the directory are the archive's claim; the bytes are what counts.
        if (static_cast<uint64_t>(n) > budget) {
            result = UnzipResult::TooLarge;
            ok = false;
            break;
        }
        budget -= static_cast<uint64_t>(n);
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
    std::error_code ec;
    if (ok) {
        fs::rename(temporary, target, ec);
        if (ec) {
            result = UnzipResult::WriteFailed;
            ok = false;
        }
    }
    if (!ok) fs::remove(temporary, ec);
    return ok;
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

UnzipResult unpackZip(const std::string& archivePath, const std::string& destination,
                      const UnzipLimits& limits, std::string* failedEntry) {
    unzFile zip = unzOpen64(archivePath.c_str());
    if (!zip) {
        ENGINE_LOGE("unpackZip: [%s] is not a readable zip archive", archivePath.c_str());
        return UnzipResult::Unreadable;
    }
    auto finish = [&](UnzipResult r, const std::string& entry) {
        unzClose(zip);
        if (failedEntry) *failedEntry = entry;
        if (r != UnzipResult::Ok) {
            ENGINE_LOGE("unpackZip: [%s] refused at entry [%s]", archivePath.c_str(), entry.c_str());
        }
        return r;
    };

    // First pass: every name is checked before a single byte is written.
    std::vector<EntryInfo> entries;
    int step = unzGoToFirstFile(zip);
    while (step == UNZ_OK) {
        EntryInfo entry;
        if (!currentEntry(zip, entry)) return finish(UnzipResult::UnsafeName, entry.name);
        if (!isSafeEntryName(entry.name)) return finish(UnzipResult::UnsafeName, entry.name);
        entries.push_back(entry);
        if (entries.size() > limits.maxEntries) return finish(UnzipResult::TooLarge, entry.name);
        step = unzGoToNextFile(zip);
    }
    if (step != UNZ_END_OF_LIST_OF_FILE) return finish(UnzipResult::Unreadable, std::string());

    const fs::path root(destination);
    uint64_t budget = limits.maxTotalBytes;
    size_t index = 0;
    std::error_code ec;
    for (step = unzGoToFirstFile(zip); step == UNZ_OK; step = unzGoToNextFile(zip), ++index) {
        const EntryInfo& entry = entries[index];
        fs::path target = root / entry.name;
        if (entry.isFolder) {
            fs::create_directories(target, ec);
            if (ec) return finish(UnzipResult::WriteFailed, entry.name);
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        if (ec) return finish(UnzipResult::WriteFailed, entry.name);
        UnzipResult result = UnzipResult::Ok;
        if (!extractCurrent(zip, target, budget, result)) return finish(result, entry.name);
    }
    return finish(UnzipResult::Ok, std::string());
}

}  // namespace engine
