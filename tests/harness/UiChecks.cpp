/*
 * Finds faults in a screen by using and drawing it: walkFocus presses arrow keys to discover where
 * the focus can go, and checkLayout looks through one frame's draw list for covered items and for
 * text outside its panel. Both judge what is seen from the draw commands, through shared helpers
 * for boxes, opacity and visibility, and name nodes with nodePath. Findings are plain strings led
 * by the screen's name; expectNoFindings turns them into test failures. The walk moves the real
 * focus of the live handler, so the screen must be running and the frame callback must step it.
 */
#include "UiChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "FocusArrowsButton.h"
#include "FocusButton.h"
#include "TelecontrolBoardEventManage.h"
#include "input/EventDispatcher.h"
#include "renderer/Texture2D.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace engine {
namespace testing {

namespace {

// The root counts as below itself. A null node or a null root gives false.
bool isBelow(const Node* node, const Node* root) {
    for (const Node* n = node; n; n = n->getParent())
        if (n == root) return true;
    return false;
}

// Looks at the visible flags up to the topmost ancestor; opacity and position play no part, so a
// node that passes may still draw nothing.
bool fullyVisible(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A command's box in world space.
Rect worldBox(const DrawCommand& command) { return command.transform.apply(command.dest); }

// A rectangle of no size still counts as a point here, which commandBox relies on to grow a box
// corner by corner.
Rect unite(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.getMinX(), b.getMinX());
    const float y0 = std::min(a.getMinY(), b.getMinY());
    return Rect(x0, y0, std::max(a.getMaxX(), b.getMaxX()) - x0, std::max(a.getMaxY(), b.getMaxY()) - y0);
}

// A quad's or a fill's box in world space.
Rect commandBox(const DrawCommand& command) {
    // A fill's extent comes from its points, not from dest. Each point is transformed before the
    // box grows, so a rotated fill gets the upright box around its turned corners.
    if (command.kind != DrawCommand::Kind::FILL || command.points.empty()) return worldBox(command);
    const Vec2 first = command.transform.apply(command.points.front());
    // Starting at the first point rather than at an empty Rect keeps the world origin out of the
    // box.
    Rect box(first, Size());
    for (const Vec2& p : command.points) box = unite(box, Rect(command.transform.apply(p), Size()));
    return box;
}

// Boxes that merely touch give an empty Rect, which callers recognise by its zero size.
Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 <= x0 || y1 <= y0) return Rect();
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// A pixel at least this opaque (pictures' alpha times the node's) hides what lies beneath it.
constexpr int kHidingAlpha = 192;

// Whether the command draws a hiding pixel at the world point (inside its clip scope).
bool opaqueAt(const DrawList& list, const DrawCommand& command, const Vec2& world) {
    // The picture's alpha can only lower this value, so a command below the limit cannot hide
    // anything whatever its texture holds.
    if (command.color.a < kHidingAlpha) return false;
    if (command.clip > 0 && !list.scopes()[static_cast<size_t>(command.clip)].world.containsPoint(world)) return false;
    if (command.kind == DrawCommand::Kind::FILL) {
        // Fills are convex: inside when on the same side of every edge.
        const Vec2 p = command.transform.invert().apply(world);
        const std::vector<Vec2>& pts = command.points;
        // The first edge with a non-zero cross product sets the side, so points may run clockwise
        // or anticlockwise. A point exactly on an edge's line gives 0 and is not ruled out by that
        // edge.
        int sign = 0;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Vec2& a = pts[i];
            const Vec2& b = pts[(i + 1) % pts.size()];
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
            if (s == 0) continue;
            if (sign == 0) sign = s;
            if (s != sign) return false;
        }
        // With colours per corner, one corner below the limit makes the whole fill count as not
        // hiding, wherever the point lies.
        return !command.colors.empty() ? std::all_of(command.colors.begin(), command.colors.end(),
                                                     [](const Color4B& c) { return c.a >= kHidingAlpha; })
                                       : true;
    }
    // Text and the clip commands end here: glyphs do not count as cover.
    if (command.kind != DrawCommand::Kind::QUAD) return false;
    const Vec2 p = command.transform.invert().apply(world);
    const Rect& d = command.dest;
    if (!d.containsPoint(p) || d.size.width <= 0 || d.size.height <= 0) return false;
    const Texture2D* texture = command.texture;
    // Without pixels to read, or with a rotated source, the whole quad is taken as opaque.
    if (!texture || command.rotated || texture->getPixels().empty()) return true;
    float u = (p.x - d.getMinX()) / d.size.width;
    float v = 1 - (p.y - d.getMinY()) / d.size.height;  // the picture's rows run top down
    if (command.flipX) u = 1 - u;
    if (command.flipY) v = 1 - v;
    // A point on the far edge gives u = 1, one column past the source; the clamp keeps the index
    // inside the texture.
    const int x = std::clamp(static_cast<int>(command.source.getMinX() + u * command.source.size.width), 0,
                             texture->getPixelsWide() - 1);
    const int y = std::clamp(static_cast<int>(command.source.getMinY() + v * command.source.size.height), 0,
                             texture->getPixelsHigh() - 1);
    const int alpha = texture->getPixels()[(static_cast<size_t>(y) * texture->getPixelsWide() + x) * 4 + 3];
    // Both sides are scaled by 255 to stay in whole numbers: 255 * 192 = 48960 just hides, while
    // picture alpha 200 under node alpha 240 gives 48000 and does not.
    return alpha * command.color.a >= kHidingAlpha * 255;
}

