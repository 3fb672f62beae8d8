/*
 * Keeps the registered animation files in a list, each with its parsed data and the sprite sheets
 * it holds. Adding a file parses it, takes its sheet holds and appends it; removing it gives the
 * holds back before dropping the entry. sheetHolds_ counts holds per sheet across all files, and a
 * sheet leaves the sprite-frame cache when its count reaches 0.
 */
#include "armature/ArmatureDataManager.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/SpriteFrameCache.h"

namespace engine {

namespace {

// Keeps the trailing slash so names can be appended directly: "a/b/c.json" gives "a/b/", and a
// bare file name gives "".
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager* instance = new ArmatureDataManager();  // lives to the end of the process
    return instance;
}

// Falls back to the path as given when the lookup finds nothing, so the key is empty only for an
// empty path.
std::string ArmatureDataManager::keyOf(const std::string& configFilePath) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(configFilePath);
    return full.empty() ? configFilePath : full;
}

size_t ArmatureDataManager::indexOf(const std::string& configFilePath) const {
    const std::string key = keyOf(configFilePath);
    // Comparing full paths lets two spellings of one file find the same entry.
    for (size_t i = 0; i < files_.size(); ++i)
        if (files_[i].key == key || files_[i].given == configFilePath) return i;
    return files_.size();
}

bool ArmatureDataManager::isArmatureFileInfoLoaded(const std::string& configFilePath) const {
    return indexOf(configFilePath) < files_.size();
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath) {
    return add(configFilePath, nullptr);
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                                              const std::string& configFilePath) {
    // SheetData takes the plist first, the reverse of this method's parameter order.
    const std::vector<SheetData> sheets{{plistPath, imagePath}};
    return add(configFilePath, &sheets);
}

// A null sheets means the sheets listed in the file, relative to its folder; otherwise the given
// paths are used as they are and the file's own list is ignored.
bool ArmatureDataManager::add(const std::string& configFilePath, const std::vector<SheetData>* sheets) {
    // Repeated registration takes no further holds and ignores any different sheets passed, so a
    // single removal undoes any number of adds.
    if (isArmatureFileInfoLoaded(configFilePath)) return true;
    auto* fu = FileUtils::getInstance();
    if (!fu->isFileExist(configFilePath)) {
        ENGINE_LOGE("ArmatureDataManager: animation file [%s] is not exist!", configFilePath.c_str());
        return false;
    }
    std::string error;
    std::shared_ptr<const ArmatureData> data = parseArmature(fu->getStringFromFile(configFilePath), error);
    if (!data) {
        ENGINE_LOGE("ArmatureDataManager: animation file [%s] has an error: %s", configFilePath.c_str(), error.c_str());
        return false;
    }
    // Built only after the parse succeeded, so a faulty file leaves neither an entry nor sheet
    // holds behind.
    FileInfo info{keyOf(configFilePath), configFilePath, data, {}};
    if (sheets) {
        for (const SheetData& s : *sheets) holdSheet(info, s.plist, s.image);
    } else {
        const std::string folder = folderOf(configFilePath);
        for (const SheetData& s : data->sheets) holdSheet(info, folder + s.plist, folder + s.image);
    }
    files_.push_back(std::move(info));
    return true;
}

void ArmatureDataManager::holdSheet(FileInfo& info, const std::string& plist, const std::string& image) {
    auto* frames = SpriteFrameCache::getInstance();
    // Our own holds are checked before the cache, since a sheet loaded for an earlier file would
    // otherwise pass for someone else's. Two files sharing a sheet bring its count to 2; removing
    // one leaves 1, and removing the other unloads it.
    auto held = sheetHolds_.find(plist);
    if (held != sheetHolds_.end()) {
        ++held->second;
        // Recorded once per hold, even if a file lists the sheet twice, so releaseSheets lowers
        // the count exactly as often as it was raised.
        info.heldSheets.push_back(plist);
        return;
    }
    if (frames->isSpriteFramesWithFileLoaded(plist)) return;     // someone else's, left alone
    if (!frames->addSpriteFramesWithFile(plist, image)) return;  // logged by the cache
    sheetHolds_[plist] = 1;
    info.heldSheets.push_back(plist);
}

void ArmatureDataManager::releaseSheets(FileInfo& info) {
    for (const std::string& plist : info.heldSheets) {
        auto held = sheetHolds_.find(plist);
        if (held == sheetHolds_.end()) continue;
        if (--held->second == 0) {
            SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
            sheetHolds_.erase(held);
        }
    }
    info.heldSheets.clear();
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath) {
    size_t index = indexOf(configFilePath);
    if (index == files_.size()) return;
    releaseSheets(files_[index]);
    // Erasing in place keeps the rest in registration order, which getArmatureData relies on.
    files_.erase(files_.begin() + static_cast<long>(index));
}

void ArmatureDataManager::removeAllArmatureFileInfo() {
    for (FileInfo& f : files_) releaseSheets(f);
    files_.clear();
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    // Searches from the back so that the latest registration of a name wins.
    for (auto it = files_.rbegin(); it != files_.rend(); ++it)
        if (it->data->name == name) return it->data;
    return nullptr;
}

}  // namespace engine
