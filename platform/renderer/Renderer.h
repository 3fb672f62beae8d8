#pragma once
// Draws a frame's DrawList with an SDL renderer: a window's, or the software renderer of an
// offscreen picture (Canvas). It reads nothing but the commands: quads and text runs go through
// SDL_RenderCopyExF (turns, flips, colour and alpha), fills through filled rectangles or
// geometry with blending on, clip scopes through the renderer's clip rectangle. Design points
// are mapped to the target's pixels by the view's show-all letterbox; the bars stay black.
//
// The renderer keeps a copy of each texture it drew, keyed by the texture's id and dropped when
// the texture is freed, and the pictures of recent text runs. It does not own the SDL renderer,
// which must outlive it. Main thread only.
//
//   Renderer renderer(sdlRenderer);
//   renderer.setViewport(Renderer::viewportFor(director->getOpenGLView(), width, height));
//   renderer.draw(list);
//   SDL_RenderPresent(sdlRenderer);

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "renderer/Texture2D.h"
#include "scene/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class GLView;

class Renderer : public Texture2D::Observer {
public:
    // Design space to target pixels: x' = x * scaleX + originX, y' = targetHeight - (y * scaleY + originY).
    struct Viewport {
        float originX = 0;
        float originY = 0;
        float scaleX = 1;
        float scaleY = 1;
        int targetWidth = 0;
        int targetHeight = 0;
        // The letterboxed design area in target pixels; nothing is drawn outside it.
        float areaWidth = 0;
        float areaHeight = 0;
    };
    // The view's letterbox scaled to a target of the given size (the whole target, one pixel per
    // point, without a view).
    static Viewport viewportFor(const GLView* view, int targetWidth, int targetHeight);

    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void setViewport(const Viewport& viewport) { viewport_ = viewport; }
    const Viewport& getViewport() const { return viewport_; }

    // Clears the target to black and draws the commands in order.
    void draw(const DrawList& list);
    // The target's pixels as RGBA, rows from the top (empty on failure).
    std::vector<unsigned char> readPixels() const;

    size_t cachedTextureCount() const { return textures_.size(); }
    size_t cachedTextCount() const { return texts_.size(); }

    void textureFreed(uint64_t id) override;

private:
    struct TextPicture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        unsigned long lastFrame = 0;
    };

    // The software renderer's copies with colour or alpha modulation take a slow general path, and
    // it recomputes its copy routine whenever a texture's blending changes: so nothing is
    // modulated at drawing time. A picture is uploaded once per way it is drawn: upright (without
    // blending where it is opaque), turned (blended), and once per tint or fade in use, with the
    // tint multiplied into its pixels (dropped when unused for a while).
    enum Variant { kUpright = 0, kTurned = 1, kVariants = 2 };
    SDL_Texture* textureFor(const DrawCommand& c, Variant variant);
    SDL_Texture* tintedFor(const DrawCommand& c);
    bool isOpaque(const DrawCommand& c);
    const TextPicture* textFor(const DrawCommand& c, int pixelSize);
    void applyClip(int scope, const DrawList& list);
    void drawQuad(const DrawCommand& c);
    void drawText(const DrawCommand& c);
    void drawFill(const DrawCommand& c);
    // Copies src of the texture onto the node-space rectangle dest under the command's transform.
    void copy(SDL_Texture* texture, int srcX, int srcY, int srcW, int srcH, const DrawCommand& c, const Rect& dest,
              bool rotated, bool flipX, bool flipY);
    void dropOldPictures();

    SDL_Renderer* sdl_;
    Viewport viewport_;
    std::unordered_map<uint64_t, SDL_Texture*> textures_;  // key: texture id x kVariants + variant
    std::unordered_map<uint64_t, bool> opaque_;            // texture id: every alpha is 255
    struct Tinted {
        SDL_Texture* texture = nullptr;
        unsigned long lastFrame = 0;
    };
    std::map<std::pair<uint64_t, uint32_t>, Tinted> tinted_;  // (texture id, RGBA tint)
    std::unordered_map<std::string, TextPicture> texts_;      // key: pixel size, '|', text
    unsigned long frame_ = 0;
};

}  // namespace engine