// The share of a grid of points over the box that the command hides.
float coveredShare(const DrawList& list, const DrawCommand& cover, const Rect& box) {
    // Samples the centres of 24 cells, more across than down since text and buttons are mostly
    // wide. With 12 hidden points the share is 0.5, which checkLayout already counts as covered.
    constexpr int kColumns = 8;
    constexpr int kRows = 3;
    int hidden = 0;
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            const Vec2 p(box.getMinX() + box.size.width * (i + 0.5f) / kColumns,
                         box.getMinY() + box.size.height * (j + 0.5f) / kRows);
            hidden += opaqueAt(list, cover, p);
        }
    return static_cast<float>(hidden) / (kColumns * kRows);
}

// Text made of spaces shows nothing. A fill with corner colours is judged by those, and one corner
// that is not fully transparent is enough.
bool showsSomething(const DrawCommand& command) {
    if (command.kind == DrawCommand::Kind::CLIP_PUSH || command.kind == DrawCommand::Kind::CLIP_POP) return false;
    if (command.kind == DrawCommand::Kind::TEXT)
        return command.color.a > 0 && command.text.find_first_not_of(' ') != std::string::npos;
    if (command.kind == DrawCommand::Kind::FILL && !command.colors.empty())
        return std::any_of(command.colors.begin(), command.colors.end(), [](const Color4B& c) { return c.a > 0; });
    return command.color.a > 0;
}

// Null for a handler without arrows, and walkFocus then leaves out its marker checks.
const Node* arrowOf(const FocusButton* handler) {
    auto* arrows = dynamic_cast<const FocusArrowsButton*>(handler);
    return arrows ? arrows->getArrow() : nullptr;
}

// Whether the node (or its subtree, leaving the marker out) shows anything, or stands on a
// picture of its parent that shows where it is.
bool showsOrStandsOnPicture(const DrawList& list, const Node* node, const Node* marker) {
    // Only the centre of this box is used, to ask whether the parent's own picture lies under the
    // node. This lets a focus node that draws nothing itself pass when the parent's art shows the
    // place.
    const Rect place = node->getParent() ? Rect(node->convertToWorldSpace(Vec2()), node->getContentSize()) : Rect();
    const Vec2 centre(place.getMidX(), place.getMidY());
    for (const DrawCommand& command : list.commands()) {
        if (!showsSomething(command) || (marker && isBelow(command.node, marker))) continue;
        if (isBelow(command.node, node)) return true;
        if (command.node == node->getParent() && commandBox(command).containsPoint(centre)) return true;
    }
    return false;
}

