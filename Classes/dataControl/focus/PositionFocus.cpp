/*
 * Moves the focus by comparing the world positions of the nodes in the focus list. An arrow press
 * reaches moveFocus, which picks a target in one of two ways. Without an area tree it takes the
 * closest node ahead. With one it looks first in the leaf region that holds the focus, then in one
 * neighbouring region after another until one offers a node. The search methods are const and only
 * return a candidate; moveFocus alone sets the focus, and when nothing is found the focus stays.
 */
#include "PositionFocus.h"

#include <vector>

#include "Area.h"
#include "AssertLog.h"
#include "scene/Node.h"

using engine::Node;
using engine::Vec2;

namespace {

const char* const kSource = "Classes/dataControl/KeyMonitor";

// Relies on the order of the Move enum: UP is 0 and DOWN is 1, LEFT and RIGHT follow. ruleOf and
// neighbourOf switch on the same numbers.
bool vertical(int move) { return move <= 1; }

// The areas from below `top` down to the leaf of `top` that holds the point (empty when `top` is a
// leaf; it stops early when the point lies in no leaf further down).
std::vector<Area*> chainTo(Area* top, const Vec2& point) {
    std::vector<Area*> chain;
    for (Area* a = top; !a->isLeaf();) {
        Area* next = nullptr;
        // One level per turn: the first child that finds a leaf for the point is followed. In a
        // tree with rows that hold columns, the result is the row and then the column.
        for (Area* child : a->getSonAreas())
            if (child->getSonAreaByPoint(point)) {
                next = child;
                break;
            }
        if (!next) break;
        chain.push_back(next);
        a = next;
    }
    return chain;
}

}  // namespace

PositionFocus::~PositionFocus() { setArea(nullptr); }

bool PositionFocus::push(Node* node) {
    if (!UnidimensionalFocus::push(node)) return false;
    // A new node starts with its anchor point, even when updatePosition has already switched the
    // earlier ones to their centres.
    nodePositions[node] = FocusPoint::ANCHOR;
    return true;
}

void PositionFocus::remove(Node* node) {
    UnidimensionalFocus::remove(node);
    // The point goes only when the list really no longer holds the node, so a listed node keeps
    // its focus point.
    if (!isExist(node)) nodePositions.erase(node);
}

void PositionFocus::clear() {
    UnidimensionalFocus::clear();
    nodePositions.clear();
}

void PositionFocus::setNodePosition(Node* node, const Vec2& point) { customPositions[node] = point; }

void PositionFocus::updatePosition() {
    for (auto& entry : nodePositions) entry.second = FocusPoint::CENTRE;
}

void PositionFocus::setArea(Area* root) {
    if (root == area) return;
    // The new root is retained before the old one is released, in case the old tree holds the last
    // other reference to it.
    if (root) root->retain();
    if (area) area->release();
    area = root;
}

bool PositionFocus::getNodePosition(const Node* node, Vec2* point) const {
    // The cast serves the lookup alone, as the map's key type is a non-const pointer; the node is
    // not changed.
    auto it = nodePositions.find(const_cast<Node*>(node));
    if (it == nodePositions.end()) return false;
    Vec2 local = node->getAnchorPointInPoints();
    if (it->second == FocusPoint::CENTRE) {
        const engine::Size& size = node->getContentSize();
        local += Vec2(size.width / 2, size.height / 2);
    }
    *point = node->convertToWorldSpace(local);
    return true;
}

bool PositionFocus::pointOf(const Node* node, Vec2* point) const { return getNodePosition(node, point); }

void PositionFocus::onUp(KEY_TYPE type) {
    // The focus moves on the press; the release of an arrow key does nothing here, so one
    // keystroke makes one step.
    if (type == KEY_PRESS) onUpMoveFocus();
}
void PositionFocus::onDown(KEY_TYPE type) {
    if (type == KEY_PRESS) onDownMoveFocus();
}
void PositionFocus::onLeft(KEY_TYPE type) {
    if (type == KEY_PRESS) onLeftMoveFocus();
}
void PositionFocus::onRight(KEY_TYPE type) {
    if (type == KEY_PRESS) onRightMoveFocus();
}

