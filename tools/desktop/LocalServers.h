#pragma once
// The servers the game meets on its way to the hall, run inside the desktop host so that the road
// from the logo to the hall can be walked on one machine with no set-up: the download server
// (address file, notices, version text, update notes) and the scripted login and logic servers,
// all on 127.0.0.1 at ports of the system's choosing. start() points the game's download server
// setting at them; the served address file points the game at the login server.
//
// Main thread (start and destruction); the servers answer on threads of their own.

#include <memory>

namespace fakes {
class FakeDownloadServer;
class FakeSessionServers;
}  // namespace fakes

namespace engine {
namespace desktop {

class LocalServers {
public:
    LocalServers();
    ~LocalServers();
    LocalServers(const LocalServers&) = delete;
    LocalServers& operator=(const LocalServers&) = delete;

    // Starts the servers and prints where they listen.
    void start();

private:
    std::unique_ptr<fakes::FakeDownloadServer> download_;
    std::unique_ptr<fakes::FakeSessionServers> session_;
};

}  // namespace desktop
}  // namespace engine
