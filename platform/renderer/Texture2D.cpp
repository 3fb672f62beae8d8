#include "renderer/Texture2D.h"

#include "renderer/Image.h"

namespace engine {

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->isEmpty()) return false;
    pixelsWide_ = image->getWidth();
    pixelsHigh_ = image->getHeight();
    contentSize_ = Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
    pixels_ = image->getData();
    return true;
}

}  // namespace engine
