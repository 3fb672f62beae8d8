#pragma once
// The frame clock's callbacks: per-node updates and keyed timers. A timer is identified by its
// key text together with its target (any object's address); scheduling a live (key, target) again
// updates that timer in place instead of adding a second one. Callbacks run in Director::step:
// first every per-node update (by priority, then in order of registration), then every timer in
// order of registration. Main thread only; performFunctionInMainThread may be called from any
// thread.
//
// Timing rules, all counted in frame time (the dt given to update):
//  - a callback scheduled or re-scheduled during a step first runs in the next step;
//  - a timer with a delay first fires once the time since it was scheduled reaches the delay,
//    then every interval; interval 0 means once every step (even a step of zero time);
//  - an interval timer that falls behind (a long step) fires once per interval passed;
//  - repeat counts the calls after the first: repeat 0 fires once, kRepeatForever never ends;
//  - re-scheduling replaces the callback, interval, repeat and delay and starts counting afresh;
//  - times within a microsecond of a deadline count as reached (frame steps of 1/60 s do not
//    add up exactly).
// A target that is a Ref is retained while its callback runs, so a callback may remove or release
// its own object. Unscheduling (even the running callback itself) takes effect at once.
//
//   scheduler->schedule([this](float) { drain(); }, this, 0, false, "recv_data_dispose");

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "base/Subscription.h"

namespace engine {

using SchedulerCallback = std::function<void(float)>;

constexpr unsigned int kRepeatForever = UINT_MAX - 1;

// The owner of scheduled callbacks. Built implicitly from any pointer: an object derived from
// Ref is known by its Ref part (and retained during its calls), anything else by its address.
class SchedulerTarget {
public:
    SchedulerTarget(std::nullptr_t) {}  // NOLINT: implicit by design
    template <class T>
    SchedulerTarget(T* p) {  // NOLINT: implicit by design
        using Plain = typename std::remove_cv<T>::type;
        if constexpr (std::is_base_of<Ref, Plain>::value) {
            ref_ = const_cast<Plain*>(p);
            id_ = ref_;
        } else {
            id_ = p;
        }
    }
    const void* id() const { return id_; }
    Ref* ref() const { return ref_; }

private:
    const void* id_ = nullptr;
    Ref* ref_ = nullptr;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A paused schedule pauses the target as a whole (see pauseTarget).
    void schedule(SchedulerCallback callback, SchedulerTarget target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    // Repeats for ever, no delay.
    void schedule(SchedulerCallback callback, SchedulerTarget target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, SchedulerTarget target);
    bool isScheduled(const std::string& key, SchedulerTarget target) const;
    // A timer of its own identity, for an owner that is no node: it ends with the returned
    // handle, and no other timer (of any object, at any address, under any key) is ever taken
    // for it. key only names it in logs and dumps. The handle is active() until the timer ends
    // (cancelled, its last call made, or dropped by unscheduleAll).
    Subscription scheduleScoped(SchedulerCallback callback, float interval, unsigned int repeat, float delay,
                                const std::string& key);

    // Calls target->update(dt) every step. Lower priorities run first. Scheduling an update that
    // exists changes its priority.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdateCallback([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void scheduleUpdateCallback(SchedulerCallback callback, SchedulerTarget target, int priority, bool paused);
    void unscheduleUpdate(SchedulerTarget target);
    bool isUpdateScheduled(SchedulerTarget target) const;

    // Drops every timer and the update of the target, and forgets that it was paused.
    void unscheduleAllForTarget(SchedulerTarget target);
    void unscheduleAll();

    // A paused target's callbacks neither run nor count time. The pause belongs to the target while
    // it has callbacks; a target with none has nothing to pause.
    void pauseTarget(SchedulerTarget target);
    void resumeTarget(SchedulerTarget target);
    bool isTargetPaused(SchedulerTarget target) const;

    // Thread-safe: runs fn on the main thread in the next step, after the timers.
    void performFunctionInMainThread(std::function<void()> fn);

    // One frame of callbacks. Called by the director.
    void update(float dt);

    size_t getTimerCount() const { return index_.size(); }

private:
    struct TargetState {
        bool paused = false;
        int callbacks = 0;
    };
    struct Entry {
        std::shared_ptr<const SchedulerCallback> callback;
        const void* target = nullptr;
        Ref* ref = nullptr;
        TargetState* state = nullptr;
        bool dead = false;
        uint64_t armedStep = 0;
        // timers
        std::string key;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned int repeat = 0;
        unsigned int executed = 0;
        bool useDelay = false;
        uint64_t generation = 0;
        // updates
        int priority = 0;
        uint64_t order = 0;
    };
    struct TimerKey {
        const void* target;
        std::string key;
        bool operator==(const TimerKey& o) const { return target == o.target && key == o.key; }
    };
    struct TimerKeyHash {
        size_t operator()(const TimerKey& k) const {
            return std::hash<const void*>()(k.target) ^ (std::hash<std::string>()(k.key) * 31u);
        }
    };

    TargetState* attach(const void* target, bool paused);
    void detach(Entry* entry);
    void kill(Entry* entry);
    void runTimer(Entry* timer, float dt);
    bool fire(Entry* timer, float dt);
    void call(Entry* entry, float dt);
    void insertUpdate(std::unique_ptr<Entry> entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> timers_;
    std::unordered_map<TimerKey, Entry*, TimerKeyHash> index_;
    std::vector<std::unique_ptr<Entry>> updates_;
    std::vector<std::unique_ptr<Entry>> pendingUpdates_;
    std::unordered_map<const void*, Entry*> updateIndex_;
    std::unordered_map<const void*, TargetState> targets_;
    uint64_t step_ = 0;
    uint64_t nextOrder_ = 0;
    int updating_ = 0;
};

}  // namespace engine
