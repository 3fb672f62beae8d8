/*
 * Collects drawing commands in one flat vector, stamping each with the clip scope that is open
 * when it is added. Quads, text and fills that would show nothing are turned away before a command
 * exists. Scopes sit in their own vector and stay there until clear(), so a command can still find
 * its chain of parents after the scope is popped. The sort relies on this: it throws the markers
 * away, orders the rest and writes new markers from the parent links.
 */
#include "scene/DrawList.h"

#include <algorithm>

#include "renderer/Texture2D.h"
#include "scene/Node.h"

namespace engine {
namespace {

bool sameTransform(const AffineTransform& x, const AffineTransform& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

bool isMarker(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::CLIP_PUSH || c.kind == DrawCommand::Kind::CLIP_POP;
}

// Adding 127 rounds to the nearest step, and 255 leaves the other factor unchanged: 255 and 128
// give 32767 / 255 = 128.
uint8_t multiply(uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); }

}  // namespace

bool DrawCommand::operator==(const DrawCommand& o) const {
    return kind == o.kind && node == o.node && globalZ == o.globalZ && clip == o.clip &&
           sameTransform(transform, o.transform) && color == o.color && texture == o.texture &&
           textureId == o.textureId && source == o.source && dest == o.dest && rotated == o.rotated &&
           flipX == o.flipX && flipY == o.flipY && fontSize == o.fontSize && text == o.text && points == o.points &&
           colors == o.colors;
}

Color4B DrawList::tint(const Node& node, const Color4B& base) {
    const Color3B& c = node.getDisplayedColor();
    return Color4B(multiply(base.r, c.r), multiply(base.g, c.g), multiply(base.b, c.b),
                   multiply(base.a, node.getDisplayedOpacity()));
}

DrawCommand& DrawList::add(DrawCommand::Kind kind, const Node& node, const AffineTransform& transform) {
    commands_.emplace_back();
    DrawCommand& c = commands_.back();
    c.kind = kind;
    c.node = &node;
    c.globalZ = node.getGlobalZOrder();
    c.clip = open_.empty() ? 0 : open_.back();
    c.transform = transform;
    // Only a default: the quad, text and fill methods overwrite it with the colour they are given,
    // so their callers must apply tint() themselves if the node's colour is to count.
    c.color = tint(node);
    return c;
}

DrawCommand* DrawList::addQuad(const Node& node, const AffineTransform& transform, const Texture2D* texture,
                               const Rect& source, bool rotated, const Rect& dest, const Color4B& color) {
    if (!texture || source.size.width <= 0 || source.size.height <= 0 || dest.size.width <= 0 ||
        dest.size.height <= 0 || color.a == 0)
        return nullptr;
    DrawCommand& c = add(DrawCommand::Kind::QUAD, node, transform);
    c.texture = texture;
    c.textureId = texture->getId();
    c.source = source;
    c.rotated = rotated;
    c.dest = dest;
    c.color = color;
    return &c;
}

// Turned example: a picture shown as 40 by 20 at (100, 50) takes 20 across and 40 down in the
// texture. Its part at (5, 2), 10 by 6, has getMaxY() 8, so it starts at x = 100 + 20 - 8 = 112, y
// = 50 + 5 = 55 and is stored 6 by 10.
Rect DrawList::storedPart(const Rect& shown, bool rotated, const Rect& part) {
    if (!rotated)
        return Rect(shown.origin.x + part.origin.x, shown.origin.y + part.origin.y, part.size.width, part.size.height);
    // Turned a quarter clockwise: the shown picture's left column is the stored region's top row,
    // and its bottom row the stored region's left column.
    return Rect(shown.origin.x + shown.size.height - part.getMaxY(), shown.origin.y + part.origin.x, part.size.height,
                part.size.width);
}

DrawCommand* DrawList::addPicturePart(const Node& node, const AffineTransform& transform, const Texture2D* texture,
                                      const Rect& shown, bool rotated, const Rect& part, const Rect& dest,
                                      const Color4B& color) {
    return addQuad(node, transform, texture, storedPart(shown, rotated, part), rotated, dest, color);
}

void DrawList::addText(const Node& node, const AffineTransform& transform, const std::string& text, float fontSize,
                       const Rect& lineBox, const Color4B& color) {
    if (text.empty() || !(fontSize > 0) || color.a == 0) return;
    DrawCommand& c = add(DrawCommand::Kind::TEXT, node, transform);
    c.text = text;
    c.fontSize = fontSize;
    c.dest = lineBox;
    c.color = color;
}

DrawCommand* DrawList::addFill(const Node& node, const AffineTransform& transform, std::vector<Vec2> points,
                               const Color4B& color) {
    if (points.size() < 3 || color.a == 0) return nullptr;
    DrawCommand& c = add(DrawCommand::Kind::FILL, node, transform);
    c.points = std::move(points);
    c.color = color;
    return &c;
}

DrawCommand* DrawList::addFillRect(const Node& node, const AffineTransform& transform, const Rect& r,
                                   const Color4B& color) {
    if (r.size.width <= 0 || r.size.height <= 0) return nullptr;
    return addFill(node, transform,
                   {Vec2(r.getMinX(), r.getMinY()), Vec2(r.getMaxX(), r.getMinY()), Vec2(r.getMaxX(), r.getMaxY()),
                    Vec2(r.getMinX(), r.getMaxY())},
                   color);
}

void DrawList::pushClip(const Node& node, const AffineTransform& transform, const Rect& rect) {
    int parent = open_.empty() ? 0 : open_.back();
    Rect world = transform.apply(rect);
    // Scope 0 holds an empty rectangle but stands for no clipping, so cutting to it would hide
    // everything.
    if (parent != 0) {
        const Rect& outer = scopes_[static_cast<size_t>(parent)].world;
        float minX = std::max(world.getMinX(), outer.getMinX());
        float minY = std::max(world.getMinY(), outer.getMinY());
        float maxX = std::min(world.getMaxX(), outer.getMaxX());
        float maxY = std::min(world.getMaxY(), outer.getMaxY());
        // Without overlap the size stops at zero instead of going negative: x from 80 to 120
        // inside 0 to 50 has minX 80, maxX 50 and width 0.
        world = Rect(minX, minY, std::max(0.f, maxX - minX), std::max(0.f, maxY - minY));
    }
    scopes_.push_back({world, parent});
    int scope = static_cast<int>(scopes_.size() - 1);
    DrawCommand& c = add(DrawCommand::Kind::CLIP_PUSH, node, transform);
    // add() stamped the enclosing scope, but the marker has to name the one it opens.
    c.clip = scope;
    open_.push_back(scope);
}

void DrawList::popClip() {
    // A pop without a matching push is ignored. The scope itself stays in scopes_, since commands
    // already emitted refer to it by index.
    if (open_.empty()) return;
    int scope = open_.back();
    open_.pop_back();
    commands_.emplace_back();
    commands_.back().kind = DrawCommand::Kind::CLIP_POP;
    commands_.back().clip = scope;
}

void DrawList::sortByGlobalZOrder() {
    auto first = std::find_if(commands_.begin(), commands_.end(), [](const DrawCommand& c) { return !isMarker(c); });
    if (first == commands_.end()) return;
    const float z = first->globalZ;
    // With one Z for all drawing commands, the emitted order and its markers already hold.
    if (std::all_of(first, commands_.end(), [z](const DrawCommand& c) { return isMarker(c) || c.globalZ == z; }))
        return;
    std::vector<DrawCommand> drawing;
    drawing.reserve(commands_.size());
    for (DrawCommand& c : commands_)
        if (!isMarker(c)) drawing.push_back(std::move(c));
    std::stable_sort(drawing.begin(), drawing.end(),
                     [](const DrawCommand& x, const DrawCommand& y) { return x.globalZ < y.globalZ; });

    // Markers again: leave the open scopes that do not hold the next command, enter the ones it needs.
    commands_.clear();
    // Trace: A in scope 1 at Z 0, B in scope 2 (inside 1) at Z 1, C unclipped at Z 0. Sorted as A,
    // C, B, the list becomes push 1, A, pop 1, C, push 1, push 2, B, pop 2, pop 1. A scope can
    // thus be entered more than once, and one without drawing commands loses its markers.
    std::vector<int> open;
    auto pop = [&] {
        commands_.emplace_back();
        commands_.back().kind = DrawCommand::Kind::CLIP_POP;
        commands_.back().clip = open.back();
        open.pop_back();
    };
    for (DrawCommand& c : drawing) {
        std::vector<int> chain;  // c's scopes from the outermost in
        // pushClip appends, so a parent's index is smaller than its child's and this walk ends at
        // 0.
        for (int s = c.clip; s != 0; s = scopes_[static_cast<size_t>(s)].parent) chain.insert(chain.begin(), s);
        // Scopes shared from the outermost in stay open; everything deeper than the first
        // difference is closed.
        size_t common = 0;
        while (common < open.size() && common < chain.size() && open[common] == chain[common]) ++common;
        while (open.size() > common) pop();
        for (size_t i = common; i < chain.size(); ++i) {
            commands_.emplace_back();
            commands_.back().kind = DrawCommand::Kind::CLIP_PUSH;
            commands_.back().clip = chain[i];
            open.push_back(chain[i]);
        }
        commands_.push_back(std::move(c));
    }
    while (!open.empty()) pop();
}

// Markers are skipped because pushClip stores the node in its marker, yet they count in the
// position: a push followed by the node's quad gives 1.
long DrawList::indexOf(const Node* node) const {
    for (size_t i = 0; i < commands_.size(); ++i)
        if (commands_[i].node == node && !isMarker(commands_[i])) return static_cast<long>(i);
    return -1;
}

// The pointers aim into commands_, so adding, sorting or clearing makes them stale.
std::vector<const DrawCommand*> DrawList::commandsOf(const Node* node) const {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : commands_)
        if (c.node == node && !isMarker(c)) out.push_back(&c);
    return out;
}

void DrawList::clear() {
    commands_.clear();
    // Entry 0 stays, so the next scope pushed gets index 1 and 0 keeps meaning unclipped.
    scopes_.resize(1);
    open_.clear();
}

bool DrawList::operator==(const DrawList& o) const {
    // Commands name scopes only by number, so equal commands can still be cut differently;
    // rectangles and parents must match too.
    if (commands_ != o.commands_ || scopes_.size() != o.scopes_.size()) return false;
    for (size_t i = 0; i < scopes_.size(); ++i)
        if (!(scopes_[i].world == o.scopes_[i].world) || scopes_[i].parent != o.scopes_[i].parent) return false;
    return true;
}

}  // namespace engine
