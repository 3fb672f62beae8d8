#pragma once
// Narrowing rules shared by the readers of packaged files: a number that does not fit the field
// it lands in is clamped to the field's range instead of wrapping (or, for doubles, being
// undefined). Pure functions, callable from any thread.

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace dataControl {

// Truncates toward zero and clamps to the int range; NaN gives 0.
inline int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

inline int clampToInt(int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Narrows to float; magnitudes beyond the float range become the largest float of that sign.
inline float clampToFloat(double value) {
    if (std::isnan(value)) return 0.0f;
    if (value > static_cast<double>(FLT_MAX)) return FLT_MAX;
    if (value < -static_cast<double>(FLT_MAX)) return -FLT_MAX;
    return static_cast<float>(value);
}

}  // namespace dataControl
