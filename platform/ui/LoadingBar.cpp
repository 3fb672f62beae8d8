#include "ui/LoadingBar.h"

#include "scene/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

LoadingBar* LoadingBar::create() {
    auto* bar = new LoadingBar();
    if (!bar->init()) {
        bar->release();
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

LoadingBar* LoadingBar::create(const std::string& texture, float percentage) {
    return create(texture, TextureResType::LOCAL, percentage);
}

LoadingBar* LoadingBar::create(const std::string& texture, TextureResType type, float percentage) {
    LoadingBar* bar = create();
    if (bar) {
        bar->loadTexture(texture, type);
        bar->setPercent(percentage);
    }
    return bar;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    picture_.load(name, type);
    adaptContentSize();
}

void LoadingBar::setPercent(float percent) { percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.f, 100.f); }

Rect LoadingBar::getShownRect() const {
    const Size& size = getContentSize();
    const float width = size.width * percent_ / 100;
    const float x = direction_ == Direction::LEFT ? 0 : size.width - width;
    return Rect(x, 0, width, size.height);
}

// The picture is cut, not squeezed: the shown share of the bar shows the same share of the picture.
void LoadingBar::draw(DrawList& list, const AffineTransform& transform) {
    const Size& size = getContentSize();
    const Rect shown = getShownRect();
    if (size.width <= 0 || shown.size.width <= 0) return;
    const Size picture = picture_.getSize();
    const float share = picture.width / size.width;
    picture_.drawPart(list, *this, transform, Rect(shown.origin.x * share, 0, shown.size.width * share, picture.height),
                      shown, DrawList::tint(*this));
}

std::string LoadingBar::describe() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, " percent=%g", percent_);
    return Widget::describe() + buf;
}

}  // namespace engine
