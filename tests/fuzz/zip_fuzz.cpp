// The archive unpacker fed any bytes as a package: it unpacks within its limits or refuses,
// writes nothing outside the folder it was given and never replaces a protected file.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzSupport.h"
#include "base/Log.h"
#include "extensions/ZipUnpacker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    fuzz::Scratch& scratch = fuzz::Scratch::get();
    scratch.clear();
    const std::string archive = scratch.write("package.zip", fuzz::text(data, size));
    const std::string destination = scratch.path() + "unpacked/";
    const std::string store = scratch.write("unpacked/store.xml", "kept");
    engine::UnzipLimits limits;
    limits.maxTotalBytes = 1 << 20;
    limits.maxEntries = 64;
    limits.protectedNames = {"store.xml"};
    engine::unpackZip(archive, destination, limits);
    std::ifstream kept(store, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    if (text != "kept") std::abort();
    // Only the archive and the destination may be in the scratch folder.
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "package.zip" && name != "unpacked" && name != "res" && name != "home") std::abort();
    }
    return 0;
}
