#include "TablePictures.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/Sprite.h"

namespace table {

namespace {

// The whole of a texture; an empty sprite when even the placeholder cannot be loaded.
void showWholeTexture(engine::Sprite* sprite, engine::Texture2D* texture) {
    sprite->setTexture(texture);  // drops the frame shown before
    const engine::Size size = texture ? texture->getContentSize() : engine::Size();
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

void showPlaceholder(engine::Sprite* sprite) {
    showWholeTexture(sprite, engine::TextureCache::getInstance()->addImage(kPlaceholderPicture));
}

}  // namespace

bool showFrame(engine::Sprite* sprite, const std::string& frameName) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
        sprite->setSpriteFrame(frame);
        return true;
    }
    ENGINE_LOGE("sprite frame [%s] is missing, showing the placeholder", frameName.c_str());
    showPlaceholder(sprite);
    return false;
}

bool showPicture(engine::Sprite* sprite, const std::string& file) {
    // Looked up first, so that a missing picture makes one log line, not two.
    engine::Texture2D* texture = nullptr;
    if (!engine::FileUtils::getInstance()->fullPathForFilename(file).empty())
        texture = engine::TextureCache::getInstance()->addImage(file);
    if (texture) {
        showWholeTexture(sprite, texture);
        return true;
    }
    ENGINE_LOGE("picture [%s] is missing, showing the placeholder", file.c_str());
    showPlaceholder(sprite);
    return false;
}

}  // namespace table