void PositionFocus::onUpMoveFocus() { moveFocus(Move::UP, "onUpMoveFocus"); }
void PositionFocus::onDownMoveFocus() { moveFocus(Move::DOWN, "onDownMoveFocus"); }
void PositionFocus::onLeftMoveFocus() { moveFocus(Move::LEFT, "onLeftMoveFocus"); }
void PositionFocus::onRightMoveFocus() { moveFocus(Move::RIGHT, "onRightMoveFocus"); }

namespace {

// Per move: which axis it runs along, and which way along it is forward.
struct MoveRule {
    int axis;          // Area::VERTICAL or Area::HORIZONTAL
    float sign;        // +1 when forward means a larger coordinate
    bool largerIndex;  // between regions of the move's axis, the larger index is nearer
};

MoveRule ruleOf(int move) {
    switch (move) {
        case 0: return {Area::VERTICAL, +1, true};      // up: y grows upward; rows are indexed top down
        case 1: return {Area::VERTICAL, -1, false};     // down
        case 2: return {Area::HORIZONTAL, -1, true};    // left
        default: return {Area::HORIZONTAL, +1, false};  // right
    }
}

float along(int move, const Vec2& p) { return vertical(move) ? p.y : p.x; }

// Strictly ahead of `from`; a NaN coordinate is never ahead.
bool ahead(int move, const Vec2& from, const Vec2& to) {
    // Moving left from x 300 to a node at x 200 gives -1 * (200 - 300) = 100, so that node is
    // ahead. A node at the same coordinate gives 0 and is not.
    return ruleOf(move).sign * (along(move, to) - along(move, from)) > 0;
}

Area* neighbourOf(int move, const Area* a) {
    switch (move) {
        case 0: return a->upMove();
        case 1: return a->downMove();
        case 2: return a->leftMove();
        default: return a->rightMove();
    }
}

}  // namespace

float PositionFocus::distance(Move move, Node* from, Node* to) const {
    // With custom points the screen has set one for each of its nodes; one it forgot counts as
    // the origin.
    const bool custom = customPositions.count(from) != 0;
    // Whether custom points count is decided by the node the move starts from, so both ends are
    // measured in the same kind of point. Custom points matter for this distance alone; the tests
    // for direction and region use the real positions.
    auto point = [&](Node* node) {
        if (custom) {
            auto it = customPositions.find(node);
            return it == customPositions.end() ? Vec2() : it->second;
        }
        Vec2 p;
        return pointOf(node, &p) ? p : Vec2();
    };
    const Vec2 f = point(from);
    const Vec2 c = point(to);
    float dx = f.x - c.x;
    float dy = f.y - c.y;
    // Dividing the part along the move favours nodes in line with the focus. For an upward move, a
    // node 90 straight above scores 30 * 30 = 900, while one 30 above and 40 aside scores 100 +
    // 1600 = 1700 and loses. The result stays squared, which is enough for comparing.
    if (vertical(static_cast<int>(move)))
        dy /= 3;
    else
        dx /= 3;
    return dx * dx + dy * dy;
}

Node* PositionFocus::bestWithoutTree(Move move, Node* focusedNode, const Vec2& from) const {
    Node* best = nullptr;
    float bestDistance = 0;
    for (Node* node : getFocusList()) {
        Vec2 p;
        if (node == focusedNode || !pointOf(node, &p) || !ahead(static_cast<int>(move), from, p) || !isVisible(node))
            continue;
        const float d = distance(move, focusedNode, node);
        // The strict comparison keeps the node pushed earlier when two are equally far.
        if (!best || d < bestDistance) {
            best = node;
            bestDistance = d;
        }
    }
    return best;
}

