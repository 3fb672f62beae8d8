#include "DataFiles.h"

#include "platform/FileUtils.h"

namespace dataControl {

bool dataFileExists(const std::string& path) { return engine::FileUtils::getInstance()->isFileExist(path); }

std::string readDataFile(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Asking first keeps a missing file from logging twice: the readers say it in their own words.
    if (!files->isFileExist(path)) return std::string();
    return files->getStringFromFile(path);
}

}  // namespace dataControl
