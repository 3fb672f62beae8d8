#pragma once
// The desktop host's frame loop: starts the application (or an empty scene), then steps the
// director in real time at its animation interval, feeds terminal keys to the game as the remote
// control's, and stops on Ctrl-C, SIGTERM, 'q', Director::end() or after a given number of
// frames. Runs on the main thread; owns the terminal's mode while it runs and restores it.

#include <string>

#include "DesktopApplication.h"

namespace engine {
namespace desktop {

struct HostOptions {
    std::string resources;  // the packaged files' folder
    std::string writable;   // the user's folder; "" for a folder under the system's temporary one
    long frames = -1;       // stop after this many frames; -1 runs until asked to stop
    bool readInput = true;  // read keys from the terminal
    bool realServers = false;  // the configured servers instead of the local ones
};

// Parses the command line; false (with a message in error) for a bad one.
bool parseOptions(int argc, char** argv, HostOptions* options, std::string* error);
std::string usage();

// Returns the process's exit code.
int runHost(const HostOptions& options, const DesktopApplication& application);

}  // namespace desktop
}  // namespace engine
