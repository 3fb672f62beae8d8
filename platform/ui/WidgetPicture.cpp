#include "ui/WidgetPicture.h"

#include "base/Log.h"
#include "renderer/SpriteFrame.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace engine {

WidgetPicture::~WidgetPicture() { setTexture(nullptr); }

void WidgetPicture::setTexture(Texture2D* texture) {
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void WidgetPicture::clear() {
    setTexture(nullptr);
    rect_ = Rect::ZERO;
    rotated_ = false;
    name_.clear();
}

bool WidgetPicture::load(const std::string& name, TextureResType type) {
    clear();
    type_ = type;
    if (name.empty()) return true;
    name_ = name;
    if (type == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame) {
            ENGINE_LOGE("Widget: sprite frame [%s] is not loaded", name.c_str());
            return false;
        }
        setTexture(frame->getTexture());
        rect_ = frame->getRect();
        rotated_ = frame->isRotated();
        return true;
    }
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->getTextureForKey(name);
    if (!texture) texture = cache->addImage(name);  // logs a missing or broken file
    if (!texture) return false;
    setTexture(texture);
    rect_ = Rect(Vec2::ZERO, texture->getContentSize());
    return true;
}

}  // namespace engine
