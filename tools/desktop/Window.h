#pragma once
// The desktop host's window: a resizable SDL window that shows the frame letterboxed by the view,
// and turns its keyboard into the bytes a terminal would send (arrows as escape sequences, Enter,
// Escape, Backspace, typed text), so the window and the terminal share one key decoding. Opening
// fails without a display (then the host runs without a window). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "renderer/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class GLView;

namespace desktop {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason in error, when SDL has no display or no renderer.
    bool open(int width, int height, const std::string& title, std::string* error);
    bool isOpen() const { return window_ != nullptr; }

    // Takes the window's pending events: key bytes to decode, whether it was closed, and whether it
    // must be drawn again (resized or uncovered).
    struct Events {
        std::string bytes;
        bool closed = false;
        bool exposed = false;
    };
    Events poll();

    // Draws and shows the frame; with keep, its pixels are kept for pixels().
    void show(const DrawList& list, const GLView* view, bool keep);
    // The window's drawing size in pixels.
    void size(int* width, int* height) const;
    // The last frame shown, as RGBA rows from the top, and its size.
    std::vector<unsigned char> pixels(int* width, int* height) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::vector<unsigned char> lastFrame_;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
};

}  // namespace desktop
}  // namespace engine
