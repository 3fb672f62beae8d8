/*
 * Carries messages from the network threads to the game's scheduler: they are queued under mutex_,
 * and update, run by the scheduled drain, takes them all and dispatches each in order. A message
 * with a built-in notice is parsed and announced by notification names; the others go to the
 * command routes. queuedBytes_ changes together with queue_ under the same lock, so the limits can
 * be checked without walking the queue.
 */
#include "ReceiveMessagePool.h"

#include <algorithm>

#include "CommandRoute.h"
#include "RoleControlData.h"
#include "base/NotificationCenter.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

namespace {

const char* const kDrainKey = "recv_data_dispose";

// Constant-initialised, so it is null before any static initialiser installs a table.
ReceiveMessagePool::BuiltinLookup builtinLookup = nullptr;

size_t sizeOf(const Message& message) {
    return Message::kHeaderSize + static_cast<size_t>(message.dataLen > 0 ? message.dataLen : 0);
}

}  // namespace

ReceiveMessagePool* ReceiveMessagePool::GetInstance() {
    static ReceiveMessagePool* pool = new ReceiveMessagePool();  // never destroyed: network threads queue until exit
    pool->scheduleDrain();
    return pool;
}

ReceiveMessagePool::ReceiveMessagePool(CommandRoute* routes)
    : routes_(routes ? routes : CommandRoute::sharedCommandRoute()),
      poster_([](const std::string& name) { engine::NotificationCenter::getInstance()->postNotification(name); }) {}

void ReceiveMessagePool::scheduleDrain() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Makes repeated GetInstance calls cheap: an active drain is kept, and while there is no
    // scheduler yet a later call tries again.
    if (!scheduler || drain_.active()) return;
    drain_ = scheduler->scheduleScoped([this](float dt) { update(dt); }, 0, engine::kRepeatForever, 0, kDrainKey);
}

bool ReceiveMessagePool::isDrainScheduled() const { return drain_.active(); }

void ReceiveMessagePool::AddRecevieMessage(Message* message) { AddRecevieMessage(std::unique_ptr<Message>(message)); }

// Applies no limits, unlike addMessages, so a connection-lost notice still gets in when the pool
// is full.
void ReceiveMessagePool::AddRecevieMessage(std::unique_ptr<Message> message) {
    if (!message || message->cmd < 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    queuedBytes_ += sizeOf(*message);
    queue_.push_back(std::move(message));
}

bool ReceiveMessagePool::addMessages(std::vector<std::unique_ptr<Message>>& messages) {
    bool fitted = true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& message : messages) {
            if (!message || message->cmd < 0) continue;
            size_t bytes = sizeOf(*message);
            // With maxBytes 1000 and 900 queued, 100 are left and a message of 150 is refused. If
            // 1200 are queued, the min makes the room 0, where the plain unsigned subtraction
            // would wrap to a huge number.
            if (queue_.size() >= limits_.maxMessages ||
                bytes > limits_.maxBytes - std::min(queuedBytes_, limits_.maxBytes)) {
                fitted = false;
                break;
            }
            queuedBytes_ += bytes;
            queue_.push_back(std::move(message));
        }
    }
    // What did not fit is dropped with the rest of the vector, while messages moved before it stay
    // queued.
    messages.clear();
    return fitted;
}

void ReceiveMessagePool::setLimits(const Limits& limits) {
    std::lock_guard<std::mutex> lock(mutex_);
    limits_ = limits;
}

ReceiveMessagePool::Limits ReceiveMessagePool::limits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return limits_;
}

std::vector<std::unique_ptr<Message>> ReceiveMessagePool::takeAll() {
    std::vector<std::unique_ptr<Message>> batch;
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(queue_);
    queuedBytes_ = 0;
    return batch;
}

size_t ReceiveMessagePool::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

size_t ReceiveMessagePool::pendingBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queuedBytes_;
}

void ReceiveMessagePool::setNotificationPoster(NotificationPoster poster) { poster_ = std::move(poster); }

void ReceiveMessagePool::setBuiltinNotices(BuiltinLookup lookup) { builtinLookup = lookup; }

void ReceiveMessagePool::update(float) {
    // Handlers run without the lock, so they may queue messages themselves; those wait for the
    // next update.
    std::vector<std::unique_ptr<Message>> batch = takeAll();
    for (auto& message : batch) {
        dispatch(message.get());
        message.reset();
    }
}

void ReceiveMessagePool::dispatch(Message* message) {
    const BuiltinNotice* notice = builtinLookup ? builtinLookup(message->cmd) : nullptr;
    if (!notice) {
        routes_->RoutingCallback(message);
        return;
    }
    // Only the role flag depends on the decoding; the notifications are posted either way.
    bool decoded = notice->parse && notice->parse(message);
    if (decoded && notice->marksRoleInfoChanged) RoleControlData::GetInstance()->roleInfoChanged = true;
    for (const char* name : notice->notifications) {
        if (name && poster_) poster_(name);
    }
}
