#pragma once
// What the desktop host runs: the game's application object and its native key entry. Until the
// game provides them the host runs an empty scene. To plug the game in, make
// desktopApplication() in DesktopApplication.cpp return them (and link the game's library in
// tools/desktop/CMakeLists.txt).

#include <string>

#include "app/Application.h"

namespace engine {
namespace desktop {

struct DesktopApplication {
    // Creates the application object (called once, before launching); nullptr for none.
    Application* (*create)() = nullptr;
    // The host's key entry (Android key code, 1 down / 0 up); nullptr to dispatch keys directly.
    int (*onKey)(int androidKeyCode, int pressed) = nullptr;
    // The game's native entry for the device serial (the answer to getSerialNumber); nullptr
    // when the game takes none.
    void (*backId)(const std::string& id) = nullptr;
};

DesktopApplication desktopApplication();

}  // namespace desktop
}  // namespace engine
