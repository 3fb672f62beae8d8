#pragma once
// SceneDiamondsIn: the in half of the standard transition. A grid of opaque black cells covers
// the whole window; diagonal after diagonal, from the top-left corner, the cells fade and shrink
// away (0.5 s each) to reveal the new scene. The cell in column i (from the left) and row j (from
// the top) is tagged i + j, its diagonal; there are columns + rows diagonals, and the triangle of
// cells covers cells beyond the right and bottom edges too. At most one diagonal starts per frame,
// and only once its share of the duration has passed; the half ends when its duration has passed
// and the last cell has gone. SceneDiamondsReverseIn removes the same grid from the bottom-right
// corner.
//
// The grid node is added to the running transition (a qxTransitionScene) at local Z order 2 and
// belongs to it; the half keeps a reference of its own, so a grid that found no transition to go
// on is simply not shown and the half ends after its duration. A cell size that is not at least
// one pixel (a missing configuration) makes one cell as large as the window in that direction.
// Main thread only.

#include "SceneChange.h"

namespace engine {
class Node;
}

class SceneDiamondsIn : public SceneInChange {
public:
    static constexpr int gridZOrder = 2;
    static constexpr float cellSeconds = 0.5f;  // each cell's fade and shrink

    // A new half (autoreleased), or null. Cell sizes are in pixels of the design resolution.
    static SceneDiamondsIn* create(float duration, float gridWidth, float gridHeight);

    bool init(float duration) override;
    virtual bool init(float duration, float gridWidth, float gridHeight);
    void StartChange() override;
    bool onUpdate(float elapsed) override;
    void cancelChange() override;

    float getGridWidth() const { return gridWidth; }
    float getGridHeight() const { return gridHeight; }
    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    int getDiagonals() const { return columns + rows; }
    int getCurrentDiagonal() const { return currentDiagonal; }
    engine::Node* getGridNode() const { return gridNode; }

protected:
    SceneDiamondsIn() = default;
    ~SceneDiamondsIn() override;

    // Starts the next diagonal when it is due (removing the cells of diagonal tag, counted from
    // the top-left corner or, reversed, from the bottom-right one); true when no cell is left.
    bool advance(float elapsed, bool reversed);
    // Initialises a new half and hands it out autoreleased, or releases it and gives null.
    static SceneDiamondsIn* initialised(SceneDiamondsIn* half, float duration, float gridWidth, float gridHeight);

    float gridWidth = 0;
    float gridHeight = 0;
    int currentDiagonal = -1;
    int columns = 0;
    int rows = 0;
    engine::Node* gridNode = nullptr;  // retained

private:
    void dropGrid();
};

class SceneDiamondsReverseIn : public SceneDiamondsIn {
public:
    static SceneDiamondsReverseIn* create(float duration, float gridWidth, float gridHeight);

    bool onUpdate(float elapsed) override;

protected:
    SceneDiamondsReverseIn() = default;
};
