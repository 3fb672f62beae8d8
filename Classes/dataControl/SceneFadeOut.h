#pragma once
// SceneFadeOut: the out half of the standard transition. It lays a black colour layer over its
// scene (local Z order 2, tag 1000) whose opacity grows from 0 to 255 with the time, then takes
// the layer away and hides the scene when its duration has passed. With a duration of 0 the
// scene is black in the first frame and the half ends in it. Main thread only.
//
//   qxTransitionScene::create(SceneFadeOut::create(outTime), SceneDiamondsIn::create(...), next);

#include "SceneChange.h"

class SceneFadeOut : public SceneOutChange {
public:
    static constexpr int layerTag = 1000;
    static constexpr int layerZOrder = 2;

    // A new half (autoreleased), or null.
    static SceneFadeOut* create(float duration);

    void StartChange() override;
    void onEndChange() override;
    bool onUpdate(float elapsed) override;
    void cancelChange() override;

    // The opacity of the black layer after that much time: elapsed x 255 / duration truncated,
    // never above 255 (a long last frame) and 255 for a duration of 0.
    static int opacityAt(float elapsed, float duration);

protected:
    SceneFadeOut() = default;

private:
    void removeLayer();
};
