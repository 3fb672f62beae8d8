#pragma once
// How the foundation's readers reach packaged and writable files: through the engine's file
// utilities, so that search paths and the resource root apply. Thread-safe like those utilities
// (the loading worker reads tables while the main thread draws).

#include <string>

namespace dataControl {

bool dataFileExists(const std::string& path);

// The whole text of the file; empty when it is missing or unreadable.
std::string readDataFile(const std::string& path);

}  // namespace dataControl
