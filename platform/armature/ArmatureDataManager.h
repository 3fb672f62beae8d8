#pragma once
// The registry of skeletal-animation files: registering a file ("file info") reads it and makes
// its armature known by name to Armature::create; removing it forgets the name again. An
// armature made in between keeps its own share of the data, so screens may register a file,
// create the armature and remove the file at once. One process-wide instance; main thread only.
//
// Sprite sheets: the one-name form loads the sheets the file lists (relative to its folder), the
// three-name form the sheet it is given. A sheet that was already in the sprite-frame cache is
// left to whoever loaded it; one that registering loaded is removed with the last file that needs
// it. A missing sheet is logged and does not stop the file from registering: the animation's
// timing does not depend on its pictures.
//
// When two registered files name the same armature, the one registered last is used; removing it
// brings the earlier one back.
//
//   auto* data = ArmatureDataManager::getInstance();
//   data->addArmatureFileInfo("vexo_action/jjks/jjks0.png", "vexo_action/jjks/jjks0.plist",
//                             "vexo_action/jjks/jjks.ExportJson");
//   Armature* start = Armature::create("jjks");
//   data->removeArmatureFileInfo("vexo_action/jjks/jjks.ExportJson");

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "armature/ArmatureData.h"

namespace engine {

class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

    // Registers the file (found through FileUtils). False, logged, when it is missing or faulty;
    // true when it is registered already (it is not read again).
    bool addArmatureFileInfo(const std::string& configFilePath);
    bool addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                             const std::string& configFilePath);
    // Unknown paths are ignored.
    void removeArmatureFileInfo(const std::string& configFilePath);
    bool isArmatureFileInfoLoaded(const std::string& configFilePath) const;

    // The data of a registered armature, or null.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    size_t getFileInfoCount() const { return files_.size(); }

    // Forgets every file (and the sheets that registering loaded); for tests and shutdown.
    void removeAllArmatureFileInfo();

private:
    ArmatureDataManager() = default;

    struct FileInfo {
        std::string key;    // full path of the file
        std::string given;  // the path as registered, which finds it when the file is gone since
        std::shared_ptr<const ArmatureData> data;
        std::vector<std::string> heldSheets;  // sheets this file keeps loaded
    };

    bool add(const std::string& configFilePath, const std::vector<SheetData>* sheets);
    void holdSheet(FileInfo& info, const std::string& plist, const std::string& image);
    void releaseSheets(FileInfo& info);
    std::string keyOf(const std::string& configFilePath) const;
    // Position of the file in files_, or files_.size().
    size_t indexOf(const std::string& configFilePath) const;

    std::vector<FileInfo> files_;            // in order of registration
    std::map<std::string, int> sheetHolds_;  // sheet -> files holding it
};

}  // namespace engine
