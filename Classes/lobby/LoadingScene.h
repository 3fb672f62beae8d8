#pragma once
// The first screen the application runs. It shows the maker's logo, asks the host for the device
// serial (getSerialNumber with "test_id"; the host answers later, on a thread of its own, through
// backId), and 2 s later downloads the login server's address and then the notice board from the
// download server. With both it fades (1 s) into the update and preloading screen; when either
// download fails the out-of-service hint replaces it, and its only button quits.
//
// The downloads block the main thread for at most their time-outs (5 s to connect, then a
// transfer slower than a byte a second for 5 s is given up), once each; nothing is retried.
//
// Owned by the engine through reference counts like every node. Main thread only, except backId.
//
//   director->runWithScene(LoadingScene::createScene());

#include <string>

#include "JniExport.h"
#include "RegistLayer.h"
#include "host/Jni.h"
#include "scene/Node.h"

namespace engine {
class Application;
class Scene;
}  // namespace engine

class LoadingScene : public RegistLayer {
public:
    static constexpr const char* logoFile = "login/Zarnoth_Logo.png";
    static constexpr const char* logoName = "loading_logo";
    static constexpr float downloadDelay = 2.0f;

    // A new scene holding the loading layer (autoreleased).
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(LoadingScene)

    bool init() override;
    // The step 2 s after init: both downloads, then the way on or the out-of-service hint.
    void loading(float dt);
    // Each 1 on success, 0 on failure (nothing of a failed file is kept).
    int readIpPort();
    int readNotice();

protected:
    LoadingScene() = default;
    const char* typeName() const override { return "LoadingScene"; }
};

// The host's answer to getSerialNumber: the device serial becomes parseJsonData::buildId. Any
// thread; the text is handed over whole under the store's lock.
void backId(const std::string& id);

// The same entry under the name the host's result class binds to.
extern "C" void JNI_FUNCTION(ResultCPP, backId)(engine::JNIEnv* env, engine::jobject result, engine::jstring id);

// The native initialisation entry: logs that the native side started and creates the application
// object with this screen as its first scene; the object lives until the process ends.
engine::Application* nativeInitApplication();
