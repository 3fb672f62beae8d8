#pragma once
// Opens one of the hall's feature screens over a plain screen, for trying a screen with the
// keyboard and for screenshots, without the road to the hall. The data tables are read first;
// the screen's server requests go nowhere (no server is connected). Main thread only.
//
//   landlords_desktop --screen recharge --frames 30 --screenshot shop.png

#include <string>
#include <vector>

#include "DesktopApplication.h"

namespace engine {
class Node;
namespace desktop {

// The names --screen takes.
std::vector<std::string> demoScreens();
// Sets up the named screen's data and opens it over parent (tests open each one over the hall);
// false for a name it does not know.
bool openDemoScreen(const std::string& name, Node* parent);
// The application that opens the named screen; false for a name it does not know.
bool screenDemoApplication(const std::string& name, DesktopApplication* application);

}  // namespace desktop
}  // namespace engine
