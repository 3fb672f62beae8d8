/*
 * Builds a triangle of black cells at the start and empties it diagonal by diagonal from the
 * per-frame update. The three-argument init fixes the cell size and the counts that StartChange
 * and advance work from, so it has to run first. Each cell removes itself when its action ends,
 * and an empty grid tells the timer that the half may finish.
 */
#include "SceneDiamondsIn.h"

#include <cmath>

#include "GeneratedImage.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "qxTransitionScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

// A usable cell side: at least one pixel, else the whole window side (at least one pixel).
float cellSide(float side, float window) {
    if (std::isfinite(side) && side >= 1) return side;
    return window >= 1 ? window : 1;
}

}  // namespace

SceneDiamondsIn* SceneDiamondsIn::initialised(SceneDiamondsIn* half, float duration, float gw, float gh) {
    if (!half->init(duration, gw, gh)) {
        half->release();
        return nullptr;
    }
    half->autorelease();
    return half;
}

SceneDiamondsIn* SceneDiamondsIn::create(float duration, float gridWidth, float gridHeight) {
    return initialised(new SceneDiamondsIn(), duration, gridWidth, gridHeight);
}

SceneDiamondsReverseIn* SceneDiamondsReverseIn::create(float duration, float gridWidth, float gridHeight) {
    return static_cast<SceneDiamondsReverseIn*>(
        initialised(new SceneDiamondsReverseIn(), duration, gridWidth, gridHeight));
}

SceneDiamondsIn::~SceneDiamondsIn() { dropGrid(); }

bool SceneDiamondsIn::init(float seconds) { return SceneInChange::init(seconds); }

bool SceneDiamondsIn::init(float seconds, float gw, float gh) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    gridWidth = cellSide(gw, window.width);
    gridHeight = cellSide(gh, window.height);
    // Adding 1 before truncating covers a partial last cell: 960 / 100 + 1 = 10.6 gives 10
    // columns, 1000 wide.
    columns = static_cast<int>(window.width / gridWidth + 1);
    rows = static_cast<int>(window.height / gridHeight + 1);
    return init(seconds);
}

void SceneDiamondsIn::StartChange() {
    SceneInChange::StartChange();
    dropGrid();
    engine::Texture2D* cell = getBlackTexture(static_cast<unsigned>(gridWidth), static_cast<unsigned>(gridHeight));

    gridNode = engine::Node::create();
    gridNode->retain();
    const float height = engine::Director::getInstance()->getWinSize().height;
    const int n = getDiagonals();
    // Diagonal t holds t + 1 cells, so 4 diagonals make 4 + 3 + 2 + 1 = 10. Without a texture the
    // grid stays empty and advance() has nothing to wait for.
    for (int t = n - 1; cell && t >= 0; --t) {
        for (int i = 0; i <= t; ++i) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(cell);
            // Rows count down from the top while y grows upwards: at height 640 with cells 64
            // high, row 0 is centred at 608.
            sprite->setPosition(i * gridWidth + gridWidth / 2, height - (t - i) * gridHeight - gridHeight / 2);
            gridNode->addChild(sprite, 0, t);
        }
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (dynamic_cast<qxTransitionScene*>(running)) running->addChild(gridNode, gridZOrder);
    currentDiagonal = -1;
}

bool SceneDiamondsIn::onUpdate(float now) { return advance(now, false); }

bool SceneDiamondsReverseIn::onUpdate(float now) { return advance(now, true); }

bool SceneDiamondsIn::advance(float now, bool reversed) {
    // A grid that is not on the screen has nothing to remove: its cells would never run.
    if (!gridNode || !gridNode->isRunning()) return true;
    const int n = getDiagonals();
    const float share = duration > 0 ? n * (now + sceneChangeTolerance) / duration : static_cast<float>(n);
    // With 10 diagonals over 0.5 s, 0.1 s gives a share of 2. Comparing with n before the cast
    // keeps a share too large for an int from being converted.
    const int due = share < static_cast<float>(n) ? static_cast<int>(share) : n;
    // One step per call, so after a long frame the diagonals catch up one frame at a time. The
    // final step, n, matches no cell's tag.
    if (currentDiagonal < n && currentDiagonal < due) {
        ++currentDiagonal;
        const int tag = reversed ? n - 1 - currentDiagonal : currentDiagonal;
        engine::Vector<engine::Node*> cells(gridNode->getChildren());
        for (engine::Node* cellNode : cells) {
            if (cellNode->getTag() != tag) continue;
            cellNode->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::FadeOut::create(cellSeconds), engine::ScaleTo::create(cellSeconds, 0)),
                engine::RemoveSelf::create()));
        }
    }
    // The last diagonal's cells need 0.5 s after their start: with 10 diagonals over 1 s they
    // start at about 0.9 s and the half ends near 1.4 s.
    return gridNode->getChildrenCount() == 0;
}

void SceneDiamondsIn::cancelChange() {
    SceneInChange::cancelChange();
    if (gridNode) gridNode->removeFromParentAndCleanup(true);
}

void SceneDiamondsIn::dropGrid() {
    if (!gridNode) return;
    gridNode->release();
    gridNode = nullptr;
}
