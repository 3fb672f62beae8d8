#pragma once
// QPKClient: the one TCP client of the game servers, first the login server's and then a logic
// server's. It writes the frames the request functions build, reads and cuts the server's frames
// on a receive thread, keeps a logic-server connection alive with a heartbeat thread, and turns
// every failure into the connection-lost notice (520) queued on the received-message pool like a
// received message. Screens see no sockets or threads: they call setHost, Disconnect,
// getConnectState, clearSendBuffers, changeHeartState and the Client_CallMethod requests.
//
// Connections: each successful connect is a ServerConnection of its own, with its own socket and
// its own receive and (off the login server's port) heartbeat thread. A thread acts on the client
// only while its connection is still the current one: an older connection's thread never reads,
// writes, closes or changes the state of a newer one, and queues no notice. A deliberate
// Disconnect queues none either.
//
// Threads: setHost, Disconnect and changeHeartState on the main thread; requests on any thread
// (the main thread, the heartbeat thread for the heartbeat, a host thread for a payment report).
// Locks: the state lock (current connection and the state changes tied to it) and each
// connection's send and receive locks are leaves; no thread queues a message while it holds any
// of them. The connection state and the heartbeat flag are atomic.
//
// The process-wide client (GetInstance) is never destroyed. A client made directly (tests) stops
// its connection and waits for its threads when destroyed.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Poker.h"
#include "common/CommonEnum.pb.h"

namespace google {
namespace protobuf {
class Message;
}  // namespace protobuf
}  // namespace google

class GxBuffer;
class NetClock;
class ReceiveMessagePool;
class ServerConnection;

enum ConnectState { Idle = 0, Connecting = 1, Connected = 2, Failed = 3, Closed = 4 };

class QPKClient {
public:
    static constexpr double kHeartbeatInterval = 15.0;  // seconds between heartbeats
    static constexpr double kActivityLimit = 45.0;      // seconds without activity that mean the link is gone
    static constexpr int kDefaultConnectTimeoutMs = 2000;
    // A write that cannot go on for this long (the server stopped reading) counts as a write error,
    // so a stalled peer cannot block the calling screen for good.
    static constexpr int kDefaultSendTimeoutMs = 5000;

    static QPKClient* GetInstance();

    // A client queueing into the given pool (the process one when null) and timed by the given
    // clock (the system clock when null). Both must outlive the client.
    explicit QPKClient(ReceiveMessagePool* pool = nullptr, NetClock* clock = nullptr);
    ~QPKClient();
    QPKClient(const QPKClient&) = delete;
    QPKClient& operator=(const QPKClient&) = delete;

    // "a.b.c.d:port": retires the current connection and connects, blocking for at most the
    // connect time-out. 1 when connected, 0 otherwise (state Failed); a text without ":", a port
    // outside 1 to 65535 or an address that is not dotted IPv4 is a failed connect. The flag has
    // no effect.
    int setHost(const std::string& address, bool unused = false);
    void Disconnect();
    int getConnectState() const { return connectState_.load(); }
    // Successful connects so far: it changes exactly when a new connection becomes the current
    // one, so a screen can tell whether what it sent went out on the connection it has now.
    uint64_t connectionNumber() const { return connections_.load(); }
    void clearSendBuffers();
    // False ends the current connection's heartbeat thread at once. Every later connect to a port
    // other than the login server's sets the flag again and starts a heartbeat of its own.
    void changeHeartState(bool running);

    // Queues one framed request on the current connection and writes the whole queue. When not
    // connected (or the frame is empty) nothing is written, the state becomes Closed and one
    // connection-lost notice is queued.
    void sendBuffer(GxBuffer* frame);
    void sendBuffer(const GxBuffer& frame);

    // Settings. The connect time-out applies from the next setHost, the send time-out from the next
    // connection.
    void setConnectTimeoutMs(int ms) { connectTimeoutMs_ = ms; }
    void setSendTimeoutMs(int ms) { sendTimeoutMs_ = ms; }

