#pragma once
// A fresh package and writable folder per test: FileUtils' resource root and writable path point
// into a temporary folder that is removed with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileUtils.h"

namespace dataControlTest {

class PackageFiles {
public:
    PackageFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lldata-XXXXXX").string();
        const char* made = ::mkdtemp(&pattern[0]);
        root_ = std::string(made ? made : pattern.c_str()) + "/";
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(root_ + "res/");
        files->setWritablePath(root_ + "home/");
        files->setSearchPaths({});
        files->setRenameFunctionForTests(nullptr);
        files->purgeCachedEntries();
    }
    ~PackageFiles() {
        engine::FileUtils::getInstance()->setRenameFunctionForTests(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    PackageFiles(const PackageFiles&) = delete;
    PackageFiles& operator=(const PackageFiles&) = delete;

    // Writes a packaged file (folders made as needed) and forgets cached lookups.
    void put(const std::string& relative, const std::string& content) const {
        std::filesystem::path full = std::filesystem::path(root_ + "res/") / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    std::string writable() const { return root_ + "home/"; }

private:
    std::string root_;
};

}  // namespace dataControlTest
