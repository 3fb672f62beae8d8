#pragma once
// A picture ready to be drawn: its size in pixels, its RGBA pixels, and where it came from (the
// full path of its file, or the key it was added under). Textures are owned by the TextureCache;
// sprites and sprite frames retain the ones they show. Every texture has an id that no other
// texture of the process ever gets, and tells the observers (renderers holding a copy of its
// pixels) when it is freed, so nothing is cached under a stale address. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    // Told when a texture is freed; it must stop using the id.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void textureFreed(uint64_t id) = 0;
    };
    static void addObserver(Observer* observer);
    static void removeObserver(Observer* observer);

    Texture2D();
    ~Texture2D() override;
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    uint64_t getId() const { return id_; }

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
    uint64_t id_;
    Size contentSize_;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    std::vector<unsigned char> pixels_;
    std::string path_;
    std::string key_;
};

}  // namespace engine
