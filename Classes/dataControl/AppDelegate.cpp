#include "AppDelegate.h"

#include <ctime>

#include "base/Random.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Scene.h"

namespace {

// Every screen is laid out in this design space and scaled whole into the frame.
constexpr float designWidth = 1280;
constexpr float designHeight = 720;

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) {
        // On the device the host has made the view already and its frame size is the screen's.
        view = engine::GLView::create("Client_qpk");
        director->setOpenGLView(view);
        view->setFrameSize(designWidth, designHeight);
    }
    view->setDesignResolutionSize(designWidth, designHeight, engine::ResolutionPolicy::SHOW_ALL);
    director->setAnimationInterval(1.0 / 60);

    addResourceSearchPaths();

    // The only seeding: every random choice of the game draws from this generator.
    engine::seedRandom(static_cast<long>(std::time(nullptr)));

    if (firstScene) director->runWithScene(firstScene());
    return true;
}

void AppDelegate::addResourceSearchPaths() {
    engine::FileUtils::getInstance()->addSearchPath("ranking_list_1/ranking_res");
}

void AppDelegate::applicationDidEnterBackground() { engine::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { engine::Director::getInstance()->startAnimation(); }
