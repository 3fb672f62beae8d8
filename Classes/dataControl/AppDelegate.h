#pragma once
// The game's application object and the native entry that makes it. The host starts the native
// side by calling nativeInitApplication() once; the engine then tells the object when launching
// has finished and when the application goes to the background and comes back. Every store,
// table and connection comes into being later, on first use, from the first scene onward.
//
// The object has no state of its own and is never deleted by the library: the engine keeps it
// as its process-wide application. Main thread only.

#include "app/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    // Before the first frame: the view (only when the host has made none), the 1280 x 720 design
    // resolution, 60 frames a second, the ranking pictures' search path, the one seeding of the
    // random generator, and the first scene. Always succeeds.
    bool applicationDidFinishLaunching() override;
    // The frame loop stops and starts again; music, effects and saved state are left alone.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The native initialisation entry: logs that the native side started and creates the application
// object, which lives until the process ends.
engine::Application* nativeInitApplication();
