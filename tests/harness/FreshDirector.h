#pragma once
// A director with nothing left of an earlier run, viewing the 1280 x 720 design size in full: the
// starting point of every test, benchmark and demo that runs scenes headless.

#include "scene/Director.h"
#include "scene/GLView.h"

namespace engine {
namespace testing {

inline Director* freshDirector(const char* viewName) {
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = GLView::create(viewName);
    view->setFrameSize(1280, 720);
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    return director;
}

}  // namespace testing
}  // namespace engine
