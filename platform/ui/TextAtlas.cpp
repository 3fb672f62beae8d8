#include "ui/TextAtlas.h"

#include "scene/DrawList.h"

#include <algorithm>

namespace engine {

TextAtlas* TextAtlas::create() {
    auto* atlas = new TextAtlas();
    if (!atlas->init()) {
        atlas->release();
        return nullptr;
    }
    atlas->autorelease();
    return atlas;
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap) {
    TextAtlas* atlas = create();
    if (atlas) atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return atlas;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            const std::string& startCharMap) {
    charMap_.load(charMapFile, TextureResType::LOCAL);
    itemWidth_ = std::max(1, itemWidth);
    itemHeight_ = std::max(1, itemHeight);
    startChar_ = startCharMap.empty() ? '\0' : startCharMap[0];
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    adaptContentSize();
}

Size TextAtlas::getNaturalSize() const {
    return text_.empty() ? Size::ZERO
                         : Size(static_cast<float>(text_.size()) * static_cast<float>(itemWidth_),
                                static_cast<float>(itemHeight_));
}

std::vector<TextAtlas::Cell> TextAtlas::getCells() const {
    std::vector<Cell> cells;
    cells.reserve(text_.size());
    const Size mapSize = charMap_.getSize();
    const int columns = static_cast<int>(mapSize.width) / itemWidth_;
    const int rows = static_cast<int>(mapSize.height) / itemHeight_;
    for (char c : text_) {
        const int index = static_cast<unsigned char>(c) - static_cast<unsigned char>(startChar_);
        if (charMap_.empty() || index < 0 || index >= columns * rows) {
            cells.push_back({false, Rect::ZERO});
            continue;
        }
        const Rect& base = charMap_.getRect();
        cells.push_back({true, Rect(base.origin.x + static_cast<float>((index % columns) * itemWidth_),
                                    base.origin.y + static_cast<float>((index / columns) * itemHeight_),
                                    static_cast<float>(itemWidth_), static_cast<float>(itemHeight_))});
    }
    return cells;
}

void TextAtlas::draw(DrawList& list, const AffineTransform& transform) {
    const Color4B color = DrawList::tint(*this);
    const auto w = static_cast<float>(itemWidth_), h = static_cast<float>(itemHeight_);
    std::vector<Cell> cells = getCells();
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].shown) continue;
        list.addQuad(*this, transform, charMap_.getTexture(), cells[i].rect, false,
                     Rect(static_cast<float>(i) * w, 0, w, h), color);
    }
}

std::string TextAtlas::describe() const { return Widget::describe() + " text=\"" + text_ + "\""; }

}  // namespace engine
