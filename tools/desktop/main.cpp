// The desktop host: runs the game in a terminal, keys mapped to the remote control's.
#include <cstdio>
#include <string>
#include <vector>

#include "DesktopApplication.h"
#include "HandDemo.h"
#include "HostLoop.h"
#include "LocalServers.h"

int main(int argc, char** argv) {
    // "--hand-demo" runs the demonstration table instead of the game.
    bool handDemo = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::string(argv[i]) == "--hand-demo")
            handDemo = true;
        else
            args.push_back(argv[i]);
    }
    engine::desktop::HostOptions options;
    std::string error;
    if (!engine::desktop::parseOptions(static_cast<int>(args.size()), args.data(), &options, &error)) {
        if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
        std::fprintf(error.empty() ? stdout : stderr, "%s", engine::desktop::usage().c_str());
        if (error.empty()) std::printf("       --hand-demo runs the demonstration table of the own hand\n");
        return error.empty() ? 0 : 2;
    }
    engine::desktop::LocalServers servers;
    if (!handDemo && !options.realServers) servers.start();
    return engine::desktop::runHost(options, handDemo ? engine::desktop::handDemoApplication()
                                                      : engine::desktop::desktopApplication());
}
