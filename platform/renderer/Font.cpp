#include "renderer/Font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <mutex>
#include <unordered_map>

#include "base/Log.h"

namespace engine {
namespace font {
namespace {

// Advances are taken at this size and scaled: large enough that rounding to whole pixels is lost.
constexpr int kMeasureSize = 256;
// Sizes a renderer asks for are kept open; past this many the least recent one is closed.
constexpr size_t kMaxOpenSizes = 16;

struct State {
    std::mutex mutex;
    bool tried = false;
    TTF_Font* measure = nullptr;
    std::unordered_map<char32_t, float> advances;  // per point of font size
    float lineHeight = 1.2f;                       // per point of font size
    std::map<int, TTF_Font*> sized;                // pixel size -> open font, for rendering
    std::map<int, unsigned long> lastUse;
    unsigned long uses = 0;
};

State& state() {
    static auto* s = new State();  // lives to the end of the process: renderers may draw late
    return *s;
}

TTF_Font* open(int size) {
    TTF_Font* f = TTF_OpenFont(LL_FONT_FILE, size);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

// REQUIRES: the state's mutex is held.
bool load(State& s) {
    if (s.tried) return s.measure != nullptr;
    s.tried = true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        ENGINE_LOGE("font: cannot start the font engine: %s; text is measured with a plain metric", TTF_GetError());
        return false;
    }
    s.measure = open(kMeasureSize);
    if (!s.measure) {
        ENGINE_LOGE("font: cannot open %s: %s; text is measured with a plain metric", LL_FONT_FILE, TTF_GetError());
        return false;
    }
    s.lineHeight = static_cast<float>(TTF_FontHeight(s.measure)) / kMeasureSize;
    return true;
}

float fallbackAdvance(char32_t c) { return c < 0x80 ? 0.6f : 1.0f; }

}  // namespace

const std::string& path() {
    static const std::string file = LL_FONT_FILE;
    return file;
}

bool isLoaded() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return load(s);
}

float advance(char32_t c, float fontSize) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!load(s)) return fallbackAdvance(c) * fontSize;
    auto it = s.advances.find(c);
    if (it == s.advances.end()) {
        int minX, maxX, minY, maxY, adv = 0;
        // A character the font lacks is drawn as its missing-glyph box: measure that.
        if (TTF_GlyphMetrics32(s.measure, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &adv) != 0) adv = 0;
        it = s.advances.emplace(c, static_cast<float>(adv) / kMeasureSize).first;
    }
    return it->second * fontSize;
}

float lineHeight(float fontSize) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    load(s);
    return s.lineHeight * fontSize;
}

SDL_Surface* renderLine(const std::string& text, int pixelSize) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!load(s)) return nullptr;
    TTF_Font*& f = s.sized[pixelSize];
    if (!f) {
        if (s.sized.size() > kMaxOpenSizes) {
            auto oldest = s.lastUse.begin();
            for (auto it = s.lastUse.begin(); it != s.lastUse.end(); ++it)
                if (it->second < oldest->second) oldest = it;
            TTF_CloseFont(s.sized[oldest->first]);
            s.sized.erase(oldest->first);
            s.lastUse.erase(oldest);
        }
        f = open(pixelSize);
        if (!f) return nullptr;
    }
    s.lastUse[pixelSize] = ++s.uses;
    return TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace font
}  // namespace engine
