#pragma once
// The focus handler whose arrow keys move the focus on the screen: up goes to a node above, left
// to a node on the left, and so on, chosen by position rather than by list order. Each pushed node
// has a focus point in world coordinates (where its anchor point is, or its centre after
// updatePosition), taken from the node where it is at the time of the move: a re-fanned hand or
// a panel that slid in needs no refresh. Without an area tree the nearest node in the direction of the move wins, the
// distance along the move counting a third; with a tree (Area) a move stays inside the focused
// node's region where the region runs along the move and otherwise jumps to the neighbouring
// region. The focus never wraps round.
//
// The handler keeps a reference on the root of its area tree. Nodes that tie are decided by the
// order they were pushed in. Main thread only.
//
//   focus.push(okButton);
//   focus.setArea(root);     // optional
//   focus.updatePosition();  // after an open animation moved the buttons

#include <map>

#include "UnidimensionalFocus.h"
#include "base/Types.h"

class Area;

class PositionFocus : public UnidimensionalFocus {
public:
    PositionFocus() = default;
    ~PositionFocus() override;

    bool push(engine::Node* node) override;
    void remove(engine::Node* node) override;
    void clear() override;

    // Overrides a node's point for distances (kept by remove and clear). A handler that sets one
    // sets one for every node it pushes.
    void setNodePosition(engine::Node* node, const engine::Vec2& point);
    // Every pushed node's focus point becomes its centre (half its content size to the right of
    // and above its anchor point) instead of its anchor point.
    void updatePosition();
    // The area tree's root (retained); null removes the tree.
    void setArea(Area* root);
    Area* getArea() const { return area; }
    // The focus point of a pushed node where the node is now; false when it has none.
    bool getNodePosition(const engine::Node* node, engine::Vec2* point) const;

    void onUp(KEY_TYPE type) override;
    void onDown(KEY_TYPE type) override;
    void onLeft(KEY_TYPE type) override;
    void onRight(KEY_TYPE type) override;

    virtual void onUpMoveFocus();
    virtual void onDownMoveFocus();
    virtual void onLeftMoveFocus();
    virtual void onRightMoveFocus();

private:
    enum class Move { UP, DOWN, LEFT, RIGHT };
    void moveFocus(Move move, const char* function);
    engine::Node* bestInLeaf(Move move, Area* leaf, const engine::Vec2& from) const;
    engine::Node* bestInArea(Move move, Area* current, engine::Node* focusedNode) const;
    engine::Node* bestWithoutTree(Move move, engine::Node* focusedNode, const engine::Vec2& from) const;
    float distance(Move move, engine::Node* from, engine::Node* to) const;
    bool pointOf(const engine::Node* node, engine::Vec2* point) const;

    // Which point of a pushed node is its focus point.
    enum class FocusPoint { ANCHOR, CENTRE };
    std::map<engine::Node*, FocusPoint> nodePositions;
    std::map<engine::Node*, engine::Vec2> customPositions;
    Area* area = nullptr;
};
