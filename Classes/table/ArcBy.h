#pragma once
// A timed action that moves a node along a circle around a centre (in the node's parent space)
// through an angle in degrees, counter-clockwise for positive angles (y upward). The radius and
// the starting angle are the node's when the action starts; it ends exactly on the arc's end.
// Main thread only.
//
//   card->runAction(ArcBy::create(0.9f, Vec2::ZERO, -100));   // a quarter and more, clockwise

#include "actions/Action.h"
#include "base/Types.h"

class ArcBy : public engine::ActionInterval {
public:
    static ArcBy* create(float duration, const engine::Vec2& centre, float angle);
    bool initWithDuration(float duration, const engine::Vec2& centre, float angle);

    ArcBy* clone() const override;
    // The same arc back: the negated angle.
    ArcBy* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Vec2 centre;
    float angle = 0;       // degrees
    float startAngle = 0;  // radians
    float radius = 0;
};
