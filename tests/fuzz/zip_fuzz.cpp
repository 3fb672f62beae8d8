// The archive unpacker fed any bytes as a package: it unpacks within its limits or refuses, and
// writes nothing outside the folder it was given.
#include <cstdlib>
#include <filesystem>

#include "FuzzSupport.h"
#include "base/Log.h"
#include "extensions/ZipUnpacker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    fuzz::Scratch& scratch = fuzz::Scratch::get();
    scratch.clear();
    const std::string archive = scratch.write("package.zip", fuzz::text(data, size));
    const std::string destination = scratch.path() + "unpacked/";
    engine::UnzipLimits limits;
    limits.maxTotalBytes = 1 << 20;
    limits.maxEntries = 64;
    engine::unpackZip(archive, destination, limits);
    // Only the archive and the destination may be in the scratch folder.
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "package.zip" && name != "unpacked" && name != "res" && name != "home") std::abort();
    }
    return 0;
}
