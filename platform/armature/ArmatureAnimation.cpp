/*
 * Moves a movement's clock forward and turns the crossing of its end into reports to the callback.
 * A play only sets up state; time moves in update, which first delivers any pending START, then
 * adds the step, then checks for the end. Since a callback may call back into the player, plays,
 * stops and jumps raise generation_, and report compares it to learn whether the state it was
 * working on has been replaced.
 */
#include "armature/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"

namespace engine {

namespace {

// Frame steps of 1/60 s at 60 frames per second add up to a hair under a whole frame in floating
// point; a thousandth of a frame of slack makes the report land on the step the file names.
constexpr double kFrameSlack = 1e-3;

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* owner, std::shared_ptr<const ArmatureData> data)
    : owner_(owner), data_(std::move(data)) {}

int ArmatureAnimation::getMovementCount() const { return static_cast<int>(data_->movements.size()); }

std::string ArmatureAnimation::getCurrentMovementID() const {
    return movement_ < 0 ? std::string() : data_->movements[static_cast<size_t>(movement_)].name;
}

int ArmatureAnimation::getRawDuration() const {
    return movement_ < 0 ? 0 : data_->movements[static_cast<size_t>(movement_)].duration;
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    if (movement_ < 0) return 0;
    // The slack makes a time of 9.9996 read as frame 10 rather than 9, in step with the end test
    // in update; min keeps the index from passing the duration.
    return std::min(getRawDuration(), static_cast<int>(std::floor(frames_ + kFrameSlack)));
}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    int index = data_->movementIndex(movementName);
    if (index < 0) {
        ENGINE_LOGE("Armature [%s] has no movement [%s]", data_->name.c_str(), movementName.c_str());
        return;
    }
    playWithIndex(index, durationTo, loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (index < 0 || index >= getMovementCount()) {
        ENGINE_LOGE("Armature [%s] has no movement %d (it has %d)", data_->name.c_str(), index, getMovementCount());
        return;
    }
    const MovementData& m = data_->movements[static_cast<size_t>(index)];
    movement_ = index;
    loop_ = loop < 0 ? m.loop : loop > 0;
    blendFrames_ = durationTo < 0 ? m.blendFrames : durationTo;
    frames_ = 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    // START waits for the next update, so a callback set right after the play still receives it.
    startPending_ = true;
    ++generation_;
}

void ArmatureAnimation::stop() {
    playing_ = false;
    paused_ = false;
    startPending_ = false;
    ++generation_;
}

void ArmatureAnimation::pause() {
    if (playing_) paused_ = true;
}

void ArmatureAnimation::resume() { paused_ = false; }

void ArmatureAnimation::gotoAndPlay(int frameIndex) {
    if (movement_ < 0) {
        ENGINE_LOGE("Armature [%s]: gotoAndPlay before any movement was played", data_->name.c_str());
        return;
    }
    // Leaves startPending_ alone: a jump straight after a play still gets its START, while a jump
    // after stop resumes the movement without one.
    frames_ = std::clamp(frameIndex, 0, getRawDuration());
    playing_ = true;
    paused_ = false;
    complete_ = false;
    ++generation_;
}

void ArmatureAnimation::gotoAndPause(int frameIndex) {
    if (movement_ < 0) {
        ENGINE_LOGE("Armature [%s]: gotoAndPause before any movement was played", data_->name.c_str());
        return;
    }
    // The order matters, because gotoAndPlay clears paused_.
    gotoAndPlay(frameIndex);
    paused_ = true;
}

// Zero, negative and non-finite scales all become 0, which freezes the time without stopping the
// movement.
void ArmatureAnimation::setSpeedScale(float scale) { speedScale_ = std::isfinite(scale) && scale > 0 ? scale : 0; }

bool ArmatureAnimation::report(MovementEventType type) {
    if (!callback_) return true;
    // Taken before the call, so a play, stop or jump made by the callback shows up as a changed
    // count.
    const unsigned generation = generation_;
    const std::string name = getCurrentMovementID();  // the callback may play another movement
    MovementEventCallback callback = callback_;       // and may replace itself
    callback(owner_, type, name);
    return generation == generation_;
}

void ArmatureAnimation::update(float dt) {
    if (!playing_ || paused_ || movement_ < 0) return;
    if (startPending_) {
        startPending_ = false;
        // Going on after the callback played something else would add this step to the new
        // movement's time.
        if (!report(MovementEventType::START)) return;
    }
    const double duration = getRawDuration();
    // A negative or non-finite dt counts as no time. For example, 0.5 s at 60 frames per second
    // and scale 2 adds 60 frames.
    const double step = std::isfinite(dt) && dt > 0 ? static_cast<double>(dt) * data_->frameRate * speedScale_ : 0;
    frames_ += step;
    if (!loop_) {
        if (frames_ + kFrameSlack >= duration) {
            // All state is settled before the report, so a callback that plays another movement
            // does not have its new state overwritten afterwards.
            frames_ = duration;
            playing_ = false;
            complete_ = true;
            report(MovementEventType::COMPLETE);
        }
        return;
    }
    // With duration 30, a step from 29 to 64 crosses two boundaries, leaves the time at 4 and
    // reports once. The max stops a time just short of the boundary from wrapping to a slightly
    // negative one.
    if (frames_ + kFrameSlack >= duration) {
        // Keep the part of the step beyond the last boundary crossed.
        frames_ = std::max(0.0, std::fmod(frames_ + kFrameSlack, duration) - kFrameSlack);
        report(MovementEventType::LOOP_COMPLETE);
    }
}

}  // namespace engine
