// Text conversion and wrapping of any bytes: GBK to UTF-8, the UTF-8 helpers and the line
// wrapping of labels and multi-line labels at any width, which keeps the whole text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "CodeTrans.h"
#include "LabelMultiLineMixture.h"
#include "Utf8FetchChar.h"
#include "base/Ref.h"
#include "base/Utf8.h"
#include "scene/TextMetric.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const float maxWidth = static_cast<float>(in.ConsumeIntegralInRange<int>(0, 2000));
    const std::string text = in.ConsumeRemainingBytesAsString();

    CodeTrans::gbk2utf8(text.c_str());
    const size_t characters = engine::utf8Length(text);
    if (engine::utf8Prefix(text, characters).size() > text.size()) std::abort();

    std::string rest = text;
    size_t taken = 0;
    while (!rest.empty()) {
        taken += Utf8FetchChar::frontFetchChar(rest).size();
        if (taken + rest.size() != text.size()) std::abort();
    }

    engine::TextLayout layout = engine::textmetric::layout(text, 20, maxWidth);
    if (layout.lines.size() != layout.lineWidths.size()) std::abort();
    size_t laidOut = 0;
    for (const std::string& line : layout.lines) laidOut += line.size();
    if (laidOut > text.size()) std::abort();

    LabelMultiLineMixture* label = LabelMultiLineMixture::create();
    label->setMaxWidth(static_cast<int>(maxWidth));
    label->addText(text, "Arial", 20, engine::Color3B::WHITE, 0);
    if (label->getString() != text) std::abort();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
