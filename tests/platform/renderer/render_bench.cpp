// Drawing one 1280 x 720 frame with the software renderer: 200 card-sized sprites (a quarter of
// them turned, a fifth translucent) and 20 labels, as a busy table shows. Target: under 8 ms a
// frame. The unchanged case builds the frame's list and finds it equal to the last one, which is
// all an unchanged scene costs the desktop host.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FreshDirector.h"
#include "renderer/Canvas.h"
#include "renderer/Image.h"
#include "renderer/TextureCache.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/GLView.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

using namespace engine;

void buildTable() {
    Director* director = testing::freshDirector("bench");
    Scene* scene = Scene::create();
    director->runWithScene(scene);

    std::vector<unsigned char> pixels(80 * 107 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<unsigned char>(i % 251);
        pixels[i + 1] = 200;
        pixels[i + 2] = static_cast<unsigned char>(i / 97 % 256);
        pixels[i + 3] = 255;
    }
    Image image;
    image.initWithRawData(80, 107, std::move(pixels));
    Texture2D* card = TextureCache::getInstance()->addImage(&image, "bench-card");
    for (int i = 0; i < 200; ++i) {
        Sprite* s = Sprite::createWithTexture(card);
        s->setPosition(static_cast<float>(60 + (i % 20) * 60), static_cast<float>(80 + (i / 20) * 60));
        if (i % 4 == 0) s->setRotation(static_cast<float>(15 + i % 60));
        if (i % 5 == 0) s->setOpacity(128);
        scene->addChild(s);
    }
    for (int i = 0; i < 20; ++i) {
        Label* label = Label::createWithSystemFont("玩家 " + std::to_string(i) + " 金币 12,500", "Arial", 24);
        label->setPosition(static_cast<float>(200 + (i % 4) * 300), static_cast<float>(100 + (i / 4) * 120));
        scene->addChild(label, 1);
    }
    director->step(0);  // drains the autorelease pool
}

void BM_DrawFrame(benchmark::State& state) {
    buildTable();
    Canvas canvas(1280, 720);
    DrawList list;
    for (auto _ : state) {
        Director::getInstance()->drawScene(list);
        canvas.draw(list, Director::getInstance()->getOpenGLView());
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
    buildTable();
    DrawList shown, frame;
    Director::getInstance()->drawScene(shown);
    size_t drawn = 0;
    for (auto _ : state) {
        Director::getInstance()->drawScene(frame);
        if (frame != shown) ++drawn;  // never: nothing changed
    }
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
