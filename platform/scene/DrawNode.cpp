/*
 * Records shapes as primitives and turns them into solid fills whenever draw() runs. Lines are
 * recorded as segments, rectangles and outlines as polygons. draw() builds a quad for a segment or
 * a border edge and a many-sided polygon for a dot, and tints at that moment, so a changed node
 * colour needs no new recording. Shapes pile up until clear() is called.
 */
#include "scene/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "scene/DrawList.h"

namespace engine {

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    node->init();
    node->autorelease();
    return node;
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    primitives_.push_back({Primitive::Kind::SEGMENT, {from, to}, radius, color, color, false});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) { drawSegment(from, to, 0.5f, color); }

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!vertices || count < 1) {
        ENGINE_LOGE("DrawNode::drawPolygon: no vertices");
        return;
    }
    // The corners are copied, so the caller's array need not outlive the call. borderWidth reaches
    // out to each side of an edge: 2 gives a band 4 across.
    primitives_.push_back({Primitive::Kind::POLYGON, std::vector<Vec2>(vertices, vertices + count), borderWidth,
                           fillColor, borderColor, true});
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    drawPolygon(vertices.data(), static_cast<int>(vertices.size()), fillColor, borderWidth, borderColor);
}

void DrawNode::drawPoly(const Vec2* vertices, int count, bool closed, const Color4F& color) {
    if (!vertices || count < 1) {
        ENGINE_LOGE("DrawNode::drawPoly: no vertices");
        return;
    }
    // The transparent fill makes draw() skip the interior, since addFill refuses alpha 0; the half
    // width 0.5 gives an outline one unit across.
    primitives_.push_back({Primitive::Kind::POLYGON, std::vector<Vec2>(vertices, vertices + count), 0.5f,
                           Color4F(0, 0, 0, 0), color, closed});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPoly(corners, 4, true, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPolygon(corners, 4, color, 0, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    primitives_.push_back({Primitive::Kind::DOT, {position}, radius, color, color, false});
}

void DrawNode::clear() { primitives_.clear(); }

namespace {

Color4B toColor4B(const Color4F& c) {
    // Clamping keeps values outside 0 to 1 from wrapping in the byte: 1.5 becomes 255. Rounding
    // takes 0.5, which is 127.5, to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return Color4B(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// A segment of the given half width as a quad around it; nothing for a segment of no length.
std::vector<Vec2> segmentQuad(const Vec2& from, const Vec2& to, float radius) {
    float dx = to.x - from.x, dy = to.y - from.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // Prevents a division by zero below; addFill drops the empty list.
    if (length <= 0 || radius <= 0) return {};
    // The direction turned a quarter and scaled to the radius. From (0, 0) to (100, 0) with radius
    // 1.5 it is (0, 1.5), so the corners lie at y 1.5 and -1.5.
    float nx = -dy / length * radius, ny = dx / length * radius;
    return {Vec2(from.x + nx, from.y + ny), Vec2(from.x - nx, from.y - ny), Vec2(to.x - nx, to.y - ny),
            Vec2(to.x + nx, to.y + ny)};
}

std::vector<Vec2> circle(const Vec2& centre, float radius) {
    constexpr int kSides = 24;
    std::vector<Vec2> points;
    for (int i = 0; i < kSides; ++i) {
        // Steps of 15 degrees; the corners lie on the circle, so the sides run slightly inside it.
        double angle = 2 * 3.14159265358979 * i / kSides;
        points.emplace_back(centre.x + radius * static_cast<float>(std::cos(angle)),
                            centre.y + radius * static_cast<float>(std::sin(angle)));
    }
    return points;
}

}  // namespace

void DrawNode::draw(DrawList& list, const AffineTransform& transform) {
    auto colour = [&](const Color4F& c) { return DrawList::tint(*this, toColor4B(c)); };
    for (const Primitive& p : primitives_) {
        switch (p.kind) {
            case Primitive::Kind::SEGMENT:
                list.addFill(*this, transform, segmentQuad(p.points[0], p.points[1], p.width), colour(p.fill));
                break;
            case Primitive::Kind::DOT:
                list.addFill(*this, transform, circle(p.points[0], p.width), colour(p.fill));
                break;
            case Primitive::Kind::POLYGON: {
                // The fill goes first so that the border is drawn over it. With fewer than three
                // points addFill skips it and only the edges remain.
                list.addFill(*this, transform, p.points, colour(p.fill));
                // Recording refuses empty polygons, so size() - 1 cannot wrap. Four corners give 4
                // edges when closed, the last from corner 3 back to 0, and 3 when open.
                size_t edges = p.closed ? p.points.size() : p.points.size() - 1;
                for (size_t i = 0; p.width > 0 && i < edges; ++i) {
                    list.addFill(*this, transform,
                                 segmentQuad(p.points[i], p.points[(i + 1) % p.points.size()], p.width),
                                 colour(p.border));
                }
                break;
            }
        }
    }
}

Rect DrawNode::getShapeBounds() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Primitive& p : primitives_) {
        // Growth applies on both axes, so the box can be larger than the drawn quad: a segment
        // from (0, 0) to (100, 0) with radius 1.5 spans x -1.5 to 101.5.
        float grow = p.kind == Primitive::Kind::POLYGON ? p.width : std::max(0.f, p.width);
        for (const Vec2& v : p.points) {
            // Starting from the first point keeps the node's origin out of the box: a lone dot at
            // (10, 10) with radius 3 gives (7, 7), 6 by 6.
            if (!any) {
                minX = maxX = v.x;
                minY = maxY = v.y;
                any = true;
            }
            minX = std::min(minX, v.x - grow);
            maxX = std::max(maxX, v.x + grow);
            minY = std::min(minY, v.y - grow);
            maxY = std::max(maxY, v.y + grow);
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect::ZERO;
}

std::string DrawNode::describe() const {
    return Node::describe() + " primitives=" + std::to_string(primitives_.size());
}

}  // namespace engine
