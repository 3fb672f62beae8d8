#pragma once
// A fresh folder per test, removed with everything in it when the test ends; FileUtils points its
// resource root and writable path into it, and the settings are forgotten on both ends.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileUtils.h"
#include "platform/UserDefault.h"

namespace testutil {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "llmedia-XXXXXX").string();
        char* made = ::mkdtemp(&pattern[0]);
        path_ = std::string(made ? made : pattern.c_str()) + "/";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }

    // Writes a file (parents created) relative to the folder; returns its full path.
    std::string write(const std::string& relative, const std::string& content) const {
        std::filesystem::path full = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full.string();
    }

private:
    std::string path_;
};

// Resource root <tmp>/res/, writable path <tmp>/home/, no search paths, fresh settings.
class EngineFiles {
public:
    EngineFiles() {
        auto* fu = engine::FileUtils::getInstance();
        fu->setDefaultResourceRootPath(dir.path() + "res/");
        fu->setWritablePath(dir.path() + "home/");
        fu->setSearchPaths({});
        fu->setRenameFunctionForTests(nullptr);
        fu->purgeCachedEntries();
        engine::UserDefault::resetForTests();
    }
    ~EngineFiles() {
        engine::FileUtils::getInstance()->setRenameFunctionForTests(nullptr);
        engine::UserDefault::resetForTests();
    }
    EngineFiles(const EngineFiles&) = delete;
    EngineFiles& operator=(const EngineFiles&) = delete;

    std::string resource(const std::string& relative, const std::string& content) const {
        return dir.write("res/" + relative, content);
    }
    std::string writable() const { return dir.path() + "home/"; }

    TempDir dir;
};

}  // namespace testutil
