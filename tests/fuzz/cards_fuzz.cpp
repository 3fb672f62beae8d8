// Card texts from the wire and from the packaged tables: a text that names a card maps one to one
// to its code, and the table readers take any text.
#include <cstdlib>

#include "FuzzSupport.h"
#include "WireCards.h"
#include "qpkConfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::text(data, size);
    int code = wire::cardCodeFromText(text);
    if (code != wire::kNoCard) {
        if (!wire::isCardCode(code) || wire::cardTextFromCode(code) != text) std::abort();
        if (wire::cardCodeOf(wire::pokerOfCardText(text)) != code && code / 100 != 4) std::abort();
    }
    qpkConfiguration::parsePokerText(text);
    qpkConfiguration::parseActionText(text);
    return 0;
}
