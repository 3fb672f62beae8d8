#include "scene/DrawNode.h"

#include "base/Log.h"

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

std::string DrawNode::describe() const {
    return Node::describe() + " primitives=" + std::to_string(primitives_.size());
}

}  // namespace engine
