#pragma once
// The application object: the game's one subclass receives the three moments of its life that
// the host reports. The host (the desktop program, or the device glue) creates it once, calls
// applicationDidFinishLaunching before the first frame, and the other two when the application
// goes to the background and returns. The instance registers itself on construction and is
// found through getInstance(); the host owns it. Main thread only.
//
//   class AppDelegate : public engine::Application {
//     bool applicationDidFinishLaunching() override;   // view, design size, first scene
//     void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
//     void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }
//   };

namespace engine {

class Application {
public:
    // The live application, or nullptr before one is made.
    static Application* getInstance();

    // Returns false when the application cannot start; the host then ends.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

protected:
    Application();
    virtual ~Application();
};

}  // namespace engine
