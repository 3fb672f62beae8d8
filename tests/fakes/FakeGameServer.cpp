/*
 * Runs a TCP listener whose one service thread accepts clients, cuts their bytes into frames,
 * queues the scripted answers and writes each once it is due. Public calls from other threads
 * share the state under mutex_, and the wait methods sleep on changed_ until the service thread or
 * a reset reports news. Writes are serialised by writeMutex_, which is taken before mutex_ where
 * both are held. Connections are never removed from the list, so an index stays valid for the
 * server's life, even after a reset.
 */
#include "FakeGameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace fakes {

namespace {

using Clock = std::chrono::steady_clock;

Clock::duration seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

void putBigEndian(std::string& out, uint64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint64_t getBigEndian(const char* p, int width) {
    uint64_t value = 0;
    // The bytes go through unsigned char because plain char may be signed: 0xFF would then widen
    // to all ones and spoil the higher bytes.
    for (int i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(p[i]);
    return value;
}

constexpr int32_t kMaxLength = 1 << 20;

}  // namespace

FakeGameServer::FakeGameServer(double lifetimeSeconds) : deadline_(Clock::now() + seconds(lifetimeSeconds)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0) throw std::runtime_error("fake server: no socket");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 16) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("fake server: cannot listen");
    }
    socklen_t size = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

FakeGameServer::~FakeGameServer() {
    stop();
    if (thread_.joinable()) thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    // The loop only shuts sockets down; they are closed here, once the service thread is gone. A
    // connection that was reset has fd -1 and is skipped.
    for (Connection& c : connections_) {
        if (c.fd >= 0) ::close(c.fd);
    }
    if (listenFd_ >= 0) ::close(listenFd_);
}

std::string FakeGameServer::address() const { return "127.0.0.1:" + std::to_string(port_); }

std::string FakeGameServer::frame(int32_t cmd, const std::string& payload, double timestamp) {
    // The length field counts the 8 timestamp bytes, the 4 command bytes and the payload, but not
    // its own 4: a 5-byte payload gives 17 in a frame of 21 bytes.
    return frameWithLength(static_cast<int32_t>(payload.size() + 12), cmd, payload, timestamp);
}

std::string FakeGameServer::frameWithLength(int32_t lengthField, int32_t cmd, const std::string& payload,
                                            double timestamp) {
    std::string out;
    putBigEndian(out, static_cast<uint32_t>(lengthField), 4);
    uint64_t bits;
    std::memcpy(&bits, &timestamp, sizeof bits);
    putBigEndian(out, bits, 8);
    putBigEndian(out, static_cast<uint32_t>(cmd), 4);
    out += payload;
    return out;
}

void FakeGameServer::stop() {
    // The loop checks this flag once per pass, so the thread ends after the pass under way. A
    // responder runs on the service thread and may call stop(), which then only sets the flag,
    // since a thread cannot join itself.
    stopping_ = true;
    // Once stop returns from another thread, nothing of the script runs any more.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void FakeGameServer::run() {
    while (!stopping_ && Clock::now() < deadline_) {
        std::vector<pollfd> polls;
        std::vector<int> owners;  // connection index per poll entry, -1 for the listener
        {
            std::lock_guard<std::mutex> lock(mutex_);
            polls.push_back({listenFd_, POLLIN, 0});
            owners.push_back(-1);
            for (size_t i = 0; i < connections_.size(); ++i) {
                const Connection& c = connections_[i];
                // A closed peer stays readable for good, so polling it would make each pass return
                // at once and the server would never count as idle.
                if (c.fd >= 0 && !c.peerClosed && reading_) {
                    polls.push_back({c.fd, POLLIN, 0});
                    owners.push_back(static_cast<int>(i));
                }
            }
        }
        // Polled without the lock, so public calls are not held up. The 5 ms time-out lets the
        // loop look for due answers and a stop even when no client sends.
        int ready = ::poll(polls.data(), polls.size(), 5);
        if (ready > 0) {
            for (size_t i = 0; i < polls.size(); ++i) {
                if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                if (owners[i] < 0) {
                    acceptAll();
                } else {
                    readFrom(owners[i]);
                }
            }
        }
        sendDue();
        if (ready == 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto now = Clock::now();
            // A pass counts as idle when the poll found nothing and no queued answer has come due
            // since sendDue(); answers for later do not hold it back.
            if (std::none_of(timed_.begin(), timed_.end(), [now](const Timed& t) { return t.due <= now; })) {
                ++idleCycles_;
                changed_.notify_all();
            }
        }
    }
    // Set here as well because the loop may have ended by its lifetime, and waitIdleSince() must
    // then see the stop and return.
    stopping_ = true;
    std::lock_guard<std::mutex> lock(mutex_);
    for (Connection& c : connections_) {
        if (c.fd >= 0) ::shutdown(c.fd, SHUT_RDWR);
    }
    changed_.notify_all();
}

