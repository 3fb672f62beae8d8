#pragma once
// The steps the login, the queue screen and role creation share on their way to the hall: the
// scene changes they end with, and the hand-over to the logic server.
//
// Main thread only.

#include <string>

struct PzLoginIp;

namespace engine {
class Scene;
}

namespace SessionRoad {

// Role creation for an account without a role, with the server's suggested names, after a
// fade-out of the given seconds and the configured diamond grid.
void openRoleCreation(float fadeOutSeconds);
// The hall, the same way.
void openHall(float fadeOutSeconds);

// The logic server's address of a decoded hand-over, "a.b.c.d:port"; false when the hand-over
// named no usable address (the parser refused it).
bool logicServerOf(const PzLoginIp& handOver, std::string* address);

}  // namespace SessionRoad
