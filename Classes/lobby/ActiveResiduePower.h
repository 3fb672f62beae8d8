#pragma once
// ActiveResiduePower: the banner an activity table slides in from the top edge when the server
// tells the player's power (169): a plate with three hearts, filled from the left for power 1 to
// 3 (any other value shows three empty ones). The plate moves down by 65 points in "moveTime"
// seconds, rests "delayTime" seconds, moves back up and removes itself; the empty layer stays on
// the table. Everything runs as actions of the plate on the frame clock.
//
// Owned by the table it is added to. Main thread only.
//
//   auto* banner = ActiveResiduePower::create();
//   banner->initUI();
//   table->addChild(banner, ActiveResiduePower::kZOrder);

#include "scene/Layer.h"

namespace engine {
class Sprite;
}

class ActiveResiduePower : public engine::Layer {
public:
    static constexpr int kZOrder = 2147483647;
    static constexpr int kHearts = 3;
    static constexpr float kSlide = 65;
    static constexpr const char* kPlate = "other/activeResiduePower.png";
    static constexpr const char* kFullHeart = "other/result_heart1.png";
    static constexpr const char* kEmptyHeart = "other/result_heart2.png";

    ENGINE_CREATE_FUNC(ActiveResiduePower)

    // Builds the plate with the opened activity's power and starts its slide.
    void initUI();
    void updateResiduePower(int power);

    // The plate and its hearts while they slide; null once the plate has removed itself.
    engine::Sprite* plate() const { return plate_; }
    engine::Sprite* heart(int i) const { return i >= 0 && i < kHearts ? hearts_[i] : nullptr; }

protected:
    ActiveResiduePower() = default;
    const char* typeName() const override { return "ActiveResiduePower"; }

private:
    void forgetPlate();  // the plate is leaving: nothing of it may be reached any more

    engine::Sprite* plate_ = nullptr;
    engine::Sprite* hearts_[kHearts] = {};
};
