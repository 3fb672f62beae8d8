/*
 * Runs the game's TCP link: setHost retires the old connection, opens a new one and starts its
 * detached threads, requests leave through sendOn, and received messages go in batches to the
 * pool. What ties these parts together is the pair current_ and connectState_, judged under
 * stateMutex_ wherever a thread needs both. Each thread holds its own shared_ptr and compares it
 * with current_ before it acts for the client. Stopping, sending and queueing are done after that
 * lock is released. A broken connection goes through loseConnection, which picks the one caller
 * that reports it.
 */
#include "QPKClient.h"

#include <sys/socket.h>

#include <cmath>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "AssembleFunction.h"
#include "GxBuffer.h"
#include "Message.h"
#include "NetClock.h"
#include "ReceiveMessagePool.h"
#include "RequestFrame.h"
#include "ServerConnection.h"
#include "base/Log.h"
#include "parseJsonData.h"

QPKClient* QPKClient::GetInstance() {
    static QPKClient* client = new QPKClient();  // never destroyed: its threads may run until exit
    return client;
}

QPKClient::QPKClient(ReceiveMessagePool* pool, NetClock* clock)
    : pool_(pool ? pool : ReceiveMessagePool::GetInstance()), clock_(clock ? clock : &NetClock::system()) {}

QPKClient::~QPKClient() {
    // The flag goes down before stop(), so a heartbeat thread woken by it reads false and leaves
    // its loop. The wait below is needed because the threads are detached and use this object
    // until threadEnded.
    heartThreadRunning_ = false;
    if (auto old = retireConnection(Closed)) old->stop();
    // Every thread is blocked at most in a read, a write or its heartbeat wait, and stop() ends all three.
    std::unique_lock<std::mutex> lock(threadsMutex_);
    threadsEnded_.wait(lock, [this] { return receiveThreads_.load() == 0 && heartbeatThreads_.load() == 0; });
}

std::shared_ptr<ServerConnection> QPKClient::currentConnection() const {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return current_;
}

// Hands the old connection back instead of stopping it here, so that stop() runs after the state
// lock, which the connection's threads also take, is released. With no current connection it
// returns null and just sets the state.
std::shared_ptr<ServerConnection> QPKClient::retireConnection(ConnectState next) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    std::shared_ptr<ServerConnection> old = std::move(current_);
    current_.reset();
    connectState_ = next;
    return old;
}

size_t QPKClient::queuedFrames() const {
    auto conn = currentConnection();
    return conn ? conn->queuedFrames() : 0;
}

int QPKClient::loginServerPort() const { return parseJsonData::GetInstance()->serverPort; }

int QPKClient::setHost(const std::string& address, bool) {
    // The old connection is retired before the address is looked at, so a malformed address ends
    // it too. A single piece leaves port_ at 0 and fails without opening a socket.
    if (auto old = retireConnection(Idle)) old->stop();
    std::vector<std::string> pieces = AssembleFunction::split(address, ':');
    host_ = pieces[0];
    port_ = pieces.size() > 1 ? AssembleFunction::string2Int(pieces[1]) : 0;
    connectState_ = Connecting;
    if (pieces.size() < 2) {
        connectState_ = Failed;
        return 0;
    }
    return Connect();
}

