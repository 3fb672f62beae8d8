#pragma once
// ServerConnection: one successful connect to a game server, with everything that belongs to it
// alone: the socket, the send queue, the received bytes not yet cut into frames, the last-activity
// time and the wake-up of its heartbeat wait. The client and the connection's own receive and
// heartbeat threads share it through shared_ptr; the last of them to let go closes the socket, so
// the descriptor is closed exactly once and never while a thread still uses it. A thread that
// outlives its connection's turn only ever touches this object, never a newer connection.
//
// Locks (both leaves: nothing else is locked while either is held):
// - the send lock guards the send queue and every write on the socket;
// - the receive lock guards the stream for a whole receive step.
// Other threads stop the connection with stop(), which shuts the socket down (waking a blocked
// read or write) and cancels the heartbeat wait.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "Message.h"
#include "MessageStream.h"
#include "NetClock.h"
#include "ODSocket.h"

class ServerConnection {
public:
    explicit ServerConnection(int port) : port_(port) {}
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    ODSocket& socket() { return socket_; }
    int port() const { return port_; }

    // Copies one frame to the back of the send queue and writes the whole queue, front first,
    // until it is empty. False on a write error or when the queue is not written within the send
    // time-out (the whole call, however many writes it takes); the unwritten frames stay queued.
    bool send(const char* frame, int n);
    // The bound of each send call; 0 waits as long as the socket does.
    void setSendTimeoutMs(int ms) { sendTimeoutMs_ = ms; }
    void clearSendQueue();
    size_t queuedFrames() const;

    // One receive step: reads (see MessageStream::Write) and cuts every complete frame into out.
    // False when the read failed, the stream ended or a frame was malformed; frames completed
    // before that are still cut. A frame carrying a code only the client itself makes (the
    // connection-lost notice) is dropped with a log line. *bytesRead, when given, gets the
    // bytes read in the step.
    bool receiveStep(std::vector<std::unique_ptr<Message>>& out, int* bytesRead = nullptr);

    void noteActivity(double seconds) { lastActiveTime_.store(seconds); }
    double lastActiveTime() const { return lastActiveTime_.load(); }

    // Whether the loss of this connection is still to be reported. A connection is lost once and
    // gets one connection-lost notice: the first thread to find it gone (a failed read or write,
    // the heartbeat's limit or its check, a refused request) queues it. claimOfflineNotice() is
    // true for that one caller only.
    bool claimOfflineNotice() { return needOfflineNotice.exchange(false); }
    std::atomic<bool> needOfflineNotice{true};

    WaitCancel& heartbeatWake() { return heartbeatWake_; }
    void shutdown() { socket_.Shutdown(); }
    void stop();  // shutdown() and end the heartbeat wait

private:
    // One queued frame: an owned copy and how much of it the socket has taken.
    struct SendBuffer {
        std::unique_ptr<char[]> data;
        int sent;
        int length;
    };

    const int port_;
    std::atomic<int> sendTimeoutMs_{0};
    ODSocket socket_;
    mutable std::mutex sendMutex_;
    std::deque<SendBuffer> sendQueue_;
    std::mutex receiveMutex_;
    MessageStream stream_;
    std::atomic<double> lastActiveTime_{0};
    WaitCancel heartbeatWake_;
};