    // Requests. Each fills one message of the schema (never its cmdCode field), frames it under
    // the message's own command code and sends it as sendBuffer does; none returns anything, and
    // the answer arrives later as a message. A message that cannot be encoded sends nothing.
    void Client_CallMethodHeart();                                                             // 34956 heartbeat
    void Client_CallMethod();                                                                  // 1 world time
    void Client_CallMethod_Player(const std::string& name);                                    // 30 enter the hall
    void Client_CallMethod(int iconIndex);                                                     // 5 change portrait
    void Client_CallMethod_InHome(int roomIndex);                                              // 8 enter a room
    void Client_CallMethod_BeginGame();                                                        // 12 ready
    void Client_CallMethod_IsGrap(bool isGrap);                                                // 14 bid
    void Client_CallMethodAccount(const std::string& accountId, const std::string& password);  // 40961
    // 20: the cards travel as their wire texts; a pass sends none of them. A list holding
    // something that is no card sends nothing (logged).
    void Client_CallMethod_PlayerOutCards(msg::data::CardType cardType, bool isPass, const std::vector<poker>& cards);
    void Client_CallMethod_Chat(int chatIndex, msg::data::ChatType chatType);                 // 17
    void Client_CallMethod_ExitHome();                                                        // 23 leave the room
    void Client_CallMethodRegist(const std::string& accountId, const std::string& password);  // 40963
    void Client_CallMethod_IsReady();                                                         // 10 room information
    void Client_CallMethod_EnterActivity(int index);                                          // 161
    void Client_CallMethod_UpdateMessage(const std::string& phoneNumber, const std::string& receivingAddress);  // 44
    void Client_CallMethod_CanEnter();                                                          // 26 may I enter
    void Client_CallMethod_CreatName(int sex);                                                  // 28 random name
    void Client_CallMethod_CreatRole(const std::string& roleName, int headIndex);               // 3
    void Client_CallMethod_CompliteTask(const std::string& taskCode);                           // 112
    void Client_CallMethod_HeadLock(int index);                                                 // 145 unlock a portrait
    void Client_CallMethod_HeadLockOver(int index);                                             // 144
    void Client_CallMethod_AchieveOver(int index);                                              // 128
    void Client_CallMethod_CompliteAchieve(int index);                                          // 131
    void Client_CallMethod_HaveNoMoney();                                                       // 36 relief money
    void Client_CallMethod_OffLine(const std::string& sessionId, const std::string& roleName);  // 38 reconnection
    void Client_CallMethod_GetOtherInfor();                                                     // 34 rejoin a hand
    void Client_CallMethod_GetAwardResult(const std::string& bonusId);                          // 165
    void Client_CallMethod_SendCanEnterLottery();                                               // 195
    void Client_CallMethod_SendLottery();                                                       // 192
    void Client_CallMethod_SendBuyGoods(const std::string& code);                               // 224
    void Client_CallMethod_GmMoney(const std::string& arrayJsonStr);                            // 256
    void Client_CallMethod_SendReconnetEnter();                                                 // 32
    void Client_CallMethod_SendSign();                                                          // 266
    void Client_CallMethod_SendUpdateOnline();                                                  // 41
    void Clinet_CallMethod_SendRequestLineUpServer(const std::string& queueId);                 // 40965
    void Client_CallMethod_SendLinkGameSever(const std::string& sessionId);  // 34952 logic-server login
    void Client_CallMethod_SendDeposit(bool isAuto);                         // 47 auto-play
    void Client_CallMethod_SendReChargeResult(const std::string& orderId, const std::string& shopId);  // 51
    void Client_CallMethod_SendRedouble(bool isRedouble);                                              // 52

    const std::string& host() const { return host_; }
    int port() const { return port_; }
    NetClock& clock() const { return *clock_; }
    // Threads alive right now; old connections' threads count until they have ended.
    int receiveThreadCount() const { return receiveThreads_.load(); }
    int heartbeatThreadCount() const { return heartbeatThreads_.load(); }
    size_t queuedFrames() const;

private:
    int Connect();
    std::shared_ptr<ServerConnection> currentConnection() const;
    // Takes the current connection out (state lock), so its threads find themselves retired.
    std::shared_ptr<ServerConnection> retireConnection(ConnectState next);
    // When conn is current and Connected: state Closed, and true when no notice of its loss was
    // queued yet (the caller queues it). The socket is shut down either way.
    bool loseConnection(const std::shared_ptr<ServerConnection>& conn);
    void sendOn(const std::shared_ptr<ServerConnection>& conn, const char* frame, int n, bool fromItsOwnThread);
    // Frames a payload under cmd, stamped with the clock's whole seconds, and sends it: on the
    // current connection, or on conn when the caller is that connection's own thread.
    void sendPayload(int cmd, const char* payload, unsigned size,
                     const std::shared_ptr<ServerConnection>* conn = nullptr);
    // The request functions' shared step: encode into exactly the encoded size, frame, send.
    void sendRequest(const google::protobuf::Message& message, const std::shared_ptr<ServerConnection>* conn = nullptr);
    void queueOfflineNotice();
    // The login server's port (parseJsonData::serverPort): connections to it get no heartbeat.
    int loginServerPort() const;

    void receivethread_function(std::shared_ptr<ServerConnection> conn);
    void heartthread_function(std::shared_ptr<ServerConnection> conn);
    void sendHeartbeat(const std::shared_ptr<ServerConnection>& conn);
    void threadEnded(std::atomic<int>& counter);

    ReceiveMessagePool* pool_;
    NetClock* clock_;
    std::string host_;
    int port_ = 0;
    int connectTimeoutMs_ = kDefaultConnectTimeoutMs;
    int sendTimeoutMs_ = kDefaultSendTimeoutMs;

    std::atomic<int> connectState_{Idle};
    std::atomic<uint64_t> connections_{0};
    std::atomic<bool> heartThreadRunning_{false};
    mutable std::mutex stateMutex_;
    std::shared_ptr<ServerConnection> current_;

    std::atomic<int> receiveThreads_{0};
    std::atomic<int> heartbeatThreads_{0};
    std::mutex threadsMutex_;
    std::condition_variable threadsEnded_;
};
