// INTERIM until the engine's file utilities land: plain paths relative to the working folder.
#include "DataFiles.h"

#include <fstream>
#include <sstream>

namespace dataControl {

bool dataFileExists(const std::string& path) { return std::ifstream(path).good(); }

std::string readDataFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace dataControl
