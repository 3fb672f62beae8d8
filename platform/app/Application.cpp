/*
 * Keeps a pointer to the most recently constructed Application for getInstance to return.
 */
#include "app/Application.h"

#include "base/Log.h"

namespace engine {
namespace {

Application* current = nullptr;

}  // namespace

Application* Application::getInstance() { return current; }

Application::Application() {
    if (current) ENGINE_LOGE("Application: a second application replaces the first");
    current = this;
}

// An application that a newer one has replaced must leave the newer pointer alone.
Application::~Application() {
    if (current == this) current = nullptr;
}

}  // namespace engine
