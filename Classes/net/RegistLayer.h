#pragma once
// RegistLayer: the base layer of every screen that receives server messages. Its routes live as
// long as the screen: they are registered in the constructor with route() and end with the
// screen (RoutedScreen). Every such screen answers the server's game-update notice (81) with the
// out-of-service hint: a scene holding the hint dialog, whose only button quits the application.
// The hint waits for a running transition to end and then replaces the scene through
// SceneSkipManage; when several screens answer, one hint is built and shown.
//
// SoundManage adds the silencing of music and effects when the screen starts to leave.
// Owned by the engine like every node; main thread only.
//
//   class Login : public RegistLayer {
//       Login() { route(40967, &Login::linkLogic_Fc); }
//   };

#include "RoutedScreen.h"
#include "scene/Layer.h"

class Message;
namespace engine {
class Scene;
}

class RegistLayer : public engine::Layer, public RoutedScreen {
public:
    static constexpr int gameUpdateCmd = 81;
    static constexpr const char* versionHintKey = "RegistLayer::timerVersionHint";
    static constexpr const char* hintTitle = "hint/hint_icon.png";
    static constexpr const char* hintContent = "hint/hint_outserver.png";
    static constexpr const char* quitPicture = "update/btn_exit_2.png";
    static constexpr const char* versionHintSceneName = "version_hint";

    // The game-update notice: the out-of-service hint (the notice's content is not used).
    void getVersionUpdate(Message* message, void* screen);
    // Shows the out-of-service hint as soon as no transition runs.
    void showVersionHint();
    void timerVersionHint(float dt);

    // A new scene (named versionHintSceneName) holding the out-of-service hint, or null (logged)
    // when the dialog cannot be made.
    static engine::Scene* createVersionHintScene();
    static bool isVersionHintScene(const engine::Scene* scene);

protected:
    RegistLayer();
    ~RegistLayer() override = default;
    const char* typeName() const override { return "RegistLayer"; }
};
