#pragma once
// The game's application object. The host starts the native side by calling
// nativeInitApplication() once (LoadingScene.h: the entry names the first screen, which belongs to
// the lobby); the engine then tells the object when launching has finished and when the
// application goes to the background and comes back. Every store, table and connection comes into
// being later, on first use, from the first scene onward.
//
// The object has no state of its own and is never deleted by the library: the engine keeps it
// as its process-wide application. Main thread only.

#include "app/Application.h"

namespace engine {
class Scene;
}

class AppDelegate : public engine::Application {
public:
    // Makes the first scene (autoreleased) when launching has finished.
    using SceneMaker = engine::Scene* (*)();
    explicit AppDelegate(SceneMaker firstScene) : firstScene(firstScene) {}
    ~AppDelegate() override = default;

    // Before the first frame: the view (only when the host has made none), the 1280 x 720 design
    // resolution, 60 frames a second, the ranking pictures' search path, the one seeding of the
    // random generator, and the first scene. Always succeeds.
    bool applicationDidFinishLaunching() override;
    // The search paths the game's bare picture names are found through: the ranking list names
    // its pictures bare ("match.png", "1.png"). Part of launching; hosts that start a screen of
    // their own call it too, so every screen finds the same pictures as on the device.
    static void addResourceSearchPaths();
    // The frame loop stops and starts again; music, effects and saved state are left alone.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    SceneMaker firstScene;
};
