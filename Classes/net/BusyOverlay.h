#pragma once
// BusyOverlay: a dark layer over the whole screen (black, opacity 200 of 255) with the busy
// animation "NewAnimation" playing in the middle of the visible area, that keeps every key and
// touch from every screen while it is on the screen. It holds one count of the engine's counted
// input switch from entering the scene until it starts to leave, exits or is destroyed, whichever
// comes first, and never gives back more than it took; so two overlays need two removals.
// The waiting overlay (Wait) and the reconnection overlay derive from it.
//
// The animation file is registered only while the armature is made. A missing animation leaves
// the overlay dark and still blocking (logged). Nodes owned by their parent; main thread only.

#include "scene/LayerColor.h"

class BusyOverlay : public engine::LayerColor {
public:
    static constexpr const char* animationFile = "vexo_action/NewAnimation/NewAnimation.ExportJson";
    static constexpr const char* animationName = "NewAnimation";
    static constexpr uint8_t darkness = 200;

    bool init() override;
    void onEnter() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    // Whether this overlay holds input off now.
    bool isHoldingInput() const { return holdingInput; }

protected:
    BusyOverlay() = default;
    ~BusyOverlay() override;
    const char* typeName() const override { return "BusyOverlay"; }

private:
    void releaseInput();

    bool holdingInput = false;
};
