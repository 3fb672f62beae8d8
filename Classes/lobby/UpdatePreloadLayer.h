#pragma once
// The update and preloading screen the first screen fades into: the preloading screen with the
// self-update panel (qpkUpgrade) over it whenever the download server names a version other than
// the running one. While the panel is on the screen the loading waits; it starts in the first
// frame after the panel has removed itself.
//
// Owned by the engine; main thread only.

#include "PreloadLayer.h"

class UpdatePreloadLayer : public PreloadLayer {
public:
    static constexpr int kPanelTag = 200;
    static constexpr int kPanelZ = 10;
    static constexpr const char* kCheckKey = "UpdatePreloadLayer::checkStart";

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(UpdatePreloadLayer)

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void checkStart(float dt);

protected:
    UpdatePreloadLayer() = default;
    const char* typeName() const override { return "UpdatePreloadLayer"; }
};