int QPKClient::Connect() {
    int state = connectState_.load();
    if (state == Idle || state == Closed) return 0;
    if (port_ < 1 || port_ > 65535) {
        connectState_ = Failed;
        return 0;
    }
    auto conn = std::make_shared<ServerConnection>(port_);
    if (!conn->socket().Create(AF_INET, SOCK_STREAM, 0) ||
        !conn->socket().Connect(host_.c_str(), static_cast<unsigned short>(port_), connectTimeoutMs_)) {
        connectState_ = Failed;
        return 0;
    }
    conn->socket().setSendTimeout(sendTimeoutMs_);
    conn->setSendTimeoutMs(sendTimeoutMs_);
    // Stamped before the connection is published, so the heartbeat thread measures silence from
    // the moment of connecting.
    conn->noteActivity(clock_->now());
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        current_ = conn;
        ++connections_;
        connectState_ = Connected;
    }

    // Counted before the thread exists, so the destructor cannot read zero while a thread is about
    // to start. If the creation throws, threadEnded takes the count back.
    ++receiveThreads_;
    try {
        std::thread(&QPKClient::receivethread_function, this, conn).detach();
    } catch (const std::system_error& e) {
        ENGINE_LOGE("net: no receive thread (%s)", e.what());
        threadEnded(receiveThreads_);
        if (auto failed = retireConnection(Failed)) failed->stop();
        return 0;
    }

    // The login server is only talked to briefly; logic servers drop silent clients.
    if (port_ != loginServerPort()) {
        // The flag is shared by successive connections, so raising it can also keep an older
        // heartbeat thread looping; that one ends at its own check against current_.
        heartThreadRunning_ = true;
        ++heartbeatThreads_;
        try {
            std::thread(&QPKClient::heartthread_function, this, conn).detach();
        } catch (const std::system_error& e) {
            ENGINE_LOGE("net: no heartbeat thread (%s)", e.what());
            threadEnded(heartbeatThreads_);
        }
    }
    return 1;
}

void QPKClient::Disconnect() {
    if (auto old = retireConnection(Closed)) old->stop();
}

void QPKClient::clearSendBuffers() {
    if (auto conn = currentConnection()) conn->clearSendQueue();
}

void QPKClient::changeHeartState(bool running) {
    // The flag is stored before the wait is cancelled, so the woken thread already reads false.
    heartThreadRunning_ = running;
    if (running) return;
    if (auto conn = currentConnection()) conn->heartbeatWake().cancel();
}

void QPKClient::sendBuffer(GxBuffer* frame) {
    if (frame) {
        sendBuffer(*frame);
    } else {
        // A null frame is treated like an empty one: a length of 0 is refused in sendOn, even on a
        // working connection.
        sendOn(currentConnection(), nullptr, 0, false);
    }
}

void QPKClient::sendBuffer(const GxBuffer& frame) {
    sendOn(currentConnection(), frame.data(), static_cast<int>(frame.length()), false);
}

// The verdict is reached under the state lock and the write is made without it, because a write
// can block for as long as the send time-out. If conn is retired in between, the write still goes
// to conn and not to its successor, and loseConnection then returns false, so no notice is queued.
void QPKClient::sendOn(const std::shared_ptr<ServerConnection>& conn, const char* frame, int n, bool fromItsOwnThread) {
    enum { Send, Refuse, Ignore } verdict;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Two null pointers compare equal, so a request made with no connection at all is refused
        // and reported, not ignored.
        if (current_ != conn) {
            verdict = Ignore;
        } else if (conn && n > 0 && connectState_.load() == Connected) {
            verdict = Send;
        } else {
            connectState_ = Closed;
            verdict = Refuse;
        }
    }
    if (verdict == Ignore) {
        // A retired connection's heartbeat: the newer connection is not its to use or to report on.
        if (!fromItsOwnThread) ENGINE_LOGE("net: request on a retired connection dropped");
        return;
    }
    if (verdict == Refuse) {
        // Each refused request is reported; the loss of the connection itself is then reported
        // too, so the heartbeat does not report it once more.
        if (conn) {
            conn->needOfflineNotice = false;
            conn->shutdown();
        }
        queueOfflineNotice();
        return;
    }
    if (conn->send(frame, n)) return;
    if (loseConnection(conn)) queueOfflineNotice();
}

void QPKClient::sendPayload(int cmd, const char* payload, unsigned size,
                            const std::shared_ptr<ServerConnection>* conn) {
    GxBuffer frame;
    writeRequestFrame(frame, cmd, std::floor(clock_->now()), payload, size);
    if (conn) {
        sendOn(*conn, frame.data(), static_cast<int>(frame.length()), true);
    } else {
        sendBuffer(frame);
    }
}

