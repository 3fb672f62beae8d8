#pragma once
// The desktop host's frame loop: starts the application (or an empty scene), opens a 1280 x 720
// window when there is a display, then steps the director in real time at its animation interval,
// draws each frame whose drawing changed, feeds the window's and the terminal's keys to the game as
// the remote control's, and stops on Ctrl-C, SIGTERM, 'q', closing the window, Director::end() or
// after a given number of frames. Runs on the main thread; owns the terminal's mode while it runs
// and restores it.

#include <string>
#include <vector>

#include "DesktopApplication.h"

namespace engine {
namespace desktop {

struct HostOptions {
    std::string resources;      // the packaged files' folder
    std::string writable;       // the user's folder; "" for a folder under the system's temporary one
    long frames = -1;           // stop after this many frames; -1 runs until asked to stop
    bool readInput = true;      // read keys from the terminal
    bool window = true;         // open a window when there is a display
    std::string screenshot;     // save what the window shows, as PNG, when the run stops
    bool verbose = false;       // print the host-side lines that only mean something on the device
    bool realServers = false;   // the configured servers instead of the local ones
    bool handDemo = false;      // run the demonstration table of the own hand instead of the game
    bool singlePlayer = false;  // start straight into a single-player table
    std::string screen;         // open this feature screen of the hall over a plain screen instead
};

// One command-line option: its name, the name of its value (nullptr for a switch), its help line
// and what it does to the options (false, with a message in error, for a bad value). New options
// are one more row of optionTable().
struct HostOption {
    const char* name;
    const char* value;
    const char* help;
    bool (*apply)(HostOptions* options, const std::string& value, std::string* error);
};
const std::vector<HostOption>& optionTable();

// Parses the command line; false (with a message in error) for a bad one, and false with an empty
// error for --help.
bool parseOptions(int argc, char** argv, HostOptions* options, std::string* error);
// Every option and every key.
std::string usage();

// Returns the process's exit code.
int runHost(const HostOptions& options, const DesktopApplication& application);

}  // namespace desktop
}  // namespace engine
