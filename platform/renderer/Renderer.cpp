/*
 * Replays a DrawList onto an SDL renderer: draw() clears the target, walks the commands in order
 * and keeps the clip in step with the open scopes. Quads and text get an SDL texture from a cache
 * and meet in copy(), which turns a y-up transform into SDL's y-down centre, angle and flip; fills
 * are sent as shapes. viewport_ maps points to target pixels throughout. frame_ stamps tinted and
 * text pictures, which are dropped once they go undrawn, while plain textures stay until
 * textureFreed().
 */
#include "renderer/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "renderer/Font.h"
#include "scene/GLView.h"

namespace engine {
namespace {

// Tinted and text pictures not drawn for this many frames are dropped; texts are capped besides.
constexpr unsigned long kKeepFrames = 120;
constexpr size_t kMaxTexts = 1024;
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

SDL_Texture* uploadRgba(SDL_Renderer* sdl, int width, int height, const unsigned char* pixels) {
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        ENGINE_LOGE("Renderer: cannot make a %dx%d texture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Gives each colour its own number for use in cache keys: r 1, g 2, b 3, a 4 becomes 0x01020304.
uint32_t packed(const Color4B& c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

// x * y / 255, rounded.
unsigned char scale(unsigned char x, unsigned char y) { return static_cast<unsigned char>((x * y + 127) / 255); }

}  // namespace

// The view's letterbox is laid out in frame units, so its values are rescaled by target size over
// frame size. With a 640x360 frame and a 1280x720 target, fx is 2 and a view area starting at x 80
// starts at pixel 160.
Renderer::Viewport Renderer::viewportFor(const GLView* view, int targetWidth, int targetHeight) {
    Viewport v;
    v.targetWidth = targetWidth;
    v.targetHeight = targetHeight;
    v.areaWidth = static_cast<float>(targetWidth);
    v.areaHeight = static_cast<float>(targetHeight);
    if (!view || view->getFrameSize().width <= 0 || view->getFrameSize().height <= 0) return v;
    const float fx = static_cast<float>(targetWidth) / view->getFrameSize().width;
    const float fy = static_cast<float>(targetHeight) / view->getFrameSize().height;
    const Rect& port = view->getViewPortRect();
    v.originX = port.origin.x * fx;
    v.originY = port.origin.y * fy;
    v.scaleX = view->getScaleX() * fx;
    v.scaleY = view->getScaleY() * fy;
    v.areaWidth = port.size.width * fx;
    v.areaHeight = port.size.height * fy;
    return v;
}

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) { Texture2D::addObserver(this); }

Renderer::~Renderer() {
    Texture2D::removeObserver(this);
    for (auto& entry : textures_) SDL_DestroyTexture(entry.second);
    for (auto& entry : texts_) SDL_DestroyTexture(entry.second.texture);
    for (auto& entry : tinted_) SDL_DestroyTexture(entry.second.texture);
}

void Renderer::textureFreed(uint64_t id) {
    opaque_.erase(id);
    // tinted_ is ordered by id and then by packed colour, so {id, 0} is the lowest possible key of
    // this id and its tints follow one another.
    for (auto it = tinted_.lower_bound({id, 0}); it != tinted_.end() && it->first.first == id;) {
        SDL_DestroyTexture(it->second.texture);
        it = tinted_.erase(it);
    }
    for (uint64_t v = 0; v < kVariants; ++v) {
        auto it = textures_.find(id * kVariants + v);
        if (it == textures_.end()) continue;
        SDL_DestroyTexture(it->second);
        textures_.erase(it);
    }
}

SDL_Texture* Renderer::textureFor(const DrawCommand& c, Variant variant) {
    // A picture can be uploaded once per variant, because the blend mode set below belongs to the
    // SDL texture. Each id has kVariants keys, and textureFreed() rebuilds the same ones.
    const uint64_t key = c.textureId * kVariants + variant;
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    const Texture2D* t = c.texture;
    if (!t || t->getPixels().size() < static_cast<size_t>(t->getPixelsWide()) * t->getPixelsHigh() * 4) return nullptr;
    const auto& pixels = t->getPixels();
    SDL_Texture* texture = uploadRgba(sdl_, t->getPixelsWide(), t->getPixelsHigh(), pixels.data());
    if (!texture) return nullptr;
    // Blending a picture whose alpha is 255 everywhere gives back the source, so the upright copy
    // skips that work; kTurned copies keep blending.
    if (variant == kUpright && isOpaque(c)) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    textures_[key] = texture;
    return texture;
}

SDL_Texture* Renderer::tintedFor(const DrawCommand& c) {
    auto key = std::make_pair(c.textureId, packed(c.color));
    auto it = tinted_.find(key);
    if (it == tinted_.end()) {
        const Texture2D* t = c.texture;
        const size_t size = static_cast<size_t>(t->getPixelsWide()) * t->getPixelsHigh() * 4;
        if (t->getPixels().size() < size) return nullptr;
        std::vector<unsigned char> pixels(t->getPixels().begin(), t->getPixels().begin() + static_cast<long>(size));
        // The tint is multiplied into a copy of the pixels once per colour, alpha included. A red
        // of 200 under a tint red of 128 gives (25600 + 127) / 255 = 100.
        for (size_t i = 0; i < size; i += 4) {
            pixels[i] = scale(pixels[i], c.color.r);
            pixels[i + 1] = scale(pixels[i + 1], c.color.g);
            pixels[i + 2] = scale(pixels[i + 2], c.color.b);
            pixels[i + 3] = scale(pixels[i + 3], c.color.a);
        }
        SDL_Texture* texture = uploadRgba(sdl_, t->getPixelsWide(), t->getPixelsHigh(), pixels.data());
        if (!texture) return nullptr;
        it = tinted_.emplace(key, Tinted{texture, 0}).first;
    }
    it->second.lastFrame = frame_;
    return it->second.texture;
}

// Stops at the first alpha byte that is not 255. The answer is kept per texture id until
// textureFreed().
bool Renderer::isOpaque(const DrawCommand& c) {
    auto it = opaque_.find(c.textureId);
    if (it != opaque_.end()) return it->second;
    const auto& pixels = c.texture->getPixels();
    bool opaque = true;
    for (size_t i = 3; opaque && i < pixels.size(); i += 4) opaque = pixels[i] == 255;
    return opaque_[c.textureId] = opaque;
}

const Renderer::TextPicture* Renderer::textFor(const DrawCommand& c, int pixelSize) {
    // The text comes last, so a '|' inside it cannot make two keys equal. The text Hi at size 24
    // in opaque white gives 24|4294967295|Hi.
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(packed(c.color)) + '|' + c.text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        SDL_Surface* rendered = font::renderLine(c.text, pixelSize);
        if (!rendered) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) return nullptr;
        // The glyphs are white with their coverage in alpha: the colour goes into the pixels.
        auto* p = static_cast<unsigned char*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            unsigned char* row = p + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                unsigned char* q = row + x * 4;
                q[0] = c.color.r, q[1] = c.color.g, q[2] = c.color.b, q[3] = scale(q[3], c.color.a);
            }
        }
        TextPicture picture;
        picture.texture = uploadRgba(sdl_, rgba->w, rgba->h, static_cast<const unsigned char*>(rgba->pixels));
        picture.width = rgba->w;
        picture.height = rgba->h;
        SDL_FreeSurface(rgba);
        if (!picture.texture) return nullptr;
        it = texts_.emplace(std::move(key), picture).first;
    }
    it->second.lastFrame = frame_;
    // Points into the cache, so it is good only until the entry is dropped, which
    // dropOldPictures() does no earlier than the end of the frame.
    return &it->second;
}

