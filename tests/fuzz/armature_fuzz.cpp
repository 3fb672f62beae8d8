// The animation reader takes any text: animation data or an error, never a crash.
#include "FuzzSupport.h"
#include "armature/ArmatureData.h"
#include "base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    std::string error;
    engine::parseArmature(fuzz::text(data, size), error);
    return 0;
}
