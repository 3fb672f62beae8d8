#pragma once
// A polyline with its running length, for moving something along a path in step with a
// fraction (the loading screen's flame follows the loading progress on one). draw() shows the
// path as green segments, a drawing aid only. A plain value; main thread only for draw().
//
//   Bight path;
//   path.addVec2(engine::Vec2(0, 0));
//   path.addVec2(engine::Vec2(10, 0));
//   flame->setPosition(path.getPercentagePosition(0.25f));   // (2.5, 0)

#include <vector>

#include "base/Types.h"

namespace engine {
class Node;
}

class Bight {
public:
    Bight() = default;

    // Appends a point; the length grows by its distance from the last point.
    void addVec2(const engine::Vec2& point);
    void clear();

    // The point at fraction of the total length: the origin with no point, the point itself with
    // one. Past 1 gives the last point; below 0 a point on the first segment's line before its
    // start. On a segment of length 0 the walk gives that segment's start.
    engine::Vec2 getPercentagePosition(float fraction) const;

    // Adds to parent, at z order z, a drawing node with each segment in opaque green (radius 2);
    // with no point, or no parent, nothing is added.
    void draw(engine::Node* parent, int z) const;

    const std::vector<engine::Vec2>& getPoints() const { return points_; }
    float getLength() const { return length_; }

private:
    std::vector<engine::Vec2> points_;
    float length_ = 0;
};
