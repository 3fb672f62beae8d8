/*
 * Turns a sheet's property list into named frames over one shared picture, and keeps two maps:
 * frame name to retained frame, and sheet name to the frame names it brought. Both loading
 * overloads run through loadSheet, which gets the picture from the TextureCache and stores its
 * frames through addSpriteFrame, the same path single frames take. The sheet's entry in
 * framesOfSheet_ is both the mark that it is loaded and the list to remove it by, so it is made
 * only once the picture is there.
 */
#include "renderer/SpriteFrameCache.h"

#include "base/Log.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "renderer/SpriteFrame.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace engine {
namespace {

// Keeps the trailing slash so that a file name can be appended directly: "a/b.plist" gives "a/",
// and "b.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A dot starts an extension only after the last slash: "a/sheet.plist" becomes "a/sheet.png", but
// "a.b/sheet" becomes "a.b/sheet.png".
std::string defaultPictureOf(const std::string& plist) {
    size_t dot = plist.find_last_of('.');
    size_t slash = plist.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist + ".png";
    return plist.substr(0, dot) + ".png";
}

int intEntry(const ValueMap& m, const char* key, int fallback) {
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second.asInt();
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* instance = new SpriteFrameCache();  // lives to the end of the process
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return loadSheet(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return loadSheet(plist, &textureFile);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return framesOfSheet_.count(plist) != 0;
}

bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string* textureFile) {
    // Sheets are told apart by the name as given, and a repeated load returns here without looking
    // at textureFile, so the picture of the first load stays.
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    auto* fu = FileUtils::getInstance();
    if (!fu->isFileExist(plist)) {
        ENGINE_LOGE("SpriteFrameCache: sheet [%s] not found", plist.c_str());
        return false;
    }
    ValueMap sheet = fu->getValueMapFromFile(plist);
    auto framesIt = sheet.find("frames");
    if (framesIt == sheet.end() || framesIt->second.getType() != Value::Type::Map) {
        ENGINE_LOGE("SpriteFrameCache: sheet [%s] has no frames", plist.c_str());
        return false;
    }

    std::string picture;
    if (textureFile) {
        picture = *textureFile;
    } else {
        auto textureIt = sheet.find("texture");
        picture = textureIt != sheet.end() && !textureIt->second.asString().empty()
                      ? folderOf(plist) + textureIt->second.asString()
                      : defaultPictureOf(plist);
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    if (!texture) {
        ENGINE_LOGE("SpriteFrameCache: picture [%s] of sheet [%s] is missing", picture.c_str(), plist.c_str());
        return false;
    }

    // The entry exists from here on even if every frame below is skipped, so such a sheet counts
    // as loaded and is not read again.
    std::vector<std::string>& names = framesOfSheet_[plist];
    for (const auto& entry : framesIt->second.asValueMap()) {
        const ValueMap& f = entry.second.asValueMap();
        // The fallbacks are values the bounds check refuses, so an entry without a position or
        // size is skipped instead of becoming a frame at the corner.
        int x = intEntry(f, "x", -1);
        int y = intEntry(f, "y", -1);
        int w = intEntry(f, "width", 0);
        int h = intEntry(f, "height", 0);
        auto rotatedIt = f.find("rotated");
        bool rotated = rotatedIt != f.end() && rotatedIt->second.asBool();
        // A turned frame lies in the picture with its sides swapped.
        long long spanX = rotated ? h : w;
        long long spanY = rotated ? w : h;
        // Width and height are those of the upright frame: a turned 30x50 frame at x 100 covers 50
        // pixels across and needs a picture at least 150 wide. The long long spans keep the sums
        // from overflowing int.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + spanX > texture->getPixelsWide() ||
            y + spanY > texture->getPixelsHigh()) {
            ENGINE_LOGE("SpriteFrameCache: frame [%s] of [%s] does not fit its %dx%d picture", entry.first.c_str(),
                        plist.c_str(), texture->getPixelsWide(), texture->getPixelsHigh());
            continue;
        }
        // A sheet that gives no original size did not trim the frame, as far as this code is
        // concerned, so the frame's own size stands in.
        Size original(static_cast<float>(intEntry(f, "originalWidth", w)),
                      static_cast<float>(intEntry(f, "originalHeight", h)));
        Vec2 offset(static_cast<float>(intEntry(f, "offsetX", 0)), static_cast<float>(intEntry(f, "offsetY", 0)));
        SpriteFrame* frame = SpriteFrame::create(
            texture, Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)),
            rotated, offset, original);
        addSpriteFrame(frame, entry.first);
        // addSpriteFrame took the cache's reference; this gives back the one from create, so
        // removal from the cache can free the frame.
        frame->release();
        names.push_back(entry.first);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // Retained before the old frame is released, so adding a frame again under its own name cannot
    // destroy it in between.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::addSpriteFrameWithTexture(Texture2D* texture, const std::string& name) {
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture);
    if (!frame) return nullptr;
    addSpriteFrame(frame, name);
    frame->release();
    return frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        ENGINE_LOGI("SpriteFrameCache: no frame [%s]", name.c_str());
        return nullptr;
    }
    // The caller gets no reference of its own and must retain the frame to keep it past its
    // removal or replacement.
    return it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame* frame = it->second;
    // Erased before the release, so the map does not hold a frame that may just have been
    // destroyed.
    frames_.erase(it);
    frame->release();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = framesOfSheet_.find(plist);
    if (sheet == framesOfSheet_.end()) return;
    // Names already removed one by one are passed over. The picture itself stays in the
    // TextureCache.
    for (const std::string& name : sheet->second) removeSpriteFrameByName(name);
    framesOfSheet_.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, SpriteFrame*> old;
    // The maps are emptied before the first release, so whatever a release sets off finds the
    // cache already empty.
    old.swap(frames_);
    framesOfSheet_.clear();
    for (auto& entry : old) entry.second->release();
}

}  // namespace engine
