// Wrapping one long line of text into a multi-line label: the cost must grow with the length of
// the text, not its square (a long server notice must not freeze the screen).
#include <benchmark/benchmark.h>

#include <string>

#include "LabelMultiLineMixture.h"
#include "base/Ref.h"

namespace {

void BM_WrapOneLongLine(benchmark::State& state) {
    std::string text;
    while (text.size() < static_cast<size_t>(state.range(0))) text += "斗地主 landlord ";
    for (auto _ : state) {
        LabelMultiLineMixture* label = LabelMultiLineMixture::create();
        label->setMaxWidth(600);
        label->addText(text, "Arial", 20, engine::Color3B::WHITE, 0);
        benchmark::DoNotOptimize(label->getLines().size());
        engine::AutoreleasePool::getInstance()->clear();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WrapOneLongLine)->RangeMultiplier(4)->Range(4 << 10, 64 << 10)->Complexity();

}  // namespace
