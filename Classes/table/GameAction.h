#pragma once
// The table's and the hall's skeletal animations: init() preloads the sheets of the faces and of
// every animation into the sprite-frame cache once (from the preloading screen); the show
// functions make a new autoreleased armature that the caller adds and plays. Where a show
// function registers an animation file it unregisters it right after making the armature, which
// keeps the data alive in the armature alone. A name that cannot be made gives null (logged).
//
// One process-wide instance, made on first use and never freed; main thread only.
//
//   engine::Armature* start = GameAction::GetInstance()->showGameStartAction();
//   if (start) { table->addChild(start, 10088); start->getAnimation()->playWithIndex(0); }

namespace engine {
class Armature;
class Node;
}  // namespace engine

class GameAction {
public:
    static GameAction* GetInstance();
    GameAction(const GameAction&) = delete;
    GameAction& operator=(const GameAction&) = delete;

    void init();

    // The face n, 1 to 12 (its file is registered by the table); null, logged, for another n.
    engine::Armature* showFaceAction(int n);
    // The alarm clock (its file is registered by the table).
    engine::Armature* showClockAction();
    engine::Armature* showAwardAction();
    engine::Armature* showNormalAction();
    engine::Armature* showEventAction();
    engine::Armature* showGameStartAction();
    // Ends a face animation: removes the node from its parent.
    void moveFaceActionCallFun(engine::Node* node, void* data);

private:
    GameAction() = default;
};
