#pragma once
// Sprite frames by name, loaded from sheets (a property list naming the frames of one picture;
// the format is described in docs/formats.md) or added one by one. The cache owns one reference to
// each frame. A frame name is unique across all sheets: a later sheet's frame of the same name
// replaces the earlier one. Main thread only.
//
//   auto* frames = SpriteFrameCache::getInstance();
//   frames->addSpriteFramesWithFile("poker_big/big_poker.plist", "poker_big/big_poker.png");
//   SpriteFrame* ace = frames->getSpriteFrameByName("big_1_1.png");   // nullptr when unknown

#include <map>
#include <string>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Loads a sheet once; its picture is the sheet's "texture" entry (beside the sheet) or, when
    // it has none, the sheet's name with ".png" for ".plist". False, logged, when the sheet or its
    // picture is missing or broken; frames that do not fit the picture are skipped and logged.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the picture named by the caller (found through the search paths).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Adds (or replaces) a frame under a name; the cache retains it.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // A frame covering the whole texture, under a name. Returns the frame (owned by the cache).
    SpriteFrame* addSpriteFrameWithTexture(Texture2D* texture, const std::string& name);

    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool loadSheet(const std::string& plist, const std::string* textureFile);

    std::map<std::string, SpriteFrame*> frames_;
    std::map<std::string, std::vector<std::string>> framesOfSheet_;  // sheet name -> frame names
};

}  // namespace engine
