#pragma once
// The big effects of the table, shown one at a time in the order they were queued: the bomb,
// rocket, aircraft, straight and pair-run animations of a played hand and the hand-result
// banners. Each effect stays on screen as long as its action lasts (a wait, or a flight across
// the table) and the next starts as it leaves. Bombs and rockets also shake the table at once.
// Placement comes from the rows of "json_data/Effects.json" (parseJsonData), positions as
// fractions of the visible size.
//
// The queue retains each entry's parent, armature and action. Whether effects are still
// playing is kept per table (the parent an effect was queued for), so a table waits only for its
// own effects, and clear(table) forgets that table's effects when it leaves: its waiting always
// ends. One process-wide instance, made on first use and never freed; main thread only.
//
//   SpecialEffectsManage::getInstance()->pushSpecialEffects(this, msg::data::BOMB_CARD, view);
//   if (!SpecialEffectsManage::getInstance()->isPlaying(this)) showResult();

#include <deque>
#include <map>

#include "common/CommonEnum.pb.h"

namespace engine {
class Armature;
class FiniteTimeAction;
class Node;
}  // namespace engine

// The hand-result banners.
enum ArmatureAction { LANDLORD_LOSE = 1, LANDLORD_WIN = 2, PEASANT_LOSE = 3, PEASANT_WIN = 4, SPRING = 5 };

class SpecialEffectsManage {
public:
    // Tag of the shake action on the shaken node.
    static constexpr int kShakeActionTag = 3987;
    // The local z order of a shown effect.
    static constexpr int kEffectZOrder = 1000000;
    // Shakes of the effects stop once the swing is this small.
    static constexpr float kShakeMinimum = 0.2f;

    static SpecialEffectsManage* getInstance();
    SpecialEffectsManage(const SpecialEffectsManage&) = delete;
    SpecialEffectsManage& operator=(const SpecialEffectsManage&) = delete;

    // Queues the effect of a played hand of a seat view (0 up, 1 own, 2 down); types without an
    // effect queue nothing.
    void pushSpecialEffects(engine::Node* parent, msg::data::CardType type, int view);
    // Queues a hand-result banner; other values queue nothing.
    void pushArmatureAction(engine::Node* parent, int action);
    // Bounces the node up and back with amplitudes a, a/2, ... while they exceed minimum, then
    // leaves it at the origin. A new shake of the node replaces the running one.
    void shake(engine::Node* node, float amplitude, float minimum);
    // Queues an effect; a missing armature or action queues nothing.
    void addSpecialEffects(engine::Node* parent, engine::Armature* armature, engine::FiniteTimeAction* action);
    // Starts playing if not playing.
    void run();

    // Whether any effect is queued or on screen.
    bool isPlaying() const { return playing; }
    // Whether an effect queued for this parent is queued or on screen.
    bool isPlaying(const engine::Node* parent) const;
    // Forgets every queued effect (the one on screen finishes its action).
    void clear();
    // Forgets the parent's queued effects and its playing state; the table calls it when it leaves.
    void clear(engine::Node* parent);

    // Effects queued and not yet shown.
    size_t getQueueSize() const { return queue.size(); }

private:
    struct Entry {
        engine::Node* parent;
        engine::Armature* armature;
        engine::FiniteTimeAction* action;
    };

    SpecialEffectsManage() = default;
    void playSpecialEffects();
    void releaseEntry(const Entry& entry);
    // The effect on screen has ended: its parent has one effect fewer.
    void finishShowing();
    // Placement row (from 1) of an effect.
    void queueEffect(engine::Node* parent, int row, const char* armatureName, bool moving, bool shakes);

    std::deque<Entry> queue;
    bool playing = false;
    engine::Node* showing = nullptr;             // the parent of the effect on screen, not retained
    unsigned serial = 0;                         // numbers the effect on screen
    std::map<const engine::Node*, int> pending;  // parent -> effects queued or on screen
};
