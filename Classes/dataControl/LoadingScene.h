#pragma once
// The first screen the application runs. Creating it shows the maker's logo and asks the host
// for the device serial (getSerialNumber with "test_id"); the host answers later, on a thread of
// its own. This layer does no more yet: the start-up downloads of the server-address and notice
// files and the way on to the preloading screen are not built into it.
//
// Owned by the engine through reference counts like every node. Main thread only.
//
//   director->runWithScene(LoadingScene::createScene());

#include "scene/Layer.h"
#include "scene/Node.h"

namespace engine {
class Scene;
}

class LoadingScene : public engine::Layer {
public:
    static constexpr const char* logoFile = "login/Zarnoth_Logo.png";
    static constexpr const char* logoName = "loading_logo";

    // A new scene holding the loading layer (autoreleased).
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(LoadingScene)

    bool init() override;

protected:
    LoadingScene() = default;
    const char* typeName() const override { return "LoadingScene"; }
};
