// The property-list reader takes any text; what it reads writes out as a list that reads back to
// the same text when written again.
#include <cstdlib>

#include "FuzzSupport.h"
#include "base/Log.h"
#include "platform/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    engine::Value root;
    if (!engine::parsePropertyList(fuzz::text(data, size), root)) return 0;
    const std::string written = engine::writePropertyList(root);
    engine::Value again;
    if (!engine::parsePropertyList(written, again)) std::abort();
    if (engine::writePropertyList(again) != written) std::abort();
    return 0;
}
