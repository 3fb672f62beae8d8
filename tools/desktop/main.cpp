// The desktop host: runs the game in a terminal, keys mapped to the remote control's.
#include <cstdio>
#include <string>
#include <vector>

#include "DesktopApplication.h"
#include "HandDemo.h"
#include "HostLoop.h"
#include "LocalServers.h"
#include "ScreenDemo.h"

int main(int argc, char** argv) {
    // "--hand-demo" runs the demonstration table instead of the game, "--screen NAME" one of the
    // hall's feature screens over a plain screen.
    bool handDemo = false;
    std::string screen;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::string(argv[i]) == "--hand-demo")
            handDemo = true;
        else if (i > 0 && std::string(argv[i]) == "--screen" && i + 1 < argc)
            screen = argv[++i];
        else
            args.push_back(argv[i]);
    }
    engine::desktop::DesktopApplication screenDemo;
    if (!screen.empty() && !engine::desktop::screenDemoApplication(screen, &screenDemo)) {
        std::string names;
        for (const std::string& name : engine::desktop::demoScreens()) names += " " + name;
        std::fprintf(stderr, "unknown screen %s; known:%s\n", screen.c_str(), names.c_str());
        return 2;
    }
    engine::desktop::HostOptions options;
    std::string error;
    if (!engine::desktop::parseOptions(static_cast<int>(args.size()), args.data(), &options, &error)) {
        if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
        std::fprintf(error.empty() ? stdout : stderr, "%s", engine::desktop::usage().c_str());
        if (error.empty()) {
            std::printf("       --hand-demo runs the demonstration table of the own hand\n");
            std::printf("       --screen NAME opens a feature screen of the hall over a plain screen\n");
        }
        return error.empty() ? 0 : 2;
    }
    engine::desktop::LocalServers servers;
    if (!handDemo && screen.empty() && !options.realServers) servers.start();
    if (!screen.empty()) return engine::desktop::runHost(options, screenDemo);
    return engine::desktop::runHost(options, handDemo ? engine::desktop::handDemoApplication()
                                                      : engine::desktop::desktopApplication());
}
