#include "UpgradeVersion.h"

#include <cctype>
#include <climits>
#include <tuple>

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads the next run of digits from position at (skipping what is not a digit); 0 when none.
int nextNumber(const std::string& text, size_t& at) {
    while (at < text.size() && !isDigit(text[at])) ++at;
    long long value = 0;
    while (at < text.size() && isDigit(text[at])) {
        if (value <= INT_MAX) value = value * 10 + (text[at] - '0');
        ++at;
    }
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::tuple<int, int, int> numbersOf(const std::string& text) {
    int a = 0, b = 0, c = 0;
    splitVersionNumber(text, a, b, c);
    return {a, b, c};
}

}  // namespace

bool isVersionText(const std::string& text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t at = 0;
    size_t end = text.size();
    while (at < end && space(text[at])) ++at;
    while (end > at && space(text[end - 1])) --end;
    constexpr size_t kMostDigits = 9;  // every number fits an int
    int numbers = 0;
    bool nonZero = false;
    while (true) {
        const size_t start = at;
        while (at < end && isDigit(text[at])) {
            nonZero = nonZero || text[at] != '0';
            ++at;
        }
        if (at == start || at - start > kMostDigits) return false;
        ++numbers;
        if (at == end) break;
        if (text[at] != '.' || numbers == 3) return false;
        ++at;
    }
    return numbers >= 2 && nonZero;
}

void splitVersionNumber(const std::string& text, int& major, int& minor, int& patch) {
    size_t at = 0;
    major = nextNumber(text, at);
    minor = nextNumber(text, at);
    patch = nextNumber(text, at);
}

int versionStateOf(const std::string& newest, const std::string& current) {
    if (newest.empty()) return VERSION_MISSING;
    const auto n = numbersOf(newest);
    if (n == std::make_tuple(0, 0, 0)) return VERSION_MISSING;
    const auto c = numbersOf(current);
    if (n == c) return VERSION_CURRENT;
    if (std::get<0>(n) == std::get<0>(c) && std::get<1>(n) == std::get<1>(c)) return VERSION_OPTIONAL;
    return VERSION_FORCED;
}

bool isHigherVersion(const std::string& candidate, const std::string& current) {
    return numbersOf(candidate) > numbersOf(current);
}
