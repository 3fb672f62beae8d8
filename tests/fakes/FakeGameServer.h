#pragma once
// FakeGameServer: a game-server double for tests, listening on 127.0.0.1 at an ephemeral port
// (make several for the login and the logic servers). It accepts any number of connections,
// reads and decodes the client's frames and records each with its arrival time, sends any bytes
// (valid frames, truncated ones, odd lengths and timestamps, several frames in one write or one
// frame in pieces), answers requests by script after a delay, and can close or reset a
// connection, go silent (no scripted answers) or stop reading.
//
// Threads: one service thread polls every socket; every public call is thread-safe. Every wait
// takes a time-out, and the server stops by itself after its lifetime even if a test forgets it.
// Connections are numbered from 0 in the order accepted; -1 means the newest one.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fakes {

struct ReceivedFrame {
    int connection = 0;
    int32_t length = 0;
    double timestamp = 0;
    int32_t cmd = 0;
    std::string payload;
    std::chrono::steady_clock::time_point arrival;
};

// Bytes to send on the connection a request came from, after a delay.
struct ScriptedSend {
    std::string bytes;
    double delaySeconds = 0;
};

class FakeGameServer {
public:
    using Responder = std::function<std::vector<ScriptedSend>(const ReceivedFrame&)>;

    explicit FakeGameServer(double lifetimeSeconds = 120);
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    int port() const { return port_; }
    std::string address() const;  // "127.0.0.1:<port>"

    // Frame bytes: a well-formed frame, and one with any length field (truncated or odd frames).
    static std::string frame(int32_t cmd, const std::string& payload, double timestamp = 0);
    // The frame of a protobuf message.
    template <class Message>
    static std::string frameOf(int32_t cmd, const Message& message) {
        return frame(cmd, message.SerializeAsString());
    }
    static std::string frameWithLength(int32_t lengthField, int32_t cmd, const std::string& payload,
                                       double timestamp = 0);

    int connectionCount() const;  // accepted so far
    bool waitForConnections(int n, double timeoutSeconds) const;
    // True once the client closed its side of the connection (or the connection is gone).
    bool waitForPeerClosed(int connection, double timeoutSeconds) const;
    bool peerClosed(int connection) const;

    std::vector<ReceivedFrame> frames() const;
    std::vector<ReceivedFrame> framesWithCmd(int32_t cmd) const;
    size_t frameCount() const;
    bool waitForFrames(size_t n, double timeoutSeconds) const;
    bool waitForFramesWithCmd(int32_t cmd, size_t n, double timeoutSeconds) const;
    size_t bytesReceived(int connection) const;
    // A frame whose length field is below 12 or above 1 MiB stops the decoding of that connection.
    bool sawMalformedFrame() const;

    bool send(const std::string& bytes, int connection = -1);
    bool sendFrame(int32_t cmd, const std::string& payload, double timestamp = 0, int connection = -1);
    // Each piece a write of its own with a pause between, so the client's reads see them apart.
    bool sendInPieces(const std::string& bytes, const std::vector<size_t>& pieceSizes, double pauseSeconds,
                      int connection = -1);

    // Scripts: every frame with this command code gets the responder's sends. A later script for
    // the same code replaces the earlier one.
    void onRequest(int32_t cmd, Responder responder);
    void replyTo(int32_t cmd, const std::string& bytes, double delaySeconds = 0);

    void closeConnection(int connection = -1);  // orderly close (FIN)
    void resetConnection(int connection = -1);  // abortive close (RST)
    void setSilent(bool silent);                // scripted answers are not sent while silent
    void setReading(bool reading);              // when false the client's bytes pile up unread
    // A write to a client that stops reading gives up (send returns false) after this long; applies
    // to connections accepted afterwards. 5 s by default.
    void setWriteTimeout(double seconds);
    void stop();  // ends the server's thread (joined when called from another); also run by the destructor

    // Waits until the server has read everything written to it before the call and sent every
    // scripted answer that is due; answers scheduled for later do not count (false when the
    // time-out passed first).
    bool waitIdle(double timeoutSeconds) const;
    // The same in two steps, so that several servers can be waited for at once: take each one's
    // mark, then wait on each.
    long idleMark() const;
    bool waitIdleSince(long mark, double timeoutSeconds) const;
    // Scripted answers written so far.
    size_t scriptedSent() const;

private:
    struct Connection {
        int fd = -1;
        bool peerClosed = false;
        bool decoding = true;
        std::string pending;
        size_t bytesReceived = 0;
    };
    struct Timed {
        std::chrono::steady_clock::time_point due;
        int connection;
        std::string bytes;
    };

    void run();
    void acceptAll();
    void readFrom(int index);
    void decode(int index);
    void sendDue();
    int resolve(int connection) const;  // REQUIRES: mutex_ held
    bool writeAll(int fd, const std::string& bytes);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    int listenFd_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> stopping_{false};
    bool silent_ = false;
    bool reading_ = true;
    double writeTimeoutSeconds_ = 5;
    bool malformed_ = false;
    long idleCycles_ = 0;
    size_t scriptedSent_ = 0;
    std::vector<Connection> connections_;
    std::vector<ReceivedFrame> frames_;
    std::vector<std::pair<int32_t, Responder>> scripts_;
    std::vector<Timed> timed_;
    std::mutex writeMutex_;  // one writer at a time, so pieces and frames never interleave
    std::thread thread_;
};

}  // namespace fakes
