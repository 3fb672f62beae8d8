/*
 * Turns each byte of a text into one sprite cut from a strip texture and lines the sprites up
 * through the inherited addSprite. setProperty stores the strip, the cell size and the start
 * character first and calls setString last, because setString works out every cell from those
 * fields. A later setString alone reuses them.
 */
#include "NumberLabel.h"

#include "base/Log.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/Sprite.h"

NumberLabel* NumberLabel::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                                 const std::string& startChar) {
    auto* label = new NumberLabel();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    label->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return label;
}

NumberLabel::~NumberLabel() {
    if (texture_) texture_->release();
}

void NumberLabel::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              const std::string& startChar) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(charMapFile);
    // The new texture is retained before the old one is released, so setting the same strip again
    // cannot drop its last reference in between.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    if (itemWidth < 1 || itemHeight < 1) {
        ENGINE_LOGE("NumberLabel: cells of %d x %d refused for %s", itemWidth, itemHeight, charMapFile.c_str());
        itemWidth = itemHeight = 0;
    }
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    if (startChar.empty()) ENGINE_LOGE("NumberLabel: no start character for %s", charMapFile.c_str());
    // Read as signed char, like the bytes in setString, so an index does not depend on whether
    // plain char is signed. A byte of 0x80 or above is negative and falls before an ASCII start
    // character.
    startChar_ = static_cast<signed char>(startChar.empty() ? '\0' : startChar[0]);
    setString(text.c_str());
}

void NumberLabel::setString(const char* text) {
    clear();
    text_ = text ? text : "";
    for (const char c : text_) {
        // With start character "0" and cells 34 wide, '5' gives 53 - 48 = 5 and x = 170, and ';'
        // gives 59 - 48 = 11 and x = 374.
        const int index = static_cast<signed char>(c) - startChar_;
        const engine::Rect cell(static_cast<float>(index) * static_cast<float>(itemWidth_), 0,
                                static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
        // The right and bottom edges are tested as well, so a cell that lies only partly in the
        // picture counts as outside.
        const bool inside = texture_ && itemWidth_ > 0 && index >= 0 &&
                            cell.getMaxX() <= static_cast<float>(texture_->getPixelsWide()) &&
                            cell.getMaxY() <= static_cast<float>(texture_->getPixelsHigh());
        engine::Sprite* sprite = nullptr;
        if (inside) {
            sprite = engine::Sprite::createWithTexture(texture_, cell, false);
        } else {
            sprite = engine::Sprite::create();
            sprite->setContentSize(cell.size);
        }
        addSprite(sprite, 0);
    }
}
