#pragma once
// Where the game's files are and how they are read and written. One process-wide instance.
//
// Packaged files are found by relative name: each search path is tried in order (a relative
// search path lies under the resource root), then the resource root itself. The writable path is
// the user's folder the host names; it always ends with '/'. Every write goes to a temporary
// file beside the target and is renamed over it, so a crash leaves the old file or the new one,
// never half of one.
//
// Thread safety: every member may be called from any thread. The paths and the lookup cache are
// guarded by a lock; file contents are read without holding it. Writes are serialised.
//
//   auto* fu = engine::FileUtils::getInstance();
//   std::string text = fu->getStringFromFile("json_data/Hall.json");
//   engine::ValueMap records = fu->getValueMapFromFile(fu->getWritablePath() + "recharge.xml");

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Value.h"

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // The folder of the packaged files. Stored with a trailing '/'; clears the lookup cache.
    void setDefaultResourceRootPath(const std::string& dir);
    std::string getDefaultResourceRootPath() const;

    // Search paths are kept with a trailing '/', without duplicates; each change clears the cache.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The full path of an existing file or folder, or "" when none is found. An absolute name is
    // taken as it is. Results are cached until the paths change or purgeCachedEntries().
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path);
    void purgeCachedEntries();

    // Whole-file reads by relative or absolute name; a missing or unreadable file is logged and
    // gives an empty result.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

    // Whole-file writes to a full path, through a temporary file and a rename. The folder must
    // exist. False (logged) when anything fails; the old file is then untouched.
    bool writeStringToFile(const std::string& content, const std::string& fullPath);
    bool writeDataToFile(const unsigned char* data, size_t size, const std::string& fullPath);

    bool removeFile(const std::string& fullPath);
    bool createDirectory(const std::string& fullPath);  // with every missing parent
    bool removeDirectory(const std::string& fullPath);  // with everything inside

    // The host sets it once at launch (tests set a fresh folder per test); created if missing.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

    // Property lists: a missing or broken file is logged and gives an empty container.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    // A property list whose root is an array (the text table's form: a dictionary first).
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    bool writeToFile(const ValueMap& dict, const std::string& fullPath);
    bool writeValueVectorToFile(const ValueVector& array, const std::string& fullPath);

    // Replaces the last step of every write (the rename of the temporary file over the target)
    // so tests can make it fail as a crash would; an empty function restores the real rename.
    using RenameFunction = std::function<bool(const std::string& from, const std::string& to)>;
    void setRenameFunctionForTests(RenameFunction fn);

private:
    FileUtils();
    std::string resolveLocked(const std::string& filename) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    mutable std::unordered_map<std::string, std::string> fullPathCache_;
    RenameFunction renameFunction_;

    std::mutex writeMutex_;  // one write at a time, so the temporary name is never shared
};

}  // namespace engine
