#pragma once
// What one frame draws: a flat list of drawing commands, built by the nodes themselves (each
// drawable node's draw() emits its own primitives) and read by a renderer that knows nothing of
// node classes. A command is a textured quad, a run of text, or a solid fill; clip scopes are
// pushed and popped around the commands they cut.
//
// Every command carries the clip scope it was emitted in, and the final sort by global Z order
// rebuilds the push and pop markers around the sorted commands, so reordering never moves a
// command out of its clip. Clip scopes are axis-aligned rectangles in world space, each already
// cut to its parent scope.
//
// Commands point into the scene graph (node, texture) and are valid until the graph changes.
// Main thread only.
//
//   DrawList list;
//   Director::getInstance()->drawScene(list);   // visit, then sort by global Z
//   if (list != lastFrame) renderer.draw(list); // an unchanged scene costs no drawing

#include <cstdint>
#include <string>
#include <vector>

#include "base/AffineTransform.h"
#include "base/Types.h"

namespace engine {

class Node;
class Texture2D;

struct DrawCommand {
    enum class Kind { QUAD, TEXT, FILL, CLIP_PUSH, CLIP_POP };

    Kind kind = Kind::QUAD;
    const Node* node = nullptr;  // the node that emitted it
    float globalZ = 0;
    int clip = 0;               // the clip scope it draws in (0: none); for markers the scope pushed or popped
    AffineTransform transform;  // the node's space to world space
    Color4B color;              // multiplies the texture or the text; the colour of a fill

    // QUAD: the texture region (pixels, origin at the picture's top-left) drawn into dest (node
    // space). rotated: the region holds the picture turned a quarter turn clockwise, so it spans
    // dest's height across and dest's width down. TEXT: dest is the line box.
    const Texture2D* texture = nullptr;
    uint64_t textureId = 0;
    Rect source;
    Rect dest;
    bool rotated = false;
    bool flipX = false;
    bool flipY = false;

    // TEXT: one line in the layer's font at fontSize.
    std::string text;
    float fontSize = 0;

    // FILL: a convex polygon in node space, one colour per point or `color` for all.
    std::vector<Vec2> points;
    std::vector<Color4B> colors;

    bool operator==(const DrawCommand& o) const;
    bool operator!=(const DrawCommand& o) const { return !(*this == o); }
};

class DrawList {
public:
    struct ClipScope {
        Rect world;  // already cut to the parent scope
        int parent;  // 0 for a scope at the top
    };

    // A new command of the kind for the node, in the current clip scope, with the node's displayed
    // colour and opacity as its colour. The reference is valid until the next add.
    DrawCommand& add(DrawCommand::Kind kind, const Node& node, const AffineTransform& transform);
    // nullptr, adding nothing, when the quad would show nothing (no texture, an empty rectangle,
    // transparent).
    DrawCommand* addQuad(const Node& node, const AffineTransform& transform, const Texture2D* texture,
                         const Rect& source, bool rotated, const Rect& dest, const Color4B& color);
    // A part of a picture: shown is the picture's rectangle in the texture with its size as shown,
    // part a rectangle of the shown picture (pixels, origin at its top-left corner).
    DrawCommand* addPicturePart(const Node& node, const AffineTransform& transform, const Texture2D* texture,
                                const Rect& shown, bool rotated, const Rect& part, const Rect& dest,
                                const Color4B& color);
    // Where a part of a shown picture lies in its texture.
    static Rect storedPart(const Rect& shown, bool rotated, const Rect& part);
    void addText(const Node& node, const AffineTransform& transform, const std::string& text, float fontSize,
                 const Rect& lineBox, const Color4B& color);
    // nullptr for fewer than three points, an empty rectangle or a transparent colour.
    DrawCommand* addFill(const Node& node, const AffineTransform& transform, std::vector<Vec2> points,
                         const Color4B& color);
    DrawCommand* addFillRect(const Node& node, const AffineTransform& transform, const Rect& rect,
                             const Color4B& color);

    // Cuts what follows, until the matching pop, to the rectangle (in the node's space; its
    // axis-aligned box in world space).
    void pushClip(const Node& node, const AffineTransform& transform, const Rect& rect);
    void popClip();

    // Stable sort by the nodes' global Z order, the last step of building a frame; the clip markers
    // are rebuilt around the sorted commands.
    void sortByGlobalZOrder();

    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Scope i (1-based as in DrawCommand::clip); scopes()[0] is the unclipped view.
    const std::vector<ClipScope>& scopes() const { return scopes_; }
    // Position of the node's first command, or -1 when it draws nothing.
    long indexOf(const Node* node) const;
    // The drawing commands (not the clip markers) of a node, in order.
    std::vector<const DrawCommand*> commandsOf(const Node* node) const;
    void clear();

    // Same commands and scopes: drawing one would give the same picture as the other.
    bool operator==(const DrawList& o) const;
    bool operator!=(const DrawList& o) const { return !(*this == o); }

    // The node's displayed colour and opacity multiplied into base.
    static Color4B tint(const Node& node, const Color4B& base = Color4B::WHITE);

private:
    std::vector<DrawCommand> commands_;
    std::vector<ClipScope> scopes_{{Rect(), 0}};
    std::vector<int> open_;  // the scopes pushed and not yet popped
};

}  // namespace engine
