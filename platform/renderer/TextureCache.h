#pragma once
// The one store of textures, keyed by the full path of their file or by a key the caller gives
// (pictures made in memory, such as "black_%d_%d"). The cache owns one reference to each texture;
// a sprite that shows one retains it too, so removing a texture from the cache never pulls it
// from under a sprite. Main thread only.
//
//   Texture2D* bg = TextureCache::getInstance()->addImage("GameUI/qpk_GameResources/gamescene_bg.png");
//   if (!bg) { /* missing or broken picture: already logged */ }

#include <map>
#include <string>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Finds the file through FileUtils and decodes it once; later calls by any name that
    // resolves to the same file give the same texture. nullptr, logged, when the file is missing
    // or is not a PNG picture.
    Texture2D* addImage(const std::string& path);
    // Makes a texture from a decoded image under the key, or gives the one already cached under
    // it. nullptr for a null or empty image or an empty key.
    Texture2D* addImage(Image* image, const std::string& key);

    // By key as added, or by a file name that resolves to a cached file; nullptr otherwise.
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::map<std::string, Texture2D*> textures_;
};

}  // namespace engine
