#include "ui/Layout.h"

namespace engine {

Layout* Layout::create() {
    auto* layout = new Layout();
    if (!layout->init()) {
        layout->release();
        return nullptr;
    }
    layout->autorelease();
    return layout;
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) { background_.load(name, type); }

std::string Layout::describe() const {
    std::string line = Widget::describe();
    if (colorType_ != BackGroundColorType::NONE) line += " background-colour";
    if (!background_.getName().empty()) line += " picture=\"" + background_.getName() + "\"";
    if (clipping_) line += " clipping";
    return line;
}

}  // namespace engine
