// The configuration file of any content: its values or the defaults, never a crash.
#include "FuzzSupport.h"
#include "base/Log.h"
#include "qpkConfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    qpkConfiguration configuration(fuzz::text(data, size));
    return 0;
}
