/*
 * Runs timers and per-step updates from update(), which calls the live, unpaused updates in
 * priority order and then the timers. Entries sit in lists owned by the scheduler and are looked
 * up through index_ and updateIndex_, while targets_ holds one shared state per target with its
 * callback count and pause flag. Unscheduling takes an entry out of its index and marks it dead;
 * compact() destroys it once no step is running. Updates added during a step wait in
 * pendingUpdates_, so the list being walked does not shift.
 */
#include "scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/MainThreadQueue.h"

namespace engine {
namespace {

// Frame steps of 1/60 s do not add up exactly; a deadline missed by less than this is reached.
constexpr double kTimeEpsilon = 1e-6;

// Negative, NaN and infinite values become 0, which means every step for an interval and no wait
// for a delay.
double sanitize(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { unscheduleAll(); }

// The pause flag belongs to the target, so adding one paused callback pauses all those the target
// already has, while adding an unpaused one does not resume them. Entries keep the returned
// pointer, so elements of targets_ must not move when others are added.
Scheduler::TargetState* Scheduler::attach(const void* target, bool paused) {
    TargetState& state = targets_[target];
    if (state.callbacks == 0) state.paused = false;
    if (paused) state.paused = true;
    ++state.callbacks;
    return &state;
}

// Erasing the state with the last callback also forgets the pause flag. A dead entry has a null
// state, so callers test dead before they read state.
void Scheduler::detach(Entry* entry) {
    if (!entry->state) return;
    if (--entry->state->callbacks == 0) targets_.erase(entry->target);
    entry->state = nullptr;
}

// Marks an entry dead. Its callback is destroyed by compact(), never here: destroying what a
// callback captured may call back into the scheduler while a caller is walking the lists.
void Scheduler::kill(Entry* entry) {
    if (entry->dead) return;
    entry->dead = true;
    detach(entry);
}

void Scheduler::schedule(SchedulerCallback callback, SchedulerTarget target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback) {
        ENGINE_LOGE("Scheduler: no callback for key [%s]", key.c_str());
        return;
    }
    if (!target.id()) {
        ENGINE_LOGE("Scheduler: no target for key [%s]", key.c_str());
        return;
    }
    // A known key re-arms its existing entry in place, which keeps its position in timers_ and
    // leaves the target's callback count unchanged.
    auto it = index_.find(TimerKey{target.id(), key});
    Entry* timer;
    if (it != index_.end()) {
        timer = it->second;
        if (paused) timer->state->paused = true;
    } else {
        auto owned = std::make_unique<Entry>();
        timer = owned.get();
        timer->target = target.id();
        timer->key = key;
        timer->state = attach(target.id(), paused);
        timers_.push_back(std::move(owned));
        index_.emplace(TimerKey{target.id(), key}, timer);
    }
    // The replaced callback is held until the function returns, so whatever its captures do on
    // destruction finds the timer fully set up.
    auto old = std::move(timer->callback);
    timer->callback = std::make_shared<const SchedulerCallback>(std::move(callback));
    timer->ref = target.ref();
    timer->interval = sanitize(interval);
    timer->delay = sanitize(delay);
    timer->useDelay = timer->delay > 0;
    timer->repeat = repeat;
    timer->elapsed = 0;
    timer->executed = 0;
    // A timer armed during a step is skipped for the rest of that step; one armed between steps is
    // eligible in the next, because update() advances step_ first.
    timer->armedStep = step_;
    // Tells a fire() in progress that its callback re-armed this same timer.
    ++timer->generation;
}

void Scheduler::schedule(SchedulerCallback callback, SchedulerTarget target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0, paused, key);
}

void Scheduler::unschedule(const std::string& key, SchedulerTarget target) {
    auto it = index_.find(TimerKey{target.id(), key});
    if (it == index_.end()) return;
    Entry* timer = it->second;
    index_.erase(it);
    kill(timer);
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, SchedulerTarget target) const {
    return index_.count(TimerKey{target.id(), key}) != 0;
}

void Scheduler::scheduleUpdateCallback(SchedulerCallback callback, SchedulerTarget target, int priority, bool paused) {
    if (!callback || !target.id()) {
        ENGINE_LOGE("Scheduler: an update needs a target and a callback");
        return;
    }
    auto it = updateIndex_.find(target.id());
    if (it != updateIndex_.end()) {
        Entry* existing = it->second;
        // With the same priority the callback already registered stays and the new one is dropped.
        // Only a different priority replaces the entry.
        if (existing->priority == priority) {
            if (paused) existing->state->paused = true;
            return;
        }
        updateIndex_.erase(it);
        kill(existing);
    }
    auto entry = std::make_unique<Entry>();
    entry->callback = std::make_shared<const SchedulerCallback>(std::move(callback));
    entry->target = target.id();
    entry->ref = target.ref();
    entry->state = attach(target.id(), paused);
    entry->priority = priority;
    entry->order = nextOrder_++;
    updateIndex_[target.id()] = entry.get();
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
    } else {
        compact();
        insertUpdate(std::move(entry));
    }
}

