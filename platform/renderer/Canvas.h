#pragma once
// An offscreen picture drawn with SDL's software renderer: tests and tools get the frame as a
// person would see it, with no display. Pixels are RGBA, rows from the top; save() writes a PNG
// through Image. Main thread only.
//
//   Canvas canvas(1280, 720);
//   DrawList list;
//   Director::getInstance()->drawScene(list);
//   canvas.draw(list, Director::getInstance()->getOpenGLView());
//   canvas.save("/tmp/frame.png");

#include <memory>
#include <string>
#include <vector>

#include "renderer/Renderer.h"

struct SDL_Surface;

namespace engine {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // False (logged) when SDL could not make the picture; drawing then does nothing.
    bool isValid() const { return renderer_ != nullptr; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    // Draws the list as the view letterboxes it into the picture (one pixel per point without one).
    void draw(const DrawList& list, const GLView* view);
    std::vector<unsigned char> pixels() const;
    // Writes the picture as a PNG file; false (logged) on failure.
    bool save(const std::string& path) const;
    Renderer* getRenderer() const { return renderer_.get(); }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
