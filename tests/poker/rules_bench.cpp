// Speed of the card rules: classification and the hint searches on full hands.
#include <benchmark/benchmark.h>

#include <random>

#include "PokerText.h"
#include "RandomDeal.h"

using namespace pokertest;
using List = HandPoker::PokerList;

namespace {

const char* const kTypicalSets[] = {
    "9",       "K K",       "3 4 5 6 7 8 9",   "5 5 6 6 7 7",
    "8 8 8 4", "J J J 5 5", "3 3 3 4 4 4 9 K", "6 6 6 7 7 7 3 3 9 9",
    "2 2 2 2", "SJ BJ",     "3 4 5 7 8",       "4 4 4 4 5 9",
};

// Copying a set keeps its cache, so each round copies an unclassified prototype and reads it.
void BM_Classify(benchmark::State& state) {
    const LandlordPokerSet prototype = set(kTypicalSets[state.range(0)]);
    for (auto _ : state) {
        LandlordPokerSet s = prototype;
        benchmark::DoNotOptimize(s.getType());
    }
    state.SetLabel(kTypicalSets[state.range(0)]);
}
BENCHMARK(BM_Classify)->DenseRange(0, 11);

// Random full hands, fixed by the seed, cycled through by the rounds.
std::vector<HandPoker> hands(size_t size) {
    std::mt19937 rng(42);
    std::vector<HandPoker> out;
    for (int i = 0; i < 64; ++i) out.push_back(takeCards<HandPoker>(shuffledDeck(rng), 0, size));
    return out;
}

const char* const kTables[] = {"6", "7 7", "3 4 5 6 7", "4 4 5 5 6 6", "5 5 5 9", "6 6 6 8 8", "3 3 3 4 4 4 5 6"};

void BM_FindGreaterThanPoker(benchmark::State& state) {
    const std::vector<HandPoker> pool = hands(state.range(0));
    const LandlordPokerSet table = set(kTables[state.range(1)]);
    const LandlordPokerSet::TYPE type = table.getType();
    List out;
    size_t i = 0;
    for (auto _ : state) {
        pool[i++ % pool.size()].findGreaterThanPoker(&table, out, type);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(kTables[state.range(1)]);
}
BENCHMARK(BM_FindGreaterThanPoker)->ArgsProduct({{17, 20}, {0, 1, 2, 3, 4, 5, 6}});

void BM_OneOutPokerHint(benchmark::State& state) {
    const std::vector<HandPoker> pool = hands(state.range(0));
    List out;
    size_t i = 0;
    for (auto _ : state) {
        pool[i++ % pool.size()].oneOutPokerHint(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_OneOutPokerHint)->Arg(17)->Arg(20);

}  // namespace
