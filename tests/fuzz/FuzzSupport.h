#pragma once
// Shared pieces of the fuzz programs: the input as text, and a scratch folder for the readers
// that take files. Each program is one process running one input after another, so anything an
// input leaves behind (files, cached entries) is cleared before the next.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileUtils.h"

namespace fuzz {

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process, removed at exit. The engine's resource root is <folder>/res/ and
// its writable path <folder>/home/.
class Scratch {
public:
    static Scratch& get() {
        static Scratch instance;
        return instance;
    }
    const std::string& path() const { return path_; }
    std::string resources() const { return path_ + "res/"; }
    std::string writable() const { return path_ + "home/"; }

    // Writes a file (parents created) below the folder and returns its full path.
    std::string write(const std::string& relative, const std::string& content) const {
        std::filesystem::path full = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary | std::ios::trunc) << content;
        return full.string();
    }

    // Empties the folder and forgets what the engine cached of it.
    void clear() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) {
            std::filesystem::remove_all(entry.path(), ec);
        }
        std::filesystem::create_directories(resources(), ec);
        std::filesystem::create_directories(writable(), ec);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

private:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "llfuzz-XXXXXX").string();
        if (!::mkdtemp(&pattern[0])) std::abort();
        path_ = pattern + "/";
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(resources());
        files->setWritablePath(writable());
        files->setSearchPaths({});
        clear();
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    std::string path_;
};

}  // namespace fuzz