// Each visible node adds 1 through the bool; walkFocus uses the count to recognise a dialog with a
// single choice.
size_t visibleListed(const FocusButton* handler) {
    size_t n = 0;
    for (const Node* node : handler->getFocusList()) n += fullyVisible(node);
    return n;
}

// Press and release are dispatched at once with no frame between them, so a path of several arrows
// can be replayed before a single frame is stepped.
void pressArrow(KeyCode code) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKeyboardEvent(code, true);
    dispatcher->dispatchKeyboardEvent(code, false);
}

}  // namespace

// Builds the path from the node upwards, leaving the root out; the root itself gives an empty
// path. An unnamed node is called by its place among its siblings, so an unnamed third child that
// is a button becomes "button#2". Known findings are matched as whole strings, so a change to this
// form, or to the order of unnamed siblings, makes their entries stop matching.
std::string nodePath(const Node* node, const Node* root) {
    std::string path;
    for (const Node* n = node; n && n != root; n = n->getParent()) {
        std::string part = n->getName();
        if (part.empty()) {
            const Node* parent = n->getParent();
            size_t index = 0;
            if (parent)
                for (; index < parent->getChildren().size(); ++index)
                    if (parent->getChildren().at(index) == n) break;
            part = dynamic_cast<const Button*>(n) ? "button#" : "node#";
            part += std::to_string(index);
        }
        path = path.empty() ? part : part + "/" + path;
        if (!n->getParent()) break;
    }
    return path;
}

void append(std::vector<std::string>& into, const std::vector<std::string>& more) {
    into.insert(into.end(), more.begin(), more.end());
}

FocusWalkResult walkFocus(const std::string& screen, const std::function<void()>& frame) {
    auto* handler = dynamic_cast<FocusButton*>(TelecontrolBoardEventManage::getInstance()->getActivity());
    // A missing handler is returned as a finding with no stops, so the caller's usual check of the
    // findings reports it.
    if (!handler) return {{}, {screen + ": no active button handler"}};
    return walkFocus(screen, handler, frame);
}

