/*
 * Stores a path's points and keeps length_ equal to the sum of its segments, so that a fraction
 * can be turned into a position by walking them.
 */
#include "Bight.h"

#include <cmath>

#include "base/Log.h"
#include "scene/DrawNode.h"

void Bight::addVec2(const engine::Vec2& point) {
    // Measured before the append, while back() is still the previous point.
    if (!points_.empty()) length_ += points_.back().distance(point);
    points_.push_back(point);
}

void Bight::clear() {
    points_.clear();
    length_ = 0;
}

engine::Vec2 Bight::getPercentagePosition(float fraction) const {
    if (points_.empty()) return engine::Vec2::ZERO;
    if (points_.size() == 1) return points_.front();
    float remaining = length_ * fraction;
    for (size_t i = 1; i < points_.size(); ++i) {
        const engine::Vec2& start = points_[i - 1];
        const engine::Vec2& end = points_[i];
        const float d = start.distance(end);
        // For (0,0), (10,0), (10,10) and 0.75, remaining is 15, then 5, which gives (10,5). NaN
        // compares false, so it is tested apart and the walk ends at the last point.
        if (d < remaining || std::isnan(d) || std::isnan(remaining)) {
            remaining -= d;
            continue;
        }
        if (d == 0) return start;  // 0 / 0 has no meaning; the segment's start does
        return start + (end - start) * (remaining / d);
    }
    return points_.back();
}

void Bight::draw(engine::Node* parent, int z) const {
    if (points_.empty()) return;
    if (!parent) {
        ENGINE_LOGE("Bight::draw: no parent node to draw the path into");
        return;
    }
    engine::DrawNode* node = engine::DrawNode::create();
    const engine::Color4F green(0, 1, 0, 1);
    for (size_t i = 1; i < points_.size(); ++i) node->drawSegment(points_[i - 1], points_[i], 2, green);
    parent->addChild(node, z);
}