// Sets SDL's clip to the view area, cut by one scope's rectangle when scope is above 0; outer
// scopes are not consulted. Edges are worked out with y up and turned over at the end: on a
// 720-high target with scale 1 and origin 0, a scope from y 100 to 300 gives clip.y = 720 - 300 =
// 420 and clip.h = 620 - 420 = 200.
void Renderer::applyClip(int scope, const DrawList& list) {
    const Viewport& v = viewport_;
    float left = v.originX, bottom = v.originY;
    float right = v.originX + v.areaWidth, top = v.originY + v.areaHeight;
    right = std::min(right, static_cast<float>(v.targetWidth));
    top = std::min(top, static_cast<float>(v.targetHeight));
    if (scope > 0) {
        const Rect& w = list.scopes()[static_cast<size_t>(scope)].world;
        left = std::max(left, w.getMinX() * v.scaleX + v.originX);
        right = std::min(right, w.getMaxX() * v.scaleX + v.originX);
        bottom = std::max(bottom, w.getMinY() * v.scaleY + v.originY);
        top = std::min(top, w.getMaxY() * v.scaleY + v.originY);
    }
    SDL_Rect clip;
    clip.x = static_cast<int>(std::lround(left));
    clip.y = static_cast<int>(std::lround(static_cast<float>(v.targetHeight) - top));
    clip.w = std::max(0, static_cast<int>(std::lround(right)) - clip.x);
    clip.h = std::max(0, static_cast<int>(std::lround(static_cast<float>(v.targetHeight) - bottom)) - clip.y);
    if (clip.w == 0 || clip.h == 0) clip = SDL_Rect{-1, -1, 1, 1};  // nothing shows: a pixel off the target
    SDL_RenderSetClipRect(sdl_, &clip);
}

