#pragma once
// A picture ready to be drawn: its size in pixels, its RGBA pixels, and where it came from (the
// full path of its file, or the key it was added under). Textures are owned by the TextureCache;
// sprites and sprite frames retain the ones they show. Main thread only.

#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    Texture2D() = default;

    // Takes the image's size and a copy of its pixels. False for an empty image.
    bool initWithImage(const Image* image);

    // The size in points; this layer draws one point per pixel.
    const Size& getContentSize() const { return contentSize_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    const std::vector<unsigned char>& getPixels() const { return pixels_; }

    // The full path of the file it was decoded from, or "" for a picture made in memory.
    const std::string& getPath() const { return path_; }
    // The cache key: the full path, or the key given with the image.
    const std::string& getKey() const { return key_; }

private:
    friend class TextureCache;
    Size contentSize_;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    std::vector<unsigned char> pixels_;
    std::string path_;
    std::string key_;
};

}  // namespace engine
