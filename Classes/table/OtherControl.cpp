/*
 * Turns numbers into texts for the digit strips, hands the type conversions on to the wire
 * helpers, and makes its random draws through drawFrom, which both random functions share.
 */
#include "OtherControl.h"

#include <cstdint>
#include <cstdlib>

#include "ChineseWord.h"
#include "WireTypes.h"
#include "base/Random.h"

namespace {

// Widened before the absolute value is taken, because the magnitude of INT_MIN, 2147483648, does
// not fit an int.
std::string magnitude(int n) { return std::to_string(std::llabs(static_cast<long long>(n))); }

// lo + (r mod width) for a width of at least 1, computed wide so that no range overflows.
int drawFrom(int lo, int64_t width) {
    if (width < 1) return lo;
    return static_cast<int>(lo + engine::randomNext() % width);
}

}  // namespace

std::string OtherControl::intToString(int n) { return n < 0 ? ";" + magnitude(n) : std::to_string(n); }

std::string OtherControl::signedNumber(int n) { return (n < 0 ? ";" : ":") + magnitude(n); }

std::string OtherControl::intToStringBomb(int n) { return ":" + std::to_string(n); }

std::string OtherControl::ChineseWord(const char* key) { return ::ChineseWord(key); }

msg::data::CardType OtherControl::cts_TypeChange(const LandlordPokerSet* set, LandlordPokerSet::TYPE type) {
    return wire::cardTypeOfHand(type, set ? set->size() : 0);
}

LandlordPokerSet::TYPE OtherControl::stc_TypeChange(int type) { return wire::handTypeOfCardType(type); }

int OtherControl::rand_min_max(int lo, int hi) { return drawFrom(lo, static_cast<int64_t>(hi) - lo + 1); }

void OtherControl::rand_two_imparity(int lo, int hi, int& first, int& second) {
    if (hi <= lo) {
        first = second = lo;
        return;
    }
    first = drawFrom(lo, static_cast<int64_t>(hi) - lo + 1);
    // Draws from one value fewer, lo to hi - 1, and turns a clash into hi, so no redraw is needed:
    // for 1 to 3 with first = 2, a 1 stays and a 2 becomes 3.
    second = drawFrom(lo, static_cast<int64_t>(hi) - lo);
    if (second == first) second = hi;
}
