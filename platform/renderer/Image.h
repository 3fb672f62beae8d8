#pragma once
// A decoded picture: width, height and its pixels as 8-bit RGBA, rows from the top. Images are
// made from PNG data (in memory or in a file) and handed to the texture cache; an Image is a
// short-lived Ref used on the main thread (decoding itself touches no shared state).
//
//   auto* image = new engine::Image();
//   if (image->initWithImageData(buf->data, buf->size))
//       engine::TextureCache::getInstance()->addImage(image, "black_32_32");
//   image->release();

#include <cstddef>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    // Pictures larger than this on either side are refused: no screen of a 1280 x 720 game needs
    // them, and a forged header must not make us allocate gigabytes.
    static constexpr int kMaxSide = 8192;

    Image() = default;

    // Decodes PNG data of any colour type and depth (palette, grey, transparency chunk, 16-bit).
    // False, with a log line, for data that is not a complete PNG; the image then stays empty.
    bool initWithImageData(const unsigned char* data, size_t len);
    // Reads the file through FileUtils (search paths apply) and decodes it.
    bool initWithImageFile(const std::string& path);

    // Takes width x height RGBA pixels, rows from the top. False for sizes out of range or a
    // pixel buffer of the wrong length.
    bool initWithRawData(int width, int height, std::vector<unsigned char> pixels);
    // Writes the picture as an 8-bit RGBA PNG file (any path; FileUtils plays no part). False,
    // logged, for an empty image or a failed write.
    bool saveToFile(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<unsigned char>& getData() const { return pixels_; }  // width*height*4 bytes
    bool isEmpty() const { return width_ == 0; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;
};

}  // namespace engine
