#include "DesktopApplication.h"

#include "AppDelegate.h"
#include "LoadingScene.h"
#include "RemoteKeyEntry.h"

namespace engine {
namespace desktop {

// The one place that names the game. The remote's keys take the host's road through onKey.
DesktopApplication desktopApplication() { return {&nativeInitApplication, &onKey, &backId}; }

}  // namespace desktop
}  // namespace engine
