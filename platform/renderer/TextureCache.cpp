/*
 * Maps keys to textures, holding one reference to each. Pictures from files are keyed by their
 * resolved full path and pictures from memory by the caller's key, in the same map. Lookups hand
 * out the cache's pointer without retaining it, so a caller that keeps a texture past its removal
 * needs its own reference.
 */
#include "renderer/TextureCache.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();  // lives to the end of the process
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        ENGINE_LOGE("TextureCache: picture without a name");
        return nullptr;
    }
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        ENGINE_LOGE("TextureCache: picture [%s] not found", path.c_str());
        return nullptr;
    }
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second;

    Image image;
    if (!image.initWithImageFile(full)) {
        ENGINE_LOGE("TextureCache: picture [%s] cannot be decoded", path.c_str());
        return nullptr;
    }
    // The reference that comes with the new texture becomes the cache's own, so there is no retain
    // here; removal releases it.
    auto* texture = new Texture2D();
    texture->initWithImage(&image);
    texture->path_ = full;
    texture->key_ = full;
    textures_[full] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (key.empty() || !image || image->isEmpty()) {
        ENGINE_LOGE("TextureCache: no picture to add under [%s]", key.c_str());
        return nullptr;
    }
    auto it = textures_.find(key);
    // The image passed in is ignored when the key is taken, so changed pixels need a new key or a
    // removal first.
    if (it != textures_.end()) return it->second;
    auto* texture = new Texture2D();
    texture->initWithImage(image);
    texture->key_ = key;
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    // The exact key goes first because a key for a picture made in memory need not name a file;
    // only a miss costs a path lookup.
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    if (full.empty()) return nullptr;
    it = textures_.find(full);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            // The erased iterator must not be advanced, so the search ends here.
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) { removeTexture(getTextureForKey(key)); }

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> old;
    // Emptied first, so the releases run against a cache that no longer lists these textures.
    old.swap(textures_);
    for (auto& entry : old) entry.second->release();
}

}  // namespace engine
