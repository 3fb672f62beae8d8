/*
 * Answers GET requests from a table of behaviours keyed by path, using an httplib server that
 * listens on its own thread. The setters write the table; the request handler copies one entry out
 * and builds the answer from that copy. mutex_ guards the table, the request log and the flags
 * that end a stall, and released_ wakes stalled answers when one of those flags is set. The port
 * is known once the constructor returns, and stop() frees stalled answers before it joins the
 * thread.
 */
#include "FakeDownloadServer.h"

#include <httplib.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fakes {

std::string FakeDownloadServer::packageOf(const std::vector<std::pair<std::string, std::string>>& files) {
    // minizip writes archives to files only: build it in a temporary file and read it back.
    char path[] = "/tmp/fake-package-XXXXXX";
    // mkstemp creates the file and opens it, but only the unique name is needed: minizip and the
    // stream below open the path themselves.
    const int fd = ::mkstemp(path);
    if (fd < 0) throw std::runtime_error("fake download server: no temporary file");
    ::close(fd);
    zipFile archive = zipOpen64(path, APPEND_STATUS_CREATE);
    for (const auto& file : files) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(archive, file.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 1);
        zipWriteInFileInZip(archive, file.second.data(), static_cast<unsigned>(file.second.size()));
        zipCloseFileInZip(archive);
    }
    // Closing writes the archive's central directory, so the file is a complete zip only after
    // this call and must not be read before it.
    zipClose(archive, nullptr);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path);
    return bytes;
}

FakeDownloadServer::FakeDownloadServer() : server_(std::make_unique<httplib::Server>()) {
    // One answer per connection: a cut-short body can then end its connection without leaving a
    // kept-alive one behind for the next request.
    server_->set_keep_alive_max_count(1);
    server_->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Behaviour behaviour;
        bool known = false;
        {
            // The entry is copied so that the lock is gone before the answer is built: a stalled
            // answer takes mutex_ again in waitWhileStalled(), and a later set() or forget() does
            // not alter an answer already begun. The path is logged before the lookup, so requests
            // answered 404 count too.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request.path);
            auto it = behaviours_.find(request.path);
            if (it != behaviours_.end()) {
                behaviour = it->second;
                known = true;
            }
        }
        if (!known) {
            response.status = 404;
            return;
        }
        switch (behaviour.kind) {
            case Kind::Body: response.set_content(behaviour.body, behaviour.contentType); break;
            case Kind::Status:
                response.status = behaviour.status;
                response.set_content("error " + std::to_string(behaviour.status), "text/plain");
                break;
            case Kind::Truncated: {
                std::string sent = behaviour.body.substr(0, behaviour.sentBytes);
                // The full size becomes the announced length, while the provider holds only the
                // first part. With a body of 10 bytes and sentBytes 4, the call at offset 0 writes
                // 4 bytes and the call at offset 4 returns false.
                response.set_content_provider(behaviour.body.size(), behaviour.contentType,
                                              [sent](size_t offset, size_t, httplib::DataSink& sink) {
                                                  if (offset < sent.size())
                                                      return sink.write(sent.data() + offset, sent.size() - offset);
                                                  return false;  // closes the connection short of the announced length
                                              });
                break;
            }
            case Kind::Stall:
                response.set_content_provider(
                    behaviour.body.size(), "text/plain",
                    [this, body = behaviour.body](size_t offset, size_t, httplib::DataSink& sink) {
                        if (!waitWhileStalled()) return false;
                        return sink.write(body.data() + offset, body.size() - offset);
                    });
                break;
        }
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("fake download server: cannot listen");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the listening loop had begun would be lost, so the loop is running
    // before anyone can stop it.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
}

FakeDownloadServer::~FakeDownloadServer() { stop(); }

std::string FakeDownloadServer::baseAddress() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeDownloadServer::set(const std::string& path, Behaviour behaviour) {
    std::lock_guard<std::mutex> lock(mutex_);
    behaviours_[path] = std::move(behaviour);
}

void FakeDownloadServer::serve(const std::string& path, const std::string& body, const std::string& contentType) {
    Behaviour b;
    b.body = body;
    b.contentType = contentType;
    set(path, std::move(b));
}

void FakeDownloadServer::failWith(const std::string& path, int status) {
    Behaviour b;
    b.kind = Kind::Status;
    b.status = status;
    set(path, std::move(b));
}

void FakeDownloadServer::truncate(const std::string& path, const std::string& body, size_t sentBytes) {
    Behaviour b;
    b.kind = Kind::Truncated;
    b.body = body;
    b.contentType = "application/octet-stream";
    b.sentBytes = std::min(sentBytes, body.size());
    set(path, std::move(b));
}

void FakeDownloadServer::stall(const std::string& path, const std::string& bodyAfterRelease) {
    Behaviour b;
    b.kind = Kind::Stall;
    // The provider is asked for data only while some of the announced length is left, so an empty
    // body would end the answer without a stall; one byte makes it wait.
    b.body = bodyAfterRelease.empty() ? "0" : bodyAfterRelease;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // release() leaves this flag set, so without clearing it a new stall would pass straight
        // through. The flag is shared by all stalled paths.
        releasing_ = false;
    }
    set(path, std::move(b));
}

void FakeDownloadServer::forget(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    behaviours_.erase(path);
}

void FakeDownloadServer::release() {
    std::lock_guard<std::mutex> lock(mutex_);
    releasing_ = true;
    released_.notify_all();
}

bool FakeDownloadServer::waitWhileStalled() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The wait gives up mutex_ while it sleeps, so other requests and the public calls go on.
    // Stopping wins when both flags are set.
    released_.wait(lock, [this] { return releasing_ || stopping_; });
    return !stopping_;
}

std::vector<std::string> FakeDownloadServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int FakeDownloadServer::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), path));
}

void FakeDownloadServer::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Must come before the join: a worker still waiting in a stall would keep the listening
        // thread from finishing.
        stopping_ = true;
        released_.notify_all();
    }
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace fakes
