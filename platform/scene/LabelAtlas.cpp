/*
 * Draws a string as a row of equal cells cut from one picture. initWithString supplies the cell
 * size, start character and picture; after that, setString changes just the text and the content
 * size. Source cells are not stored: draw works each one out from the text, the start character
 * and the texture's width, and passes over those outside the picture.
 */
#include "scene/LabelAtlas.h"

#include <algorithm>

#include "base/Log.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/DrawList.h"

namespace engine {

LabelAtlas* LabelAtlas::create() {
    auto* label = new LabelAtlas();
    label->init();
    label->autorelease();
    return label;
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int startCharMap) {
    LabelAtlas* label = create();
    label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return label;
}

LabelAtlas::~LabelAtlas() {
    if (texture_) texture_->release();
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                                int startCharMap) {
    if (itemWidth <= 0 || itemHeight <= 0) {
        ENGINE_LOGE("LabelAtlas: cells of %dx%d refused", itemWidth, itemHeight);
        return false;
    }
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startCharMap;
    charMapFile_ = charMapFile;
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    // The new texture is retained before the old one is released, so loading the same picture
    // again cannot drop its last reference in between.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    if (!texture_) ENGINE_LOGE("LabelAtlas: no character map [%s]", charMapFile.c_str());
    text_ = text;
    relayout();
    return texture_ != nullptr;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void LabelAtlas::relayout() {
    setContentSize(Size(static_cast<float>(text_.size()) * itemWidth_, text_.empty() ? 0.f : itemHeight_));
}

Rect LabelAtlas::getGlyphRect(size_t i) const {
    if (i >= text_.size() || itemWidth_ <= 0) return Rect::ZERO;
    // The cast keeps bytes above 127 positive where char is signed.
    int index = static_cast<unsigned char>(text_[i]) - startChar_;
    int columns = texture_ ? std::max(1, static_cast<int>(texture_->getContentSize().width) / itemWidth_) : 1;
    // In a picture 340 wide with cells of 34 there are 10 columns, so index 12 is column 2, row 1,
    // at x = 68. A negative index stays negative as the column, which puts the cell left of the
    // picture and makes isGlyphInPicture reject it.
    int column = index >= 0 ? index % columns : index;
    int row = index >= 0 ? index / columns : 0;
    return Rect(static_cast<float>(column * itemWidth_), static_cast<float>(row * itemHeight_),
                static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
}

bool LabelAtlas::isGlyphInPicture(size_t i) const {
    if (!texture_ || i >= text_.size()) return false;
    Rect r = getGlyphRect(i);
    const Size& size = texture_->getContentSize();
    return r.getMinX() >= 0 && r.getMinY() >= 0 && r.getMaxX() <= size.width && r.getMaxY() <= size.height;
}

void LabelAtlas::draw(DrawList& list, const AffineTransform& transform) {
    const Color4B color = DrawList::tint(*this);
    const auto w = static_cast<float>(itemWidth_), h = static_cast<float>(itemHeight_);
    for (size_t i = 0; i < text_.size(); ++i) {
        // A skipped character leaves a gap one cell wide, because x comes from the position i and
        // not from the cells drawn so far.
        if (!isGlyphInPicture(i)) continue;
        list.addQuad(*this, transform, texture_, getGlyphRect(i), false, Rect(static_cast<float>(i) * w, 0, w, h),
                     color);
    }
}

std::string LabelAtlas::describe() const {
    return Node::describe() + " text=\"" + text_ + "\" charmap=\"" + charMapFile_ + "\"";
}

}  // namespace engine
