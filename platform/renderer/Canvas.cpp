/*
 * Chains an SDL surface, a software renderer painting into it and a Renderer that replays draw
 * lists, with a null renderer_ marking a failed construction, which draw(), pixels() and save()
 * answer with nothing, an empty buffer and false.
 */
#include "renderer/Canvas.h"

#include <SDL.h>

#include "base/Log.h"
#include "renderer/Image.h"

namespace engine {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
        ENGINE_LOGE("Canvas: a %dx%d picture is refused", width, height);
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    // Also catches a failed surface, since sdl_ is then still null.
    if (!sdl_) {
        ENGINE_LOGE("Canvas: no software renderer: %s", SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_);
    renderer_->setViewport(Renderer::viewportFor(nullptr, width, height));
}

Canvas::~Canvas() {
    // Its destructor destroys textures that belong to sdl_, so it must run first.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Canvas::draw(const DrawList& list, const GLView* view) {
    if (!renderer_) return;
    renderer_->setViewport(Renderer::viewportFor(view, width_, height_));
    renderer_->draw(list);
    // SDL may queue draw calls; flushing gets them into surface_.
    SDL_RenderFlush(sdl_);
}

std::vector<unsigned char> Canvas::pixels() const {
    return renderer_ ? renderer_->readPixels() : std::vector<unsigned char>();
}

bool Canvas::save(const std::string& path) const {
    std::vector<unsigned char> rgba = pixels();
    Image image;
    if (rgba.empty() || !image.initWithRawData(width_, height_, std::move(rgba))) return false;
    return image.saveToFile(path);
}

}  // namespace engine
