// The smart selection on a 20-card hand, and one frame of a table of 54 card sprites while the
// fan deals and the effects play: Director::step and the drawing-order walk.
#include <benchmark/benchmark.h>

#include "DistributePoker.h"
#include "FreshDirector.h"
#include "GameAction.h"
#include "GameCache.h"
#include "PokerHeap.h"
#include "PokerText.h"
#include "SpecialEffectsManage.h"
#include "TableTuning.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace {

using namespace engine;

void resetDirector() { testing::freshDirector("bench"); }

// Starts from a fresh director, then points the file lookup at the packaged resources and drops
// the cached entries before GameCache::init, so that nothing found under an earlier root is used
// for the card sheets. Both benchmarks call it before building any node.
void setUpDirector() {
    resetDirector();
    FileUtils::getInstance()->setDefaultResourceRootPath(LL_RESOURCES_DIR);
    FileUtils::getInstance()->purgeCachedEntries();
    GameCache::getInstance()->init();
    PokerExercise::getInstance()->height = 30;
    PokerExercise::getInstance()->time = 0.1f;
}

void BM_SmartSelection20Cards(benchmark::State& state) {
    setUpDirector();
    PokerHeap* heap = PokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::BIG, false);
    // The heap is never added to a scene, so this guard holds the reference to it until the
    // function ends.
    RefGuard keep(heap);
    LandlordPokerSet hand = pokertest::set("h3 d3 s3 h4 d4 h5 d5 h6 h7 h8 h9 h10 hJ hQ hK hA h2 d2 SJ BJ");
    heap->addPokers(&hand);
    heap->setEnableCapacityHint(true);
    // The hand has single cards from 6 up to the ace, so between these two ends it can supply 8, 9
    // and 10, a run of five from 7 to J.
    const LandlordPokerSet ends = pokertest::set("h7 hJ");
    for (auto _ : state) {
        // Selected anew in each iteration, since the selection read after the loop is the one the
        // completion left behind; without this, later iterations would start from an already
        // completed selection. Its cost is part of the measured time.
        heap->setSelectPokers(&ends);
        benchmark::DoNotOptimize(heap->capacityOutPoker());
    }
    LandlordPokerSet selected;
    heap->getSelectLandlordPokerSet(selected);
    state.counters["completed_cards"] = static_cast<double>(selected.size());
    Director::getInstance()->reset();
}

BENCHMARK(BM_SmartSelection20Cards)->Unit(benchmark::kMicrosecond);

// A table layer with three hands and the bottom heap, a fan of 54 cards dealing into them and a
// bomb effect (with its shake) playing all the time.
struct DealingTable {
    Layer* table = nullptr;
    // Lowered by build() and raised by the dealer's stop callback; the frame loop polls it to know
    // when a new deal is due.
    bool dealt = false;

    void build() {
        Director* director = Director::getInstance();
        Scene* scene = Scene::create();
        director->runWithScene(scene);
        table = Layer::create();
        scene->addChild(table);
        Vector<PokerHeap*> heaps;
        const Vec2 places[] = {Vec2(150, 400), Vec2(640, 115), Vec2(1130, 400), Vec2(640, 620)};
        for (int k = 0; k < 4; ++k) {
            PokerHeap* heap =
                PokerHeap::create(k == 1 ? PokerHeap::HORIZONTAL_CENTER : PokerHeap::VERTICAL_CENTER,
                                  k == 1 ? 40.0f : 20.0f, k == 1 ? PokerSprite::BIG : PokerSprite::SMALL, k != 1);
            heap->setPosition(places[k]);
            table->addChild(heap, 5);
            heaps.pushBack(heap);
        }
        DistributePoker1* dealer = DistributePoker1::create(PokerSprite::BIG, 400, 50);
        // The casts rely on consecutive enumerators: four suits of thirteen ranks give 52 cards,
        // and the two jokers below make 54.
        for (int colour = poker::HONG; colour <= poker::MEI; ++colour)
            for (int count = poker::COUNT_A; count <= poker::COUNT_K; ++count)
                dealer->addPoker(poker{static_cast<poker::FLOWER_COLOR>(colour), static_cast<poker::COUNT>(count)});
        dealer->addPoker(poker{poker::NO_COLOR, poker::SMALL_JOKER});
        dealer->addPoker(poker{poker::NO_COLOR, poker::BIG_JOKER});
        dealer->setPokerHeap(heaps);
        dealt = false;
        // The callback captures this, so the DealingTable must stay in place while the dealer can
        // still run. It only sets the flag, which leaves the rebuilding to the loop, outside the
        // director's step.
        dealer->setStopCallback([this](DistributePoker*) { dealt = true; });
        dealer->setPosition(640, 100);
        table->addChild(dealer, 10);
        dealer->run(0.2f);
        // A step of zero seconds runs the new scene once without advancing the deal, before any
        // frame is timed.
        director->step(0);
    }
};

void BM_TableFrameWhileDealing(benchmark::State& state) {
    setUpDirector();
    GameAction::GetInstance()->init();  // the effects' sheets, as the preloading screen loads them
    parseJsonData::GetInstance()->init();
    parseJsonData::GetInstance()->parse_effect_Data();
    Shake::getInstance()->time = 0.05f;
    Shake::getInstance()->range = 10;
    Director* director = Director::getInstance();
    SpecialEffectsManage* effects = SpecialEffectsManage::getInstance();
    DealingTable deal;
    deal.build();
    DrawList list;
    size_t drawn = 0;
    for (auto _ : state) {
        if (!effects->isPlaying()) effects->pushSpecialEffects(deal.table, msg::data::BOMB_CARD, 1);
        director->step(1.0f / 60);
        list.clear();
        director->drawScene(list);
        drawn = list.commands().size();
        // Rebuilding is kept out of the timing. The effects go first because they were pushed onto
        // the old table, then the director is reset, and build() replaces the table pointer before
        // the next push.
        if (deal.dealt) {
            state.PauseTiming();
            effects->clear();
            resetDirector();
            deal.build();
            state.ResumeTiming();
        }
    }
    // The count of the last frame, not an average.
    state.counters["drawn"] = static_cast<double>(drawn);
    effects->clear();
    director->reset();
}

BENCHMARK(BM_TableFrameWhileDealing)->Unit(benchmark::kMicrosecond);

}  // namespace
