/*
 * Shows one picture as a widget: loadTexture() loads it and lets the widget's size follow, and
 * draw() lays it over the content size with the widget's tint.
 */
#include "ui/ImageView.h"

#include "scene/DrawList.h"

namespace engine {

ImageView* ImageView::create() {
    auto* view = new ImageView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

ImageView* ImageView::create(const std::string& image, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(image, type);
    return view;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    picture_.load(name, type);
    // Has to follow the load, since getNaturalSize() reads the size of the picture now held.
    adaptContentSize();
}

void ImageView::draw(DrawList& list, const AffineTransform& transform) {
    picture_.draw(list, *this, transform, Rect(Vec2::ZERO, getContentSize()), DrawList::tint(*this));
}

std::string ImageView::describe() const {
    std::string line = Widget::describe();
    if (!picture_.getName().empty()) line += " picture=\"" + picture_.getName() + "\"";
    return line;
}

}  // namespace engine
