/*
 * Builds and walks a tree of rectangles in which children are retained and parent links are plain
 * pointers. A move climbs from an area towards the root until an ancestor running along the move
 * has an enabled child further on in that direction. A point lookup goes down instead and ends at
 * a leaf. The climb relies on indexInParent matching the child's place in its parent's list.
 */
#include "Area.h"

#include "AssertLog.h"

namespace {
const char* const kSource = "Classes/dataControl/Area";
}

Area* Area::create(int type, const engine::Rect& rect) {
    auto* area = new Area(type, rect);
    area->autorelease();
    return area;
}

Area* Area::createHorizontalArea(const engine::Rect& rect) { return create(HORIZONTAL, rect); }

Area* Area::createVerticalArea(const engine::Rect& rect) { return create(VERTICAL, rect); }

Area::~Area() { clear(); }

void Area::addChildArea(Area* child) {
    if (!child) return;
    FOCUS_CHECK(child->parentArea == nullptr, kSource);
    // The size before the push is the new child's index: the third child gets 2.
    child->indexInParent = static_cast<int>(sonAreas.size());
    child->parentArea = this;
    child->retain();
    sonAreas.push_back(child);
}

void Area::clear() {
    std::vector<Area*> children;
    // The member list is emptied before any child is released, so no release runs while sonAreas
    // still lists that child.
    children.swap(sonAreas);
    for (Area* child : children) {
        // A child listed in a second parent as well describes that one: leave it alone.
        if (child->parentArea == this) {
            // A child that someone else retains outlives this area and would otherwise keep a
            // dangling parent pointer.
            child->parentArea = nullptr;
            child->indexInParent = -1;
        }
        // Each listing took its own retain, so this release is due even when the parent link was
        // left alone.
        child->release();
    }
}

bool Area::containsPoint(const engine::Vec2& point) const {
    return point.x >= rect.getMinX() && point.x <= rect.getMaxX() && point.y >= rect.getMinY() &&
           point.y <= rect.getMaxY();
}

bool Area::isEnable() const {
    for (const Area* a = this; a; a = a->parentArea)
        if (!a->enable) return false;
    return true;
}

void Area::setAllEnable(bool enable) {
    this->enable = enable;
    for (Area* child : sonAreas) child->setAllEnable(enable);
}

void Area::setThisAndParentEnable(bool enable) {
    for (Area* a = this; a; a = a->parentArea) a->enable = enable;
}

// From index 0 with step +1, a disabled sibling at 1 is skipped and 2 is tried. When that side has
// no enabled sibling, the climb goes on, so the last region of an inner row can still leave
// through an outer one.
Area* Area::neighbour(int axis, int step) const {
    for (const Area* current = this; current->parentArea; current = current->parentArea) {
        const Area* parent = current->parentArea;
        if (!parent->hasType(axis)) continue;
        const int count = static_cast<int>(parent->sonAreas.size());
        for (int i = current->indexInParent + step; i >= 0 && i < count; i += step)
            if (parent->sonAreas[static_cast<size_t>(i)]->isEnable()) return parent->sonAreas[static_cast<size_t>(i)];
    }
    return nullptr;
}

Area* Area::leftMove() const { return neighbour(HORIZONTAL, -1); }
Area* Area::rightMove() const { return neighbour(HORIZONTAL, +1); }
Area* Area::upMove() const { return neighbour(VERTICAL, -1); }
Area* Area::downMove() const { return neighbour(VERTICAL, +1); }

Area* Area::getSonArea() {
    Area* area = this;
    while (!area->sonAreas.empty()) area = area->sonAreas.front();
    return area;
}

// Where leaves overlap or share an edge the earlier child wins; enable flags play no part.
Area* Area::getSonAreaByPoint(const engine::Vec2& point) {
    if (sonAreas.empty()) return containsPoint(point) ? this : nullptr;
    for (Area* child : sonAreas)
        if (Area* leaf = child->getSonAreaByPoint(point)) return leaf;
    return nullptr;
}
