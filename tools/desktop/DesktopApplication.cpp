#include "DesktopApplication.h"

namespace engine {
namespace desktop {

// The one place that names the game: return {[] { return new AppDelegate(); }, &onKey} once the
// application object exists.
DesktopApplication desktopApplication() { return {}; }

}  // namespace desktop
}  // namespace engine