Node* PositionFocus::bestInLeaf(Move move, Area* leaf, const Vec2& from) const {
    const int m = static_cast<int>(move);
    // A leaf that does not run along the move has no next node in that direction, so the caller
    // goes on to the neighbouring regions.
    if (!leaf->hasType(ruleOf(m).axis)) return nullptr;
    Node* best = nullptr;
    float bestKey = 0;
    for (Node* node : getFocusList()) {
        Vec2 p;
        // The focused node needs no test of its own: its point is not strictly ahead of itself.
        if (!pointOf(node, &p) || !ahead(m, from, p) || !leaf->containsPoint(p) || !isVisible(node)) continue;
        // Only the coordinate along the move counts inside a leaf. Moving down, nodes at y 400 and
        // y 200 get the keys -400 and -200, so the one at 400 is taken.
        const float key = ruleOf(m).sign * along(m, p);  // smaller is nearer ahead
        if (!best || key < bestKey) {
            best = node;
            bestKey = key;
        }
    }
    return best;
}

Node* PositionFocus::bestInArea(Move move, Area* current, Node* focusedNode) const {
    const MoveRule rule = ruleOf(static_cast<int>(move));
    Node* best = nullptr;
    Vec2 bestPoint;
    for (Node* node : getFocusList()) {
        Vec2 p;
        // There is no test for being ahead: the caller reached this region by stepping in the
        // direction of the move, and a node in it may lie level with the focus.
        if (node == focusedNode || !pointOf(node, &p) || !current->containsPoint(p) || !isVisible(node)) continue;
        if (!best) {
            best = node;
            bestPoint = p;
            continue;
        }
        // The region nearest to the side the move comes from wins; within one region, distance.
        const std::vector<Area*> cb = chainTo(current, bestPoint);
        const std::vector<Area*> cc = chainTo(current, p);
        // Skips the regions both nodes share; i is then the depth at which their paths part, and
        // the region above that depth holds both.
        size_t i = 0;
        while (i < cb.size() && i < cc.size() && cb[i] == cc[i]) ++i;
        bool decided = false;
        bool replace = false;
        if (i < cb.size() && i < cc.size()) {
            const Area* parent = i == 0 ? current : cb[i - 1];
            const int ib = cb[i]->getIndexInParent();
            const int ic = cc[i]->getIndexInParent();
            // The order of regions decides only where they are lined up along the move. Going up
            // into an area with rows 0 to 2, a node in row 2 beats one in row 0, since rows are
            // counted from the top. Side by side regions leave the choice to the distance.
            if (parent->hasType(rule.axis) && ib != ic) {
                decided = true;
                replace = rule.largerIndex ? ic > ib : ic < ib;
            }
        }
        if (!decided) replace = distance(move, focusedNode, node) < distance(move, focusedNode, best);
        if (replace) {
            best = node;
            bestPoint = p;
        }
    }
    return best;
}

void PositionFocus::moveFocus(Move move, const char* function) {
    Node* focusedNode = getFocus();
    Vec2 from;
    // With no focus, or a focus without a known point, there is nothing to measure from, so the
    // key steps through the list instead.
    if (!focusedNode || !pointOf(focusedNode, &from)) {
        moveNextFocus();
        return;
    }
    if (!area) {
        if (Node* target = bestWithoutTree(move, focusedNode, from)) setFocus(target);
        return;
    }
    Area* leaf = area->getSonAreaByPoint(from);
    if (!leaf) {
        // The screen's tree does not cover its own focus: the focus stays where it is.
        logAssertion(kSource, function, __LINE__);
        return;
    }
    // The focus's own leaf comes first, so a region is left only when it has no visible node
    // further along.
    if (Node* target = bestInLeaf(move, leaf, from)) {
        setFocus(target);
        return;
    }
    // Regions without an eligible node are stepped over. The walk ends at the first region that
    // yields a target, or when there is no further neighbour.
    for (Area* current = neighbourOf(static_cast<int>(move), leaf); current;
         current = neighbourOf(static_cast<int>(move), current)) {
        if (Node* target = bestInArea(move, current, focusedNode)) {
            setFocus(target);
            return;
        }
    }
}
