#include "DesktopApplication.h"

#include "AppDelegate.h"

namespace engine {
namespace desktop {

// The one place that names the game. The remote's keys are dispatched directly until the game
// has its own key entry.
DesktopApplication desktopApplication() { return {&nativeInitApplication, nullptr}; }

}  // namespace desktop
}  // namespace engine
