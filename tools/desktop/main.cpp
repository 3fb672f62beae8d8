// The desktop host: runs the game in a window and the terminal, keys mapped to the remote control's.
#include <cstdio>
#include <string>

#include "DesktopApplication.h"
#include "HallScene.h"
#include "HandDemo.h"
#include "HostLoop.h"
#include "LocalServers.h"
#include "SceneSkipManage.h"
#include "ScreenDemo.h"

int main(int argc, char** argv) {
    engine::desktop::HostOptions options;
    std::string error;
    if (!engine::desktop::parseOptions(argc, argv, &options, &error)) {
        if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
        std::fprintf(error.empty() ? stdout : stderr, "%s", engine::desktop::usage().c_str());
        return error.empty() ? 0 : 2;
    }
    engine::desktop::DesktopApplication screenDemo;
    if (!options.screen.empty() && !engine::desktop::screenDemoApplication(options.screen, &screenDemo)) {
        std::string names;
        for (const std::string& name : engine::desktop::demoScreens()) names += " " + name;
        std::fprintf(stderr, "unknown screen %s; known:%s\n", options.screen.c_str(), names.c_str());
        return 2;
    }
    if (!options.screen.empty()) return engine::desktop::runHost(options, screenDemo);
    engine::desktop::LocalServers servers;
    const bool offline = options.handDemo || options.singlePlayer;
    if (!offline && !options.realServers) servers.start();
    // The single-player table goes back to the hall, as it does when the hall opened it.
    if (options.singlePlayer) SceneSkipManage::getInstance()->setHallScene(&HallScene::createScene);
    return engine::desktop::runHost(options, options.handDemo       ? engine::desktop::handDemoApplication()
                                             : options.singlePlayer ? engine::desktop::singlePlayerApplication()
                                                                    : engine::desktop::desktopApplication());
}
