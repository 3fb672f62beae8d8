// Speed of the computer player: single decisions on full hands and whole self-played hands.
#include <benchmark/benchmark.h>

#include <random>

#include "LandlordsAI.h"
#include "PokerText.h"
#include "RandomDeal.h"
#include "SelfPlay.h"

using namespace pokertest;

namespace {

struct Deal {
    HandPoker own;
    HandPoker bottom;
    HandPoker up;
    HandPoker down;
};

std::vector<Deal> deals() {
    std::mt19937 rng(99);
    std::vector<Deal> out(64);
    for (Deal& d : out) {
        const std::vector<poker> deck = shuffledDeck(rng);
        d.own = takeCards<HandPoker>(deck, 0, 17);
        d.up = takeCards<HandPoker>(deck, 17, 17);
        d.down = takeCards<HandPoker>(deck, 34, 17);
        d.bottom = takeCards<HandPoker>(deck, 51, 3);
    }
    return out;
}

// Dealing and splitting alone: the part of the two benchmarks below that is no decision.
void BM_SetUpHand(benchmark::State& state) {
    const std::vector<Deal> pool = deals();
    LandlordsAI ai;
    size_t i = 0;
    for (auto _ : state) {
        const Deal& d = pool[i++ % pool.size()];
        ai.initHand(d.own, &d.up, &d.down);
        ai.setLandlordsPos(static_cast<int>(state.range(0)), d.bottom);
        benchmark::DoNotOptimize(ai.singles.data());
    }
}
BENCHMARK(BM_SetUpHand)->Arg(LandlordsAI::LANDLORD)->Arg(LandlordsAI::DOWN_PEASANT);

// A lead on a freshly dealt hand (20 cards for the landlord, 17 for a farmer), set-up included.
void BM_OneOutPoker(benchmark::State& state) {
    const std::vector<Deal> pool = deals();
    LandlordsAI ai;
    LandlordPokerSet out;
    size_t i = 0;
    for (auto _ : state) {
        const Deal& d = pool[i++ % pool.size()];
        ai.initHand(d.own, &d.up, &d.down);
        ai.setLandlordsPos(static_cast<int>(state.range(0)), d.bottom);
        ai.oneOutPoker(&out);
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_OneOutPoker)->Arg(LandlordsAI::LANDLORD)->Arg(LandlordsAI::DOWN_PEASANT)->Arg(LandlordsAI::UP_PEASANT);

const char* const kTables[] = {"9", "8 8", "4 5 6 7 8", "6 6 6 3", "2", "4 4 5 5 6 6"};

// A follow on a freshly dealt hand against a typical table set, set-up included.
void BM_JoinPoker(benchmark::State& state) {
    const std::vector<Deal> pool = deals();
    const LandlordPokerSet prototype = set(kTables[state.range(1)]);
    const LandlordPokerSet::TYPE type = prototype.getType();
    LandlordsAI ai;
    LandlordPokerSet out;
    size_t i = 0;
    for (auto _ : state) {
        const Deal& d = pool[i++ % pool.size()];
        ai.initHand(d.own, &d.up, &d.down);
        ai.setLandlordsPos(static_cast<int>(state.range(0)), d.bottom);
        LandlordPokerSet table = prototype;
        benchmark::DoNotOptimize(ai.joinPoker(table, type, 0, &out));
    }
    state.SetLabel(kTables[state.range(1)]);
}
BENCHMARK(BM_JoinPoker)->ArgsProduct({{LandlordsAI::LANDLORD, LandlordsAI::DOWN_PEASANT}, {0, 1, 2, 3, 4, 5}});

// One whole hand: deal, bid (dealing again when nobody bids), play until a hand is empty.
void BM_SelfPlayHand(benchmark::State& state) {
    SelfPlay table(7, false);
    for (auto _ : state) benchmark::DoNotOptimize(table.playHand().winner);
}
BENCHMARK(BM_SelfPlayHand);

}  // namespace