// Lower priorities run first, and equal ones in order of registration: a new entry of priority 0
// joining -1, 0, 5 lands between 0 and 5.
void Scheduler::insertUpdate(std::unique_ptr<Entry> entry) {
    auto pos = std::upper_bound(
        updates_.begin(), updates_.end(), entry, [](const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
            return a->priority < b->priority || (a->priority == b->priority && a->order < b->order);
        });
    updates_.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(SchedulerTarget target) {
    auto it = updateIndex_.find(target.id());
    if (it == updateIndex_.end()) return;
    Entry* entry = it->second;
    updateIndex_.erase(it);
    kill(entry);
    if (!updating_) compact();
}

bool Scheduler::isUpdateScheduled(SchedulerTarget target) const { return updateIndex_.count(target.id()) != 0; }

void Scheduler::unscheduleAllForTarget(SchedulerTarget target) {
    const void* id = target.id();
    if (!targets_.count(id)) return;
    // kill() leaves timers_ itself unchanged, so the loop stays valid even when called from a
    // callback during a step.
    for (auto& timer : timers_) {
        if (!timer->dead && timer->target == id) {
            index_.erase(TimerKey{id, timer->key});
            kill(timer.get());
        }
    }
    unscheduleUpdate(target);
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) kill(timer.get());
    for (auto& entry : updates_) kill(entry.get());
    for (auto& entry : pendingUpdates_) kill(entry.get());
    index_.clear();
    updateIndex_.clear();
    if (!updating_) compact();
}

