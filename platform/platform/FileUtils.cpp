#include "platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Log.h"
#include "platform/PropertyList.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

bool pathExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes all bytes and flushes them to the device, so the rename that follows never makes an
// empty or partial file visible after a power cut.
bool writeAndSync(const std::string& path, const unsigned char* data, size_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    resourceRoot_ = withTrailingSlash(ec ? std::string("./") : cwd.string());
    writablePath_ = resourceRoot_;
}

// A relative root or writable folder is made absolute at once: full paths handed out must stay
// full paths, or a second lookup of one would be tried under the root again.
static std::string absoluteFolder(const std::string& dir) {
    if (dir.empty() || FileUtils::isAbsolutePath(dir)) return dir;
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(dir, ec);
    return ec ? dir : full.lexically_normal().string();
}

void FileUtils::setDefaultResourceRootPath(const std::string& dir) {
    std::string root = withTrailingSlash(absoluteFolder(dir));
    std::lock_guard<std::mutex> lock(mutex_);
    resourceRoot_ = root;
    fullPathCache_.clear();
}

std::string FileUtils::getDefaultResourceRootPath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resourceRoot_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const std::string& p : paths) {
        std::string dir = withTrailingSlash(p);
        if (std::find(searchPaths_.begin(), searchPaths_.end(), dir) == searchPaths_.end()) {
            searchPaths_.push_back(dir);
        }
    }
    fullPathCache_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string dir = withTrailingSlash(path);
    auto it = std::find(searchPaths_.begin(), searchPaths_.end(), dir);
    if (it != searchPaths_.end()) searchPaths_.erase(it);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), dir);
    } else {
        searchPaths_.push_back(dir);
    }
    fullPathCache_.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::resolveLocked(const std::string& filename) const {
    if (filename.empty()) return std::string();
    if (isAbsolutePath(filename)) return pathExists(filename) ? filename : std::string();
    auto cached = fullPathCache_.find(filename);
    if (cached != fullPathCache_.end()) return cached->second;
    for (const std::string& dir : searchPaths_) {
        std::string candidate = (isAbsolutePath(dir) ? dir : resourceRoot_ + dir) + filename;
        if (pathExists(candidate)) {
            fullPathCache_[filename] = candidate;
            return candidate;
        }
    }
    std::string candidate = resourceRoot_ + filename;
    if (pathExists(candidate)) {
        fullPathCache_[filename] = candidate;
        return candidate;
    }
    return std::string();  // misses are not cached: the file may be written or unpacked later
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resolveLocked(filename);
}

bool FileUtils::isFileExist(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    return !path.empty() && isRegularFile(path);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::string full = fullPathForFilename(path);
    struct stat st;
    return !full.empty() && ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(mutex_);
    fullPathCache_.clear();
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    std::string content;
    if (path.empty() || !isRegularFile(path) || !readWholeFile(path, content)) {
        ENGINE_LOGE("FileUtils: cannot read \"%s\"", filename.c_str());
        return std::string();
    }
    return content;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string content = getStringFromFile(filename);
    return std::vector<unsigned char>(content.begin(), content.end());
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& fullPath) {
    return writeDataToFile(reinterpret_cast<const unsigned char*>(content.data()), content.size(), fullPath);
}

bool FileUtils::writeDataToFile(const unsigned char* data, size_t size, const std::string& fullPath) {
    if (fullPath.empty()) {
        ENGINE_LOGE("FileUtils: write without a path");
        return false;
    }
    std::lock_guard<std::mutex> writeLock(writeMutex_);
    // A stray temporary file left by a crash is simply truncated and reused.
    const std::string temporary = fullPath + ".tmp";
    if (!writeAndSync(temporary, data, size)) {
        ENGINE_LOGE("FileUtils: cannot write \"%s\": %s", temporary.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    RenameFunction renameFn;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        renameFn = renameFunction_;
    }
    bool renamed = renameFn ? renameFn(temporary, fullPath) : ::rename(temporary.c_str(), fullPath.c_str()) == 0;
    if (!renamed) {
        ENGINE_LOGE("FileUtils: cannot replace \"%s\"", fullPath.c_str());
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& fullPath) {
    bool ok = ::unlink(fullPath.c_str()) == 0;
    if (!ok) ENGINE_LOGE("FileUtils: cannot remove \"%s\": %s", fullPath.c_str(), std::strerror(errno));
    purgeCachedEntries();
    return ok;
}

bool FileUtils::createDirectory(const std::string& fullPath) {
    std::error_code ec;
    fs::create_directories(fullPath, ec);
    if (ec || !fs::is_directory(fullPath, ec)) {
        ENGINE_LOGE("FileUtils: cannot create folder \"%s\"", fullPath.c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string& fullPath) {
    std::error_code ec;
    fs::remove_all(fullPath, ec);
    purgeCachedEntries();
    if (ec) {
        ENGINE_LOGE("FileUtils: cannot remove folder \"%s\"", fullPath.c_str());
        return false;
    }
    return true;
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::string path = withTrailingSlash(absoluteFolder(dir.empty() ? std::string("./") : dir));
    createDirectory(path);
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = path;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        ENGINE_LOGE("FileUtils: property list \"%s\" not found", filename.c_str());
        return ValueMap();
    }
    Value root;
    if (!parsePropertyList(getStringFromFile(path), root) || root.getType() != Value::Type::Map) {
        ENGINE_LOGE("FileUtils: \"%s\" is not a property-list dictionary", filename.c_str());
        return ValueMap();
    }
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        ENGINE_LOGE("FileUtils: property list \"%s\" not found", filename.c_str());
        return ValueVector();
    }
    Value root;
    if (!parsePropertyList(getStringFromFile(path), root) || root.getType() != Value::Type::Vector) {
        ENGINE_LOGE("FileUtils: \"%s\" is not a property-list array", filename.c_str());
        return ValueVector();
    }
    return std::move(root.asValueVector());
}

bool FileUtils::writeToFile(const ValueMap& dict, const std::string& fullPath) {
    return writeStringToFile(writePropertyList(Value(dict)), fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& array, const std::string& fullPath) {
    return writeStringToFile(writePropertyList(Value(array)), fullPath);
}

void FileUtils::setRenameFunctionForTests(RenameFunction fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    renameFunction_ = std::move(fn);
}

}  // namespace engine
