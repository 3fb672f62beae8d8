#pragma once
// ReceiveMessagePool: the hand-over of received messages from the network threads to the main
// thread. Any thread queues a Message; once per frame the main thread's drain (scheduled under
// "recv_data_dispose") takes the whole batch out under the pool lock, releases the lock and only
// then dispatches, in arrival order: the 24 built-in notices run their parsers and post their
// notifications, every other code goes to the route table. Each message is deleted right after
// its dispatch. A message queued while a batch is dispatched (a handler's connection-lost notice)
// waits for the next frame.
//
// The messages a server sends are bounded (count and bytes) so that a peer flooding the client
// while the main thread is busy cannot make it grow without end; the client's own notices are
// always taken.
//
// Locking: the pool lock guards the queue only; it is a leaf (nothing else is locked under it) and
// is never held while a handler runs, so handlers may send requests and queue messages.
// Ownership: the pool owns every queued message. The process-wide pool lives until exit.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Message.h"
#include "base/Subscription.h"

class CommandRoute;

// A player-wide notice the pool handles itself instead of routing it: the server message, its
// parser, the function that runs the parser (it decodes the payload into the data stores and
// answers whether it decoded), and the notifications posted afterwards, in order, so observers
// always read stores that are already written.
struct BuiltinNotice {
    int cmd;
    const char* message;  // the schema message
    const char* parser;   // the Pz class that decodes it
    bool (*parse)(Message* message);
    const char* notifications[2];  // posted in this order; null entries are skipped
    // Code 25: a successful decode marks the role panel for refreshing.
    bool marksRoleInfoChanged;
};

class ReceiveMessagePool {
public:
    // The process-wide pool. Every call makes sure its drain is scheduled on the director's
    // scheduler (every frame, under "recv_data_dispose"), so the drain survives a director reset.
    // Main thread.
    static ReceiveMessagePool* GetInstance();

    // A pool dispatching to the given route table (the shared one by default). Only GetInstance
    // schedules the per-frame drain; other pools are drained by calling update or scheduleDrain.
    explicit ReceiveMessagePool(CommandRoute* routes = nullptr);

    // What may wait for the main thread: messages and their bytes (payloads and headers).
    struct Limits {
        size_t maxMessages = 4096;
        size_t maxBytes = 16u << 20;
    };
    void setLimits(const Limits& limits);
    Limits limits() const;
    ReceiveMessagePool(const ReceiveMessagePool&) = delete;
    ReceiveMessagePool& operator=(const ReceiveMessagePool&) = delete;

    // Any thread. Takes the message; one with a negative command code is refused and deleted.
    void AddRecevieMessage(Message* message);
    void AddRecevieMessage(std::unique_ptr<Message> message);
    // Any thread. Queues a batch of received messages in order under one lock and leaves the
    // vector empty. False when the batch did not fit the limits: the messages that fit are
    // queued, the rest dropped.
    bool addMessages(std::vector<std::unique_ptr<Message>>& messages);

    // The drain. Main thread.
    void update(float dt);
    // Schedules update as every frame's drain (once; again after the scheduler forgot it). The
    // drain is the pool's own: it ends when the pool is destroyed.
    void scheduleDrain();
    bool isDrainScheduled() const;

    // Takes every queued message out without dispatching it.
    std::vector<std::unique_ptr<Message>> takeAll();
    size_t pendingCount() const;
    size_t pendingBytes() const;  // counted as the limits count them

    // How built-in notices announce themselves. The default posts through the engine's
    // notification centre (no object attached); observers run inside the call.
    using NotificationPoster = std::function<void(const std::string& name)>;
    void setNotificationPoster(NotificationPoster poster);

    // Which codes are built-in notices, for every pool: the parsers' library, which lies above
    // the connection, installs its table here before main (BuiltinNotices.h). Until one is
    // installed every code is routed. Not to be changed while a pool drains.
    using BuiltinLookup = const BuiltinNotice* (*)(int cmd);
    static void setBuiltinNotices(BuiltinLookup lookup);

private:
    void dispatch(Message* message);

    CommandRoute* routes_;
    NotificationPoster poster_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Message>> queue_;
    size_t queuedBytes_ = 0;
    Limits limits_;
    engine::Subscription drain_;  // the per-frame drain, which ends with the pool
};