// Does nothing for a target without callbacks: the pause is not remembered for later ones, which
// bring their own paused argument.
void Scheduler::pauseTarget(SchedulerTarget target) {
    auto it = targets_.find(target.id());
    if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(SchedulerTarget target) {
    auto it = targets_.find(target.id());
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(SchedulerTarget target) const {
    auto it = targets_.find(target.id());
    return it != targets_.end() && it->second.paused;
}

Subscription Scheduler::scheduleScoped(SchedulerCallback callback, float interval, unsigned int repeat, float delay,
                                       const std::string& key) {
    // The handle keeps the identity alive, so its address is this timer's alone while it runs.
    auto identity = std::make_shared<const char>('\0');
    // If the callback is empty, schedule() only logs, and the returned subscription reports itself
    // inactive.
    schedule(std::move(callback), identity.get(), interval, repeat, delay, false, key);
    const void* id = identity.get();  // kept alive by the cancel function, which goes last
    // The second function turns false once the timer has used up its repeats, since its target
    // state is erased with it. Both functions use this scheduler, so it must outlive any call to
    // them.
    return Subscription([this, identity] { unscheduleAllForTarget(identity.get()); },
                        [this, id] { return targets_.count(id) != 0; });
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    MainThreadQueue::getInstance()->post(std::move(fn));
}

void Scheduler::call(Entry* entry, float dt) {
    RefGuard guard(entry->ref);
    // The local copy keeps the function alive while it runs, even if it schedules its own key
    // again and so replaces entry->callback.
    std::shared_ptr<const SchedulerCallback> callback = entry->callback;
    (*callback)(dt);
}

// Returns whether the timer may go on firing in this step.
bool Scheduler::fire(Entry* timer, float dt) {
    ++timer->executed;
    // repeat counts the calls after the first: with repeat 2 the third call makes executed 3,
    // which is greater than 2, and is the last.
    bool last = timer->repeat != kRepeatForever && timer->executed > timer->repeat;
    uint64_t generation = timer->generation;
    if (last) {
        // Gone before the call, so that the callback may schedule the same key afresh.
        std::shared_ptr<const SchedulerCallback> callback = timer->callback;
        RefGuard guard(timer->ref);
        index_.erase(TimerKey{timer->target, timer->key});
        kill(timer);
        (*callback)(dt);
        return false;
    }
    call(timer, dt);
    // A changed generation means the callback re-armed the timer, so the catch-up loop in
    // runTimer() must not go on with the new interval and elapsed time.
    return !timer->dead && timer->generation == generation;
}

// Callbacks get the nominal delay or interval, not the step's dt, and time left over carries on.
// With delay 0.5, interval 0.2 and a step of 0.6, it fires once with 0.5 and keeps 0.1; another
// step of 0.6 makes 0.7, so it fires three times and again keeps 0.1.
void Scheduler::runTimer(Entry* timer, float dt) {
    if (timer->interval <= 0 && !timer->useDelay) {
        fire(timer, dt);
        return;
    }
    timer->elapsed += dt;
    if (timer->useDelay) {
        if (timer->elapsed + kTimeEpsilon < timer->delay) return;
        timer->elapsed -= timer->delay;
        timer->useDelay = false;
        if (!fire(timer, static_cast<float>(timer->delay))) return;
        if (timer->interval <= 0) {
            timer->elapsed = 0;
            return;  // an every-step timer fires once per step
        }
    }
    while (timer->elapsed + kTimeEpsilon >= timer->interval) {
        timer->elapsed -= timer->interval;
        if (!fire(timer, static_cast<float>(timer->interval))) return;
    }
}

void Scheduler::update(float dt) {
    if (updating_) {
        ENGINE_LOGE("Scheduler::update called from inside a callback; ignored");
        return;
    }
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    ++step_;
    ++updating_;
    // Both loops use an index and a fixed count, because callbacks may append to timers_ and
    // reallocate it. The Entry pointers stay valid, as entries are destroyed only in compact().
    size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* entry = updates_[i].get();
        if (entry->dead || entry->state->paused) continue;
        call(entry, dt);
    }
    count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* timer = timers_[i].get();
        if (timer->dead || timer->armedStep == step_ || timer->state->paused) continue;
        runTimer(timer, dt);
    }
    --updating_;
    compact();
}

// Must not run during a step, when update() and fire() hold raw Entry pointers; callers check
// updating_ first.
void Scheduler::compact() {
    // Entries are moved out before they are destroyed: destroying a callback may run destructors
    // that schedule or unschedule.
    std::vector<std::unique_ptr<Entry>> graveyard;
    auto sweep = [&graveyard](std::vector<std::unique_ptr<Entry>>& list) {
        auto live =
            std::stable_partition(list.begin(), list.end(), [](const std::unique_ptr<Entry>& e) { return !e->dead; });
        for (auto it = live; it != list.end(); ++it) graveyard.push_back(std::move(*it));
        list.erase(live, list.end());
    };
    sweep(timers_);
    sweep(updates_);
    std::vector<std::unique_ptr<Entry>> pending;
    pending.swap(pendingUpdates_);
    for (auto& entry : pending) {
        if (entry->dead) {
            graveyard.push_back(std::move(entry));
        } else {
            insertUpdate(std::move(entry));
        }
    }
    // Comes last, when the lists are complete again, so a destructor that re-enters the scheduler,
    // even compact() itself, finds them consistent.
    graveyard.clear();
}

}  // namespace engine