void FakeGameServer::acceptAll() {
    for (;;) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        // Writes block, for at most the write time-out when the client stops reading; reads are
        // polled first.
        int flags = ::fcntl(fd, F_GETFL, 0);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        std::lock_guard<std::mutex> lock(mutex_);
        timeval bound;
        bound.tv_sec = static_cast<time_t>(writeTimeoutSeconds_);
        // The fraction goes into microseconds: 2.5 s becomes 2 s and 500000 us. Zero in both
        // fields would mean no limit.
        bound.tv_usec = static_cast<suseconds_t>((writeTimeoutSeconds_ - static_cast<double>(bound.tv_sec)) * 1e6);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
        Connection c;
        c.fd = fd;
        connections_.push_back(std::move(c));
        changed_.notify_all();
    }
}

void FakeGameServer::readFrom(int index) {
    // The read does not block, so it runs under the lock and a reset cannot close the descriptor under it.
    std::lock_guard<std::mutex> lock(mutex_);
    Connection& c = connections_[static_cast<size_t>(index)];
    // Checked again under the lock, because a reset or setReading(false) may have come between the
    // poll and this call.
    if (c.fd < 0 || !reading_) return;
    char buffer[16384];
    ssize_t got = ::recv(c.fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (got <= 0) {
        c.peerClosed = true;
        changed_.notify_all();
        return;
    }
    c.bytesReceived += static_cast<size_t>(got);
    c.pending.append(buffer, static_cast<size_t>(got));
    decode(index);
    changed_.notify_all();
}

// REQUIRES: mutex_ held.
void FakeGameServer::decode(int index) {
    Connection& c = connections_[static_cast<size_t>(index)];
    auto now = Clock::now();
    while (c.decoding && c.pending.size() >= 4) {
        // A field of 0x80000000 or more turns negative here and so fails the lower bound, which
        // also keeps total at 16 or more for the reads below.
        int32_t length = static_cast<int32_t>(getBigEndian(c.pending.data(), 4));
        if (length < 12 || length > kMaxLength) {
            c.decoding = false;
            malformed_ = true;
            return;
        }
        size_t total = static_cast<size_t>(length) + 4;
        // An incomplete frame stays in pending until a later read brings the rest; one read may
        // also complete several frames, hence the loop.
        if (c.pending.size() < total) return;
        ReceivedFrame f;
        f.connection = index;
        f.length = length;
        uint64_t bits = getBigEndian(c.pending.data() + 4, 8);
        std::memcpy(&f.timestamp, &bits, sizeof bits);
        f.cmd = static_cast<int32_t>(getBigEndian(c.pending.data() + 12, 4));
        f.payload = c.pending.substr(16, total - 16);
        f.arrival = now;
        c.pending.erase(0, total);
        frames_.push_back(f);
        // The frame is recorded all the same, but no answer is queued for it, so ending the
        // silence does not bring one later.
        if (silent_) continue;
        for (const auto& script : scripts_) {
            if (script.first != f.cmd) continue;
            // Runs with mutex_ held, so a responder must not call methods of this server that lock
            // it, such as send() or frames(). Delays count from the time of this decode, and the
            // answers go to the connection the frame came from, even if newer ones exist.
            for (ScriptedSend& s : script.second(f))
                timed_.push_back({now + seconds(s.delaySeconds), index, std::move(s.bytes)});
        }
    }
}

void FakeGameServer::sendDue() {
    // Due answers are taken out under the lock and written after it is released, because send()
    // locks mutex_ itself and may block on a slow client. Those found due in one pass go out in
    // the order they were queued, whatever their due times.
    std::vector<Timed> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto now = Clock::now();
        for (auto it = timed_.begin(); it != timed_.end();) {
            if (it->due <= now) {
                due.push_back(std::move(*it));
                it = timed_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const Timed& t : due) {
        const bool sent = send(t.bytes, t.connection);
        std::lock_guard<std::mutex> lock(mutex_);
        if (sent) ++scriptedSent_;
    }
}

// With 7 idle passes so far the mark is 9: pass 8 may have polled before the caller's last bytes
// arrived, while pass 9 polls after them.
long FakeGameServer::idleMark() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Two whole quiet polls after the mark: everything written to the server before it has been
    // read, and every answer it made is out.
    return idleCycles_ + 2;
}

// Also true when the server has stopped, as no further idle pass will come.
bool FakeGameServer::waitIdleSince(long mark, double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                             [&] { return idleCycles_ >= mark || stopping_; });
}

bool FakeGameServer::waitIdle(double timeoutSeconds) const { return waitIdleSince(idleMark(), timeoutSeconds); }

size_t FakeGameServer::scriptedSent() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scriptedSent_;
}

// With three connections, -1 gives 2, 1 gives 1, and 3 gives -1 for unknown. A closed connection
// keeps its number and can still be the newest.
int FakeGameServer::resolve(int connection) const {
    if (connection >= 0) return connection < static_cast<int>(connections_.size()) ? connection : -1;
    return connections_.empty() ? -1 : static_cast<int>(connections_.size()) - 1;
}

