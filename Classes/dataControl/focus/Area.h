#pragma once
// A rectangle tree that steers the spatial focus moves of PositionFocus. A screen divides its
// 1280 x 720 design space into regions: a horizontal area holds regions side by side (left to
// right by index), a vertical area holds regions stacked (top to bottom by index), and an area
// of both types steers both kinds of move. An arrow key first stays inside the region of the
// focused node where that region runs along the move, and otherwise jumps to the neighbouring
// region in the direction of the move (the neighbour can be a whole subtree).
//
// Areas are reference counted: a factory returns one with no owner; the handler's setArea keeps
// the root and every area keeps its children. A child knows its parent without owning it.
// Main thread only.
//
//   Area* root = Area::createVerticalArea(Rect(10, 10, 1260, 700));
//   root->addChildArea(Area::createHorizontalArea(Rect(400, 300, 500, 100)));   // the buttons
//   root->addChildArea(Area::createHorizontalArea(Rect(120, 15, 1020, 210)));   // the hand
//   focus.setArea(root);

#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

class Area : public engine::Ref {
public:
    // Types are bits: an area of type 3 is both horizontal and vertical.
    enum { HORIZONTAL = 1, VERTICAL = 2 };

    static Area* create(int type, const engine::Rect& rect);
    static Area* createHorizontalArea(const engine::Rect& rect);
    static Area* createVerticalArea(const engine::Rect& rect);

    // Appends a child (retained). A child must not have a parent yet (logged if it has).
    void addChildArea(Area* child);
    // Every child is let go (no parent, index -1) and released. The destructor does it.
    void clear();

    // Inside the rectangle or on its edges.
    bool containsPoint(const engine::Vec2& point) const;
    // This area only.
    void setEnable(bool enable) { this->enable = enable; }
    // This area and all its ancestors are enabled.
    bool isEnable() const;
    // This area and all its descendants.
    void setAllEnable(bool enable);
    // This area and all its ancestors.
    void setThisAndParentEnable(bool enable);

    // The neighbouring region in that direction (an enabled sibling in a parent of the matching
    // type, searched upward from this area), or null at the edge of the tree.
    Area* leftMove() const;
    Area* rightMove() const;
    Area* upMove() const;
    Area* downMove() const;

    // The first leaf down the first children.
    Area* getSonArea();
    // The first leaf (in child order) whose rectangle holds the point, or null; an inner area's
    // own rectangle is not consulted.
    Area* getSonAreaByPoint(const engine::Vec2& point);

    int getType() const { return type; }
    bool hasType(int axis) const { return (type & axis) != 0; }
    const engine::Rect& getRect() const { return rect; }
    Area* getParentArea() const { return parentArea; }
    int getIndexInParent() const { return indexInParent; }
    const std::vector<Area*>& getSonAreas() const { return sonAreas; }
    bool isLeaf() const { return sonAreas.empty(); }

protected:
    Area(int type, const engine::Rect& rect) : type(type), rect(rect) {}
    ~Area() override;

private:
    // The neighbour search shared by the four moves: step is -1 or +1 through the siblings.
    Area* neighbour(int axis, int step) const;

    std::vector<Area*> sonAreas;  // retained
    int indexInParent = -1;
    Area* parentArea = nullptr;  // not retained
    int type;
    engine::Rect rect;
    bool enable = true;
};
