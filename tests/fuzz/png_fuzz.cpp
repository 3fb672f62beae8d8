// The picture decoder takes any bytes: a picture of the size it claims, or a refusal.
#include <cstdlib>

#include "FuzzSupport.h"
#include "base/Log.h"
#include "renderer/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    engine::Image image;
    if (!image.initWithImageData(data, size)) return 0;
    const size_t pixels = static_cast<size_t>(image.getWidth()) * static_cast<size_t>(image.getHeight());
    if (image.getData().size() != pixels * 4) std::abort();
    return 0;
}