bool FakeGameServer::writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that could end the process. A send may take only part of the bytes, so the loop goes on
        // from done; when the result is false, some bytes may already have gone out.
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool FakeGameServer::send(const std::string& bytes, int connection) {
    // The write lock is taken first and held through the write, so a reset cannot close (and the
    // system reuse) the descriptor under it.
    std::lock_guard<std::mutex> write(writeMutex_);
    int fd;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        int index = resolve(connection);
        if (index < 0) return false;
        fd = connections_[static_cast<size_t>(index)].fd;
    }
    return fd >= 0 && writeAll(fd, bytes);
}

bool FakeGameServer::sendFrame(int32_t cmd, const std::string& payload, double timestamp, int connection) {
    return send(frame(cmd, payload, timestamp), connection);
}

bool FakeGameServer::sendInPieces(const std::string& bytes, const std::vector<size_t>& pieceSizes, double pauseSeconds,
                                  int connection) {
    size_t at = 0;
    // 10 bytes with sizes 3 and 4 go out as 3, 4 and the remaining 3 in a last write. A size that
    // reaches past the end is cut short by substr.
    for (size_t size : pieceSizes) {
        if (at >= bytes.size()) break;
        if (!send(bytes.substr(at, size), connection)) return false;
        at += size;
        std::this_thread::sleep_for(seconds(pauseSeconds));
    }
    return at >= bytes.size() || send(bytes.substr(at), connection);
}

void FakeGameServer::onRequest(int32_t cmd, Responder responder) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replacing in place keeps at most one entry per command code, so decode() asks no more than
    // one responder per frame.
    for (auto& script : scripts_) {
        if (script.first == cmd) {
            script.second = std::move(responder);
            return;
        }
    }
    scripts_.emplace_back(cmd, std::move(responder));
}

void FakeGameServer::replyTo(int32_t cmd, const std::string& bytes, double delaySeconds) {
    onRequest(cmd, [bytes, delaySeconds](const ReceivedFrame&) {
        return std::vector<ScriptedSend>{{bytes, delaySeconds}};
    });
}

void FakeGameServer::closeConnection(int connection) {
    std::lock_guard<std::mutex> lock(mutex_);
    int index = resolve(connection);
    if (index < 0) return;
    Connection& c = connections_[static_cast<size_t>(index)];
    // Shuts down without closing the descriptor, so a write in progress on another thread fails
    // instead of reaching a reused number. While reading is on, the service thread then meets the
    // end of the stream and marks the connection closed.
    if (c.fd >= 0) ::shutdown(c.fd, SHUT_RDWR);
}

void FakeGameServer::resetConnection(int connection) {
    std::lock_guard<std::mutex> write(writeMutex_);
    std::lock_guard<std::mutex> lock(mutex_);
    int index = resolve(connection);
    if (index < 0) return;
    Connection& c = connections_[static_cast<size_t>(index)];
    if (c.fd < 0) return;
    // Lingering switched on with a time of 0 makes close drop unsent data and send a reset instead
    // of an orderly end.
    linger abort{1, 0};
    ::setsockopt(c.fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(c.fd);
    c.fd = -1;
    c.peerClosed = true;
    changed_.notify_all();
}

void FakeGameServer::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = silent;
}

void FakeGameServer::setWriteTimeout(double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    writeTimeoutSeconds_ = seconds;
}

void FakeGameServer::setReading(bool reading) {
    std::lock_guard<std::mutex> lock(mutex_);
    reading_ = reading;
}

int FakeGameServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(connections_.size());
}

bool FakeGameServer::waitForConnections(int n, double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, seconds(timeoutSeconds), [&] { return static_cast<int>(connections_.size()) >= n; });
}

bool FakeGameServer::peerClosed(int connection) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int index = resolve(connection);
    return index >= 0 && connections_[static_cast<size_t>(index)].peerClosed;
}

bool FakeGameServer::waitForPeerClosed(int connection, double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, seconds(timeoutSeconds), [&] {
        // Resolved anew at each wake-up, so -1 follows a connection accepted during the wait.
        int index = resolve(connection);
        return index >= 0 && connections_[static_cast<size_t>(index)].peerClosed;
    });
}

std::vector<ReceivedFrame> FakeGameServer::frames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

std::vector<ReceivedFrame> FakeGameServer::framesWithCmd(int32_t cmd) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ReceivedFrame> out;
    for (const ReceivedFrame& f : frames_) {
        if (f.cmd == cmd) out.push_back(f);
    }
    return out;
}

size_t FakeGameServer::frameCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_.size();
}

bool FakeGameServer::waitForFrames(size_t n, double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, seconds(timeoutSeconds), [&] { return frames_.size() >= n; });
}

bool FakeGameServer::waitForFramesWithCmd(int32_t cmd, size_t n, double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, seconds(timeoutSeconds), [&] {
        size_t count = 0;
        for (const ReceivedFrame& f : frames_) count += f.cmd == cmd ? 1 : 0;
        return count >= n;
    });
}

size_t FakeGameServer::bytesReceived(int connection) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int index = resolve(connection);
    return index < 0 ? 0 : connections_[static_cast<size_t>(index)].bytesReceived;
}

bool FakeGameServer::sawMalformedFrame() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return malformed_;
}

}  // namespace fakes