void Renderer::draw(const DrawList& list) {
    ++frame_;
    // The clear runs with no clip set, so the bars outside the view area turn black as well.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    std::vector<int> open;
    applyClip(0, list);
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            // The vector holds the scopes in force, innermost last. After push 1, push 2 and one
            // pop, scope 1 is applied again; a pop with nothing left falls back to 0, the view
            // area.
            case DrawCommand::Kind::CLIP_PUSH:
                open.push_back(c.clip);
                applyClip(c.clip, list);
                break;
            case DrawCommand::Kind::CLIP_POP:
                if (!open.empty()) open.pop_back();
                applyClip(open.empty() ? 0 : open.back(), list);
                break;
            case DrawCommand::Kind::QUAD: drawQuad(c); break;
            case DrawCommand::Kind::TEXT: drawText(c); break;
            case DrawCommand::Kind::FILL: drawFill(c); break;
        }
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    dropOldPictures();
}

// Splits the transform into what SDL can draw: a box around the mapped centre, a turn and a flip.
// Sizes come from the lengths of the two axes and the angle from the x axis alone, so skew is not
// reproduced.
void Renderer::copy(SDL_Texture* texture, int srcX, int srcY, int srcW, int srcH, const DrawCommand& c,
                    const Rect& dest, bool rotated, bool flipX, bool flipY) {
    const AffineTransform& t = c.transform;
    const Viewport& v = viewport_;
    const float scaleX = std::hypot(t.a, t.b), scaleY = std::hypot(t.c, t.d);
    if (scaleX <= 0 || scaleY <= 0) return;
    // A mirrored transform is a turn and an upside-down picture.
    if (t.a * t.d - t.b * t.c < 0) flipY = !flipY;
    // A mirror in x, with a = -1 and d = 1, gives an angle of -180 and a toggled flipY; half a
    // turn plus upside down is the mirror image.
    double angle = -std::atan2(t.b, t.a) * kDegrees;  // SDL turns clockwise on the screen
    const Vec2 centre = t.apply(Vec2(dest.getMidX(), dest.getMidY()));
    const float cx = centre.x * v.scaleX + v.originX;
    const float cy = static_cast<float>(v.targetHeight) - (centre.y * v.scaleY + v.originY);
    float w = dest.size.width * scaleX * v.scaleX, h = dest.size.height * scaleY * v.scaleY;
    if (rotated) {
        // The region holds the picture turned clockwise: draw it as stored, then turn it back.
        std::swap(w, h);
        // The stored picture has its axes exchanged, so the flips change places too. A 30x50 box
        // becomes 50x30 around the same centre, and the quarter turn makes it 30x50 again.
        std::swap(flipX, flipY);
        angle -= 90;
    }
    const SDL_Rect src{srcX, srcY, srcW, srcH};
    const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    angle = std::fmod(angle, 360.0);
    if (std::fabs(angle) < 1e-4 && flip == 0) {
        SDL_RenderCopyF(sdl_, texture, &src, &dst);
        return;
    }
    SDL_RenderCopyExF(sdl_, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::drawQuad(const DrawCommand& c) {
    const AffineTransform& t = c.transform;
    const bool upright = !c.rotated && !c.flipX && !c.flipY && t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0;
    // White leaves the pixels as they are, so the plain texture serves; any other colour needs a
    // tinted copy.
    SDL_Texture* texture = c.color == Color4B::WHITE ? textureFor(c, upright ? kUpright : kTurned) : tintedFor(c);
    if (!texture) return;
    copy(texture, static_cast<int>(c.source.origin.x), static_cast<int>(c.source.origin.y),
         static_cast<int>(c.source.size.width), static_cast<int>(c.source.size.height), c, c.dest, c.rotated, c.flipX,
         c.flipY);
}

// The run is drawn at the pixel size it has on the target and placed at the top-left of its line
// box, so glyphs are crisp and the measure and the picture agree up to rounding.
void Renderer::drawText(const DrawCommand& c) {
    const AffineTransform& t = c.transform;
    const float onTarget = std::hypot(t.c, t.d) * viewport_.scaleY;  // target pixels per point, upright
    const int pixelSize = static_cast<int>(std::lround(c.fontSize * onTarget));
    if (pixelSize <= 0) return;
    const TextPicture* picture = textFor(c, pixelSize);
    if (!picture) return;
    // Uses the rounded size the picture was made at. Font size 15 at 1.5 pixels per point rounds
    // from 22.5 to 23, so a 46-pixel-high picture is 46 / (23 / 15) = 30 points high.
    const float perPoint = static_cast<float>(pixelSize) / c.fontSize;  // picture pixels per point
    const float w = static_cast<float>(picture->width) / perPoint, h = static_cast<float>(picture->height) / perPoint;
    // World y grows upwards, so the box starts h below the top edge of dest.
    copy(picture->texture, 0, 0, picture->width, picture->height, c, Rect(c.dest.getMinX(), c.dest.getMaxY() - h, w, h),
         false, false, false);
}

void Renderer::drawFill(const DrawCommand& c) {
    const Viewport& v = viewport_;
    const float height = static_cast<float>(v.targetHeight);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) {
        Vec2 p = c.transform.apply(c.points[i]);
        const Color4B& col = i < c.colors.size() ? c.colors[i] : c.color;
        vertices.push_back({{p.x * v.scaleX + v.originX, height - (p.y * v.scaleY + v.originY)},
                            {col.r, col.g, col.b, col.a},
                            {0, 0}});
    }
    SDL_SetRenderDrawBlendMode(sdl_, c.color.a == 255 && c.colors.empty() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // An upright rectangle of one colour is a plain filled rectangle, the fastest way there is.
    if (vertices.size() == 4 && c.colors.empty() && vertices[0].position.y == vertices[1].position.y &&
        vertices[1].position.x == vertices[2].position.x && vertices[2].position.y == vertices[3].position.y &&
        vertices[3].position.x == vertices[0].position.x) {
        // Corners 0 and 2 are opposite, but the transform may have put either first, hence the
        // minimum and the absolute size.
        const float x0 = std::min(vertices[0].position.x, vertices[2].position.x);
        const float y0 = std::min(vertices[0].position.y, vertices[2].position.y);
        const SDL_FRect r{x0, y0, std::fabs(vertices[2].position.x - vertices[0].position.x),
                          std::fabs(vertices[2].position.y - vertices[0].position.y)};
        SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(sdl_, &r);
        return;
    }
    // Builds a triangle fan around corner 0: four corners give 0 1 2 and 0 2 3. This fills a
    // convex outline whose points come in order.
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(sdl_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer::dropOldPictures() {
    for (auto it = tinted_.begin(); it != tinted_.end();) {
        // A picture last drawn in frame 10 is still kept in frame 130, a gap of 120, and goes in
        // frame 131.
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = tinted_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Above kMaxTexts, texts not drawn in this frame go too, but only until the count is back
        // at the limit, as size() is read again for each entry. Texts drawn in this frame stay
        // regardless.
        bool old = frame_ - it->second.lastFrame > kKeepFrames ||
                   (texts_.size() > kMaxTexts && it->second.lastFrame != frame_);
        if (old) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// The buffer is sized from viewport_ while SDL writes the whole target into it, so viewport_ must
// carry the target's real size. An empty result means failure, and Canvas::save() treats it so.
std::vector<unsigned char> Renderer::readPixels() const {
    const Viewport& v = viewport_;
    std::vector<unsigned char> pixels(static_cast<size_t>(v.targetWidth) * v.targetHeight * 4);
    if (pixels.empty() ||
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), v.targetWidth * 4) != 0) {
        ENGINE_LOGE("Renderer: cannot read the picture back: %s", SDL_GetError());
        return {};
    }
    return pixels;
}

}  // namespace engine
