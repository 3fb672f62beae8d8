// The layout reader takes any text: a layout or an error, never a crash.
#include "FuzzSupport.h"
#include "base/Log.h"
#include "ui/LayoutData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    std::string error;
    engine::parseLayout(fuzz::text(data, size), error);
    return 0;
}
