/*
 * Encodes pictures with libpng straight into a byte vector, without a file on disk. makeFlatPng
 * hands a whole RGBA buffer to libpng's simplified image calls, while makePalette4Png writes the
 * picture row by row and collects the output through appendToVector.
 */
#pragma once
// PNG data made in memory for picture tests: a flat RGBA picture of any size, or a 4-bit palette
// picture with a transparency chunk (the form the game's generated black and clear cells take).

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace testutil {

inline std::vector<unsigned char> makeFlatPng(int width, int height, unsigned char r = 200, unsigned char g = 60,
                                              unsigned char b = 40, unsigned char a = 255) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = a;
    }
    // With a null buffer the first call only works out how much memory is needed. The second call
    // writes the picture and sets size to the bytes really used, to which the vector is then cut.
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<unsigned char> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// libpng calls this with one piece of the file after another, so each piece must go at the end.
// The io pointer is the vector given to png_set_write_fn.
inline void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Every pixel is palette entry 0 (black) with the given alpha.
inline std::vector<unsigned char> makePalette4Png(int width, int height, unsigned char alpha) {
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, and the caller then gets an empty vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendToVector, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color black{0, 0, 0};
    png_set_PLTE(png, info, &black, 1);
    png_byte trans = alpha;
    png_set_tRNS(png, info, &trans, 1, nullptr);
    png_write_info(png, info);
    // Two pixels share a byte and an odd width rounds up: width 5 needs 3 bytes. Zero bytes select
    // entry 0 for both pixels.
    std::vector<png_byte> row(static_cast<size_t>((width + 1) / 2), 0);
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace testutil
