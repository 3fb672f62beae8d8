#pragma once
// Where the session's servers are and how long its waits may last. The download server's base
// address and the device-login password are settings of the build (the host may point the game
// at another download server before the first screen runs, as the desktop host does for its local
// servers); addresses that come from downloads and servers are checked here before use.
//
// Main thread, except the read-only build settings.

#include <string>

// The download server, "http://host[:port]" with no trailing slash.
std::string downloadServerAddress();
void setDownloadServerAddress(const std::string& address);
// The download server's address followed by the folder of its files and the file's name.
std::string downloadFileAddress(const char* fileName);

// The password every device logs in with (4 characters). Never logged.
const char* deviceLoginPassword();

// A game server's address as the client takes it, "a.b.c.d:port", from a dotted IPv4 address and
// a port of 1 to 65535; false (address untouched) for anything else.
bool makeServerAddress(const std::string& ip, long port, std::string* address);
// The same from a port given as decimal text (digits only).
bool makeServerAddress(const std::string& ip, const std::string& port, std::string* address, int* portNumber);

// Seconds the login road waits for the world time and the dice for their answers before it gives
// up (these waits have no count of tries of their own).
constexpr float kWorldTimeLimitSeconds = 10;
constexpr float kRandomNameLimitSeconds = 10;
// Seconds the login queue waits for the login server's next word (a queue notice or the
// hand-over) before it gives up.
constexpr float kQueueSilenceLimitSeconds = 30;
// Seconds role creation waits for each answer on its way to the table (the created role, the
// hall entered, the room entered) before the player may press start again.
constexpr float kRoleAnswerLimitSeconds = 10;
