#pragma once
// FakeDownloadServer: a download-server double for tests and the desktop host, an HTTP server on
// 127.0.0.1 at an ephemeral port. Each path is given a behaviour: a body (a file the game fetches:
// the server-address file, the notices, the version text, the update notes, a package), an HTTP
// error status, a body cut short of its announced length, or a stall that sends nothing until it
// is released (or the server stops), so a client's low-speed cut-off can be seen. A path with no
// behaviour answers 404. Every request is recorded by path.
//
// Threads: the server answers on threads of its own; every public call is thread-safe. A stalled
// answer ends at release(), stop() or the destructor, never later.
//
//   fakes::FakeDownloadServer server;
//   server.serve("/html5/download/quilbest/ipPort_info.json", R"({"ip":"127.0.0.1","port":"978"})");
//   fetch(server.baseAddress() + "/html5/download/quilbest/ipPort_info.json");

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace fakes {

class FakeDownloadServer {
public:
    // The folder of every file the game fetches, and the files' paths under it.
    static constexpr const char* kFolder = "/html5/download/quilbest/";
    static std::string pathOf(const std::string& fileName) { return kFolder + fileName; }

    // An update package: a zip archive holding the given files (name, content).
    static std::string packageOf(const std::vector<std::pair<std::string, std::string>>& files);

    FakeDownloadServer();
    ~FakeDownloadServer();
    FakeDownloadServer(const FakeDownloadServer&) = delete;
    FakeDownloadServer& operator=(const FakeDownloadServer&) = delete;

    int port() const { return port_; }
    std::string baseAddress() const;  // "http://127.0.0.1:<port>"

    // Behaviours; a later one for a path replaces the earlier one.
    void serve(const std::string& path, const std::string& body, const std::string& contentType = "text/plain");
    void failWith(const std::string& path, int status);
    // Announces the whole body's length but sends only the first sentBytes, then closes.
    void truncate(const std::string& path, const std::string& body, size_t sentBytes);
    // Sends the headers and then nothing, until release() or stop().
    void stall(const std::string& path);
    void forget(const std::string& path);
    void release();

    std::vector<std::string> requests() const;  // paths, in arrival order
    int requestCount(const std::string& path) const;

    void stop();

private:
    enum class Kind { Body, Status, Truncated, Stall };
    struct Behaviour {
        Kind kind = Kind::Body;
        std::string body;
        std::string contentType;
        int status = 200;
        size_t sentBytes = 0;
    };

    void set(const std::string& path, Behaviour behaviour);
    bool waitWhileStalled();

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
    bool stopping_ = false;
    std::map<std::string, Behaviour> behaviours_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace fakes
