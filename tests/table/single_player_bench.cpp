// The single-player table played hand after hand in one process: the resident memory after 10
// and after 500 hands (their difference is what the process keeps per hand: the table, the
// engine's caches and its bounded records of audio and host calls alike), and the CPU time of one
// frame of a running hand (Director::step at 60 frames a second and the frame's draw list),
// median and 99th percentile. The own seat plays the hint or passes through its buttons and
// calls when asked; the result panel's countdown deals the next hand on the same table.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "FreshDirector.h"
#include "GameAction.h"
#include "GameCache.h"
#include "RoleControlData.h"
#include "SpecialEffectsManage.h"
#include "StandAloneLandlords.h"
#include "TableTuning.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/Scene.h"
#include "ui/Button.h"

namespace {

using namespace engine;

double residentKiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

size_t nodesUnder(const Node* node) {
    size_t n = 1;
    for (const Node* child : node->getChildren()) n += nodesUnder(child);
    return n;
}

struct HandRunner {
    StandAloneLandlords* table = nullptr;
    // Frame times in buckets of 0.1 us up to 10 ms (the last bucket holds anything longer):
    // allocated and touched before the first memory reading, so measuring adds nothing later.
    static constexpr size_t kBuckets = 100000;
    std::vector<uint32_t> histogram = std::vector<uint32_t>(kBuckets, 0);
    uint64_t frames = 0;
    int hands = 0;

    double percentile(double fraction) const {
        const uint64_t rank = static_cast<uint64_t>(static_cast<double>(frames) * fraction);
        uint64_t seen = 0;
        for (size_t i = 0; i < kBuckets; ++i) {
            seen += histogram[i];
            if (seen > rank) return static_cast<double>(i) / 10.0;
        }
        return 0;
    }

    static double threadCpuMicros() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    }

    DrawList drawList;

    // Frames outside a running hand are stepped only: they are not measured.
    void frame() {
        if (table->getTableState() != LandlordsScene::GAME_PLAY_HAND) {
            Director::getInstance()->step(1.0f / 60);
            return;
        }
        const double start = threadCpuMicros();
        Director::getInstance()->step(1.0f / 60);
        Director::getInstance()->drawScene(drawList);
        const double micros = threadCpuMicros() - start;
        ++histogram[std::min(kBuckets - 1, static_cast<size_t>(micros * 10))];
        ++frames;
    }

    void ownMove() {
        if (table->getCurrentSeat() != table->getSeatNumber()) return;
        if (table->getTableState() == LandlordsScene::GAME_ROB_LANDLORD) {
            if (table->getButton("Btn_call_host")->isVisible()) table->showCallHost();
        } else if (table->getTableState() == LandlordsScene::GAME_PLAY_HAND) {
            if (table->getButton("Btn_no_can_out")->isVisible()) {
                table->btn_not_out_card();
            } else if (table->getButton("Btn_out_card")->isVisible()) {
                table->btn_hint_card();
                table->onbtnOutCard();
            }
        }
    }

    // Plays until `count` more hands have ended (their result panels opened).
    bool play(int count) {
        const int target = hands + count;
        bool inEnd = false;
        for (long n = 0; hands < target; ++n) {
            if (n > 60L * 600 * count) return false;  // ten minutes of table time a hand
            frame();
            ownMove();
            const bool end = table->getTableState() == LandlordsScene::GAME_END;
            if (end && !inEnd) ++hands;
            inEnd = end;
        }
        return true;
    }
};

void BM_SinglePlayerHandsMemoryAndFrame(benchmark::State& state) {
    for (auto _ : state) {
        testing::freshDirector("bench");
        FileUtils::getInstance()->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        FileUtils::getInstance()->purgeCachedEntries();
        UserDefault::resetForTests();
        GameCache::getInstance()->init();
        GameAction::GetInstance()->init();
        RoleControlData::GetInstance()->name = "bench";
        Scene* scene = StandAloneLandlords::createScene();
        if (!scene) {
            state.SkipWithError("the single-player table cannot be made");
            return;
        }
        HandRunner runner;
        runner.table = dynamic_cast<StandAloneLandlords*>(scene->getChildren().front());
        Director::getInstance()->runWithScene(scene);
        if (!runner.play(10)) {
            state.SkipWithError("a hand did not end");
            return;
        }
        const double after10 = residentKiB();
        const size_t nodes10 = nodesUnder(scene);
        if (!runner.play(490)) {
            state.SkipWithError("a hand did not end");
            return;
        }
        const double after500 = residentKiB();
        const size_t nodes500 = nodesUnder(scene);
        std::printf("nodes of the table after 10 hands: %zu, after 500 hands: %zu\n", nodes10, nodes500);
        const double median = runner.percentile(0.5);
        const double p99 = runner.percentile(0.99);
        std::printf("resident after 10 hands: %.0f KiB, after 500 hands: %.0f KiB, growth %.0f KiB\n", after10,
                    after500, after500 - after10);
        std::printf(
            "CPU of a running hand's frame (step and draw list): median %.1f us, 99th percentile %.1f us over %llu "
            "frames\n",
            median, p99, static_cast<unsigned long long>(runner.frames));
        state.counters["rss_10_hands_KiB"] = after10;
        state.counters["rss_500_hands_KiB"] = after500;
        state.counters["rss_growth_KiB"] = after500 - after10;
        state.counters["frame_median_us"] = median;
        state.counters["frame_p99_us"] = p99;
        SpecialEffectsManage::getInstance()->clear();
        Director::getInstance()->reset();
    }
}

BENCHMARK(BM_SinglePlayerHandsMemoryAndFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
