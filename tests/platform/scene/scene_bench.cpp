// Director::step over a scene of 2,000 nodes of which 500 run an action.
#include <benchmark/benchmark.h>

#include "FreshDirector.h"
#include "actions/ActionManager.h"
#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace {

using namespace engine;

// 40 panels of 50 nodes (2,040 nodes with the panels); every fourth node bobs or turns for ever,
// as cards, clocks and arrows do at the table.
void buildScene(int nodes, int actions) {
    Director* director = testing::freshDirector("bench");
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    const int perPanel = 50;
    int running = 0;
    for (int p = 0; p * perPanel < nodes; ++p) {
        Node* panel = Node::create();
        scene->addChild(panel, p % 3);
        for (int i = 0; i < perPanel && p * perPanel + i < nodes; ++i) {
            Node* n = Node::create();
            n->setContentSize(Size(40, 60));
            n->setPosition(static_cast<float>(i * 20), static_cast<float>(p * 15));
            panel->addChild(n, i % 5);
            if ((p * perPanel + i) % (nodes / actions) != 0 || running >= actions) continue;
            ++running;
            if (running % 2) {
                auto* up = MoveBy::create(0.5f, Vec2(0, 20));
                n->runAction(RepeatForever::create(Sequence::create(up, up->reverse(), nullptr)));
            } else {
                n->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
            }
        }
    }
    director->step(0);  // drains the pool of the set-up
}

void BM_DirectorStep(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Director* director = Director::getInstance();
    for (auto _ : state) director->step(1.0f / 60);
    state.counters["running_actions"] = static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    director->reset();
}

BENCHMARK(BM_DirectorStep)->Args({2000, 500})->Unit(benchmark::kMicrosecond);

// The walk that builds a frame's draw list over the same scene (its plain nodes emit no commands;
// render_draw_bench measures drawing itself).
void BM_DrawScene(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Director* director = Director::getInstance();
    DrawList list;
    for (auto _ : state) {
        director->drawScene(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["drawn"] = static_cast<double>(list.commands().size());
    director->reset();
}

BENCHMARK(BM_DrawScene)->Args({2000, 500})->Unit(benchmark::kMicrosecond);

}  // namespace
