/*
 * Turns PNG bytes into an RGBA pixel buffer and back with libpng's simplified API.
 * initWithImageFile() finds and reads a file, then hands its bytes to initWithImageData();
 * initWithRawData() takes ready pixels instead. Each successful path leaves pixels_ holding
 * exactly width_ * height_ * 4 bytes, which saveToFile() relies on when it passes the buffer
 * without a length.
 */
#include "renderer/Image.h"

#include <png.h>

#include <cstring>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace engine {

bool Image::initWithImageData(const unsigned char* data, size_t len) {
    // Cleared before any check, so a failed decode leaves an empty image and not the previous
    // picture.
    width_ = height_ = 0;
    pixels_.clear();
    if (!data || len < 8 || png_sig_cmp(data, 0, 8) != 0) {
        ENGINE_LOGE("Image: data is not a PNG picture (%zu bytes)", len);
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, len)) {
        ENGINE_LOGE("Image: unreadable PNG header: %s", image.message);
        return false;
    }
    // Checked on the header alone, before the buffer is allocated: the largest accepted picture
    // takes 8192 * 8192 * 4 = 268435456 bytes.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
        image.height > static_cast<png_uint_32>(kMaxSide)) {
        ENGINE_LOGE("Image: refusing a %ux%u picture", image.width, image.height);
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        ENGINE_LOGE("Image: broken PNG data: %s", image.message);
        png_image_free(&image);
        return false;
    }
    // The size is set only after a full decode, so isEmpty() stays true on failure.
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_.swap(pixels);
    png_image_free(&image);
    return true;
}

bool Image::initWithRawData(int width, int height, std::vector<unsigned char> pixels) {
    // A refusal leaves the current picture untouched. A 2x3 picture needs exactly 2 * 3 * 4 = 24
    // bytes.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        ENGINE_LOGE("Image: %dx%d pixels with %zu bytes refused", width, height, pixels.size());
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    if (isEmpty()) {
        ENGINE_LOGE("Image: nothing to save to [%s]", path.c_str());
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels_.data(), 0, nullptr)) {
        ENGINE_LOGE("Image: cannot write [%s]: %s", path.c_str(), image.message);
        return false;
    }
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    if (full.empty()) {
        ENGINE_LOGE("Image: picture [%s] not found", path.c_str());
        return false;
    }
    std::vector<unsigned char> bytes = fu->getDataFromFile(full);
    if (!initWithImageData(bytes.data(), bytes.size())) {
        ENGINE_LOGE("Image: cannot decode [%s]", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
