#pragma once
// A 2D affine transform (no skew is ever produced by nodes, but composition keeps the general
// form). Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty). Plain value, any thread.

#include "base/Types.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;
    // this after first: (this * first)(p) == this(first(p)).
    AffineTransform concat(const AffineTransform& first) const;
    // Identity when the transform is singular (a node scaled to zero maps nothing back).
    AffineTransform invert() const;

    static const AffineTransform IDENTITY;
};

}  // namespace engine
