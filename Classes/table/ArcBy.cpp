/*
 * Moves the node by polar coordinates: startWithTarget records its angle and distance from the
 * centre, and update computes each position afresh from those and the elapsed fraction, so
 * rounding errors do not build up from frame to frame.
 */
#include "ArcBy.h"

#include <cmath>

#include "scene/Node.h"

ArcBy* ArcBy::create(float duration, const engine::Vec2& centre, float angle) {
    auto* arc = new ArcBy();
    arc->initWithDuration(duration, centre, angle);
    return engine::autoreleased(arc);
}

bool ArcBy::initWithDuration(float duration, const engine::Vec2& c, float a) {
    ActionInterval::initWithDuration(duration);
    centre = c;
    angle = a;
    return true;
}

ArcBy* ArcBy::clone() const { return create(getDuration(), centre, angle); }

ArcBy* ArcBy::reverse() const { return create(getDuration(), centre, -angle); }

void ArcBy::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    const engine::Vec2 d = target->getPosition() - centre;
    startAngle = static_cast<float>(std::atan2(d.y, d.x));
    radius = std::sqrt(d.x * d.x + d.y * d.y);
}

void ArcBy::update(float t) {
    if (!getTarget()) return;
    const float turned = angle * t;
    // The sum is in radians: angle -100 at t 0.5 gives turned -50, which adds about -0.873 to
    // startAngle.
    const float theta = static_cast<float>(startAngle + turned * M_PI / 180);
    getTarget()->setPosition(centre.x + std::cos(theta) * radius, centre.y + std::sin(theta) * radius);
}
