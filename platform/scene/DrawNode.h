#pragma once
// A node that draws simple shapes (segments, polygons with fill and border, dots) in its own
// space. The shapes are kept as a list of primitives for the renderer and for tests; clear()
// empties it. The content size is not changed by drawing. Main thread only.
//
//   auto* line = DrawNode::create();
//   line->drawSegment(Vec2(0, 0), Vec2(100, 0), 1.5f, Color4F(1, 1, 1, 1));

#include <vector>

#include "scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    struct Primitive {
        enum class Kind { SEGMENT, POLYGON, DOT };
        Kind kind;
        std::vector<Vec2> points;  // a segment's two ends, a polygon's corners, a dot's centre
        float width;               // a segment's radius, a polygon's border width, a dot's radius
        Color4F fill;              // a polygon's fill (also a segment's or dot's colour)
        Color4F border;
        bool closed;  // polygons: the outline returns to the first corner
    };

    static DrawNode* create();

    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A one-point-wide segment.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    // An outline without fill.
    void drawPoly(const Vec2* vertices, int count, bool closed, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void clear();

    const std::vector<Primitive>& getPrimitives() const { return primitives_; }
    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;
    // The box around every primitive, in the node's space (zero when there are none).
    Rect getShapeBounds() const;

protected:
    DrawNode() = default;
    const char* typeName() const override { return "DrawNode"; }

private:
    std::vector<Primitive> primitives_;
};

}  // namespace engine