// Searches breadth first from the opening focus, with nodes as stops and the four arrows as steps,
// and checks each stop as it is taken from the queue. Afterwards it looks for pressable buttons
// that the search did not meet. Null buttonsOf means the handler's bound node, and atStop may be
// empty.
FocusWalkResult walkFocus(const std::string& screen, FocusButton* handler, const std::function<void()>& frame,
                          const Node* buttonsOf, const std::function<void(Node* stop)>& atStop) {
    FocusWalkResult result;
    auto report = [&](const std::string& what) { result.findings.push_back(screen + ": " + what); };
    const Node* root = handler->getBindNode();
    const Node* marker = arrowOf(handler);
    // A screen may open without a focus; one arrow gives it the chance to choose its first stop,
    // which then becomes the start of all paths.
    if (!handler->getFocus()) {
        pressArrow(KeyCode::KEY_DOWN_ARROW);
        frame();
    }
    Node* start = handler->getFocus();
    if (!start) {
        report("no focus after an arrow");
        return result;
    }
    // A stop is reached again by its keys from the opening focus, so that screens which steer the
    // focus by where it came from see the same history as a player does.
    using Path = std::vector<KeyCode>;
    auto reach = [&](const Path& path) {
        // Going back to the start first makes each replay independent of where the last one ended.
        // An empty path just restores the opening focus.
        handler->setFocus(start);
        for (KeyCode code : path) pressArrow(code);
        frame();
        return handler->getFocus();
    };
    const KeyCode arrows[] = {KeyCode::KEY_UP_ARROW, KeyCode::KEY_DOWN_ARROW, KeyCode::KEY_LEFT_ARROW,
                              KeyCode::KEY_RIGHT_ARROW};
    // A node enters this set when it is queued, not when it is visited, so it is queued once and
    // keeps the first path found, which is one with the fewest arrows.
    std::set<Node*> seen{start};
    std::deque<std::pair<Node*, Path>> queue{{start, {}}};
    while (!queue.empty()) {
        const auto [stop, path] = queue.front();
        queue.pop_front();
        result.stops.push_back(stop);
        // The stop stays in result.stops, but its checks and its arrows are left out, since the
        // focus is now somewhere else.
        if (reach(path) != stop) continue;  // a stop another screen state passes on at once
        const std::string name = nodePath(stop, root);
        if (!fullyVisible(stop)) report("stop on hidden node " + name);
        DrawList list;
        Director::getInstance()->drawScene(list);
        // Hidden nodes were reported just above; asking again for visibility keeps them from being
        // reported twice.
        if (fullyVisible(stop) && !showsOrStandsOnPicture(list, stop, marker))
            report("stop on transparent node " + name);
        if (marker) {
            bool drawn = false;
            for (const DrawCommand* command : list.commandsOf(marker)) drawn = drawn || showsSomething(*command);
            // The marker has to be a direct child of the stop and also draw something; being
            // attached but fully transparent is not enough.
            if (marker->getParent() != stop || !drawn) report("no marker at stop " + name);
        }
        // Called while the focus stands on the stop, before the arrow probes below move it away.
        if (atStop) atStop(stop);
        bool leaves = false;
        for (KeyCode code : arrows) {
            // Every probe replays the whole path, because the one before has moved the focus: for
            // a stop reached by DOWN, trying RIGHT sends DOWN, RIGHT from the start.
            Path next = path;
            next.push_back(code);
            Node* to = reach(next);
            // Losing the focus or staying put does not count as leaving.
            if (!to || to == stop) continue;
            leaves = true;
            if (seen.insert(to).second) queue.push_back({to, next});
        }
        // A dialog of one button is left by OK on it; anywhere else a stop no arrow leaves needs BACK.
        Widget* back = handler->getBoundWidget(FocusButton::kReturnSlot);
        auto* widget = dynamic_cast<Widget*>(stop);
        const bool onlyButton = widget && widget->isPressable() && visibleListed(handler) == 1;
        // Three things clear a stop: an arrow that moves the focus elsewhere, a pressable widget
        // in the return slot, or being the one visible entry of the focus list and pressable.
        if (!leaves && !(back && back->isPressable()) && !onlyButton) report("trap at " + name);
    }
    // The last probe may have left the focus anywhere; this puts the opening focus back before the
    // buttons are looked at and the caller goes on.
    reach({});

    // Every button a player sees and can press is one the focus can stand on.
    std::function<void(const Node*)> visit = [&](const Node* node) {
        if (node == marker) return;
        auto* button = dynamic_cast<const Button*>(node);
        // Compared with the nodes met by arrows, not with the handler's focus list, so a button
        // that is listed but that no arrow leads to is reported.
        if (button && button->isPressable() && fullyVisible(button) && button->getDisplayedOpacity() > 0 &&
            !seen.count(const_cast<Button*>(button)))
            report("unreached button " + nodePath(button, root));
        for (const Node* child : node->getChildren()) visit(child);
    };
    visit(buttonsOf ? buttonsOf : root);
    return result;
}

