#include "Window.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {
namespace desktop {
namespace {

// What a terminal sends for the keys that do not arrive as typed text.
const char* terminalBytes(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return "\x1b[A";
        case SDLK_DOWN: return "\x1b[B";
        case SDLK_RIGHT: return "\x1b[C";
        case SDLK_LEFT: return "\x1b[D";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "\r";
        case SDLK_ESCAPE: return "\x1b";
        case SDLK_BACKSPACE:
        case SDLK_DELETE: return "\x7f";
        default: return nullptr;
    }
}

}  // namespace

Window::~Window() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    // The host uses no other part of SDL that needs starting (the font and offscreen pictures do
    // not), so all of it ends with the window, its system connections included.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

bool Window::open(int width, int height, const std::string& title, std::string* error) {
    // Without a display SDL would fall back to a window nobody sees; a driver named on purpose
    // (SDL_VIDEODRIVER) is taken as asked.
    const bool named = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        *error = "no display";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!named && (driver == "offscreen" || driver == "dummy")) {
        *error = "no display";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (window_) sdl_ = SDL_CreateRenderer(window_, -1, 0);
    if (!sdl_) {
        *error = std::string("no window: ") + SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = std::make_unique<Renderer>(sdl_);
    SDL_StartTextInput();
    return true;
}

Window::Events Window::poll() {
    Events events;
    SDL_Event e;
    while (window_ && SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            events.closed = true;
        } else if (e.type == SDL_KEYDOWN) {
            if (const char* bytes = terminalBytes(e.key.keysym.sym)) events.bytes += bytes;
        } else if (e.type == SDL_TEXTINPUT) {
            events.bytes += e.text.text;
        } else if (e.type == SDL_WINDOWEVENT &&
                   (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)) {
            events.exposed = true;
        }
    }
    return events;
}

void Window::size(int* width, int* height) const {
    *width = *height = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, width, height);
}

void Window::show(const DrawList& list, const GLView* view, bool keep) {
    if (!renderer_) return;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_, &width, &height);
    renderer_->setViewport(Renderer::viewportFor(view, width, height));
    renderer_->draw(list);
    // Read before presenting: the back buffer's content is undefined afterwards.
    if (keep) lastFrame_ = renderer_->readPixels();
    lastWidth_ = width;
    lastHeight_ = height;
    SDL_RenderPresent(sdl_);
}

std::vector<unsigned char> Window::pixels(int* width, int* height) const {
    *width = lastWidth_;
    *height = lastHeight_;
    return lastFrame_;
}

}  // namespace desktop
}  // namespace engine