// When a failed write and the receive thread notice the same break, the first turns Connected into
// Closed and the second gets false. The notice is claimed only if wasUp holds, so after a receive
// exception (state Failed) it stays unclaimed for the heartbeat thread.
bool QPKClient::loseConnection(const std::shared_ptr<ServerConnection>& conn) {
    bool wasUp;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        wasUp = current_ == conn && connectState_.load() == Connected;
        if (wasUp) connectState_ = Closed;
    }
    conn->shutdown();
    return wasUp && conn->claimOfflineNotice();
}

void QPKClient::queueOfflineNotice() { pool_->AddRecevieMessage(Message::makeOutLine()); }

// Both steps need the mutex: without it the destructor could see zero and destroy the condition
// variable before notify_all reached it. A thread must not touch the client after this call.
void QPKClient::threadEnded(std::atomic<int>& counter) {
    std::lock_guard<std::mutex> lock(threadsMutex_);
    --counter;
    threadsEnded_.notify_all();
}

void QPKClient::receivethread_function(std::shared_ptr<ServerConnection> conn) {
    std::vector<std::unique_ptr<Message>> batch;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(stateMutex_);
            if (current_ != conn || connectState_.load() != Connected) break;
        }
        bool ok;
        int bytesRead = 0;
        try {
            ok = conn->receiveStep(batch, &bytesRead);
        } catch (const std::exception& e) {
            // Out of memory, most likely: give the connection up without a notice of this thread's.
            ENGINE_LOGE("net: receive failed (%s)", e.what());
            {
                std::lock_guard<std::mutex> lock(stateMutex_);
                if (current_ == conn) connectState_ = Failed;
            }
            conn->shutdown();
            break;
        }
        // Only what the server sends shows it is there; the client's own requests prove nothing.
        if (bytesRead > 0) conn->noteActivity(clock_->now());
        // The batch is handled before ok is looked at, so messages read ahead of a break are
        // queued in front of the connection-lost notice.
        if (!batch.empty()) {
            bool stillCurrent;
            {
                std::lock_guard<std::mutex> lock(stateMutex_);
                stillCurrent = current_ == conn;
            }
            if (stillCurrent) {
                if (!pool_->addMessages(batch)) {
                    ENGINE_LOGE("net: the server sent more than the client can hold, connection given up");
                    ok = false;
                }
            } else {
                batch.clear();  // read after the client moved on: no screen expects it any more
            }
        }
        if (!ok) {
            if (loseConnection(conn)) queueOfflineNotice();
            break;
        }
    }
    conn.reset();
    threadEnded(receiveThreads_);
}

// Waits first, so the first heartbeat goes out 15 seconds after the connect. If the server stays
// silent from second 0, the wakes near 15 and 30 send heartbeats, and the first wake that finds
// more than 45 seconds of silence gives the connection up.
void QPKClient::heartthread_function(std::shared_ptr<ServerConnection> conn) {
    while (heartThreadRunning_.load()) {
        if (!clock_->sleepFor(kHeartbeatInterval, conn->heartbeatWake())) break;
        if (!heartThreadRunning_.load()) break;
        bool isCurrent;
        int state;
        {
            std::lock_guard<std::mutex> lock(stateMutex_);
            isCurrent = current_ == conn;
            state = connectState_.load();
        }
        if (!isCurrent) break;  // replaced or disconnected: a newer connection has threads of its own
        if (state == Connected) {
            // A server that answers nothing (not even the heartbeats) is gone, however many
            // requests the client still writes to it.
            if (clock_->now() - conn->lastActiveTime() > kActivityLimit) {
                if (loseConnection(conn)) queueOfflineNotice();
            } else {
                sendHeartbeat(conn);
            }
        } else if (conn->claimOfflineNotice()) {
            // Lost without a report yet (the receive thread gave up without one).
            bool stillCurrent;
            {
                // The connection may have been replaced since the check above, so the state is set
                // and the notice queued only if conn is still current.
                std::lock_guard<std::mutex> lock(stateMutex_);
                stillCurrent = current_ == conn;
                if (stillCurrent) connectState_ = Closed;
            }
            conn->shutdown();
            if (stillCurrent) queueOfflineNotice();
        }
    }
    conn.reset();
    threadEnded(heartbeatThreads_);
}