// Takes a single picture of the screen and relies on the order of the commands: a later one is
// drawn on top. The whole scene is drawn even when a root is given, so covers from outside the
// root are found, while just the items below it are checked.
std::vector<std::string> checkLayout(const std::string& screen, const Node* root) {
    std::vector<std::string> findings;
    DrawList list;
    Director::getInstance()->drawScene(list);
    const Node* scope = root ? root : Director::getInstance()->getRunningScene();
    const std::vector<DrawCommand>& commands = list.commands();
    // A node can draw the same text in several commands; the set lets each wording through once
    // and the vector keeps the order found.
    std::set<std::string> said;
    auto report = [&](const std::string& what) {
        if (said.insert(what).second) findings.push_back(screen + ": " + what);
    };
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& item = commands[i];
        if (!showsSomething(item) || !isBelow(item.node, scope)) continue;
        const bool text = item.kind == DrawCommand::Kind::TEXT;
        // Only a quad drawn by the Button node itself counts; a title drawn by a child node is
        // handled as text.
        const bool button = item.kind == DrawCommand::Kind::QUAD && dynamic_cast<const Button*>(item.node);
        if (!text && !button) continue;
        Rect box = worldBox(item);
        // Judges just the part its clip scope lets through. An item scrolled wholly out of a list
        // gets an empty box and is skipped.
        if (item.clip > 0) box = intersection(box, list.scopes()[static_cast<size_t>(item.clip)].world);
        if (box.size.width <= 0 || box.size.height <= 0) continue;
        const std::string name = nodePath(item.node, scope);
        for (size_t j = i + 1; j < commands.size(); ++j) {
            const DrawCommand& cover = commands[j];
            if (cover.kind != DrawCommand::Kind::QUAD && cover.kind != DrawCommand::Kind::FILL) continue;
            // What an item's own children draw over it is part of its look, not a cover. The box
            // test also spares the 24 samples for commands elsewhere on the screen.
            if (isBelow(cover.node, item.node) || !commandBox(cover).intersectsRect(box)) continue;
            // Each cover is measured alone: two pictures hiding 40 % each are not added up, and
            // neither is reported.
            if (coveredShare(list, cover, box) < 0.5f) continue;
            const std::string by = nodePath(cover.node, scope);
            if (text)
                report("text " + quoted(item.text) + " of node " + name + " covered by picture " + by + " drawn later");
            else
                report("button " + name + " covered by picture " + by + " drawn later");
            break;
        }
        if (!text) continue;
        // The panel: the nearest node at or above the text's that draws a picture.
        for (const Node* panel = item.node; panel && panel != scope->getParent(); panel = panel->getParent()) {
            bool found = false;
            Rect area;
            for (const DrawCommand* command : list.commandsOf(panel)) {
                if (command->kind != DrawCommand::Kind::QUAD && command->kind != DrawCommand::Kind::FILL) continue;
                if (!showsSomething(*command)) continue;
                const Rect b = commandBox(*command);
                // A panel may be drawn in several pieces, so the text is held against the box
                // around them all. The first piece replaces the empty area instead of joining it,
                // which would pull in the origin.
                area = found ? unite(area, b) : b;
                found = true;
            }
            if (!found) continue;
            constexpr float kSlack = 2;  // rounding of glyph boxes
            // With a right edge at 500, text ending at 502 passes and text ending at 503 is
            // reported.
            if (box.getMinX() < area.getMinX() - kSlack || box.getMaxX() > area.getMaxX() + kSlack ||
                box.getMinY() < area.getMinY() - kSlack || box.getMaxY() > area.getMaxY() + kSlack)
                report("text run " + quoted(item.text) + " of node " + name + " leaves panel " +
                       (panel == scope ? std::string("<screen>") : nodePath(panel, scope)));
            // The nearest panel decides; larger pictures further up are not asked, even when the
            // text fits inside them.
            break;
        }
    }
    return findings;
}

void expectNoFindings(const std::string& screen, const std::vector<std::string>& found) {
    // These failures are not fatal, so one run lists all the findings of a screen.
    for (const std::string& f : found) ADD_FAILURE() << "finding on " << screen << ": " << f;
}

}  // namespace testing
}  // namespace engine
