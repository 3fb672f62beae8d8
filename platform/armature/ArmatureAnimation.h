#pragma once
// The player of an armature's movements. Time runs in the file's frames: every update adds the
// frame time (seconds x frame rate x speed scale) to the movement's time. A movement that does not
// loop reports COMPLETE on the update that brings its time to its duration and then holds its
// last frame; a looping one reports LOOP_COMPLETE on each update that carries its time past a
// multiple of the duration (once per update, however long the step). START is reported on the
// first update after a play. Reports go to the movement-event callback with the armature, the
// event type and the movement's name.
//
// Owned by its Armature, which feeds it the node's updates; main thread only. The callback may
// play another movement, stop, or remove the armature from its parent: the armature stays alive
// until the report returns, and a play or stop from inside a report ends that update's reports.
//
//   Armature* dice = Armature::create("touzi_02");
//   dice->getAnimation()->setMovementEventCallFunc(
//       [](Armature*, MovementEventType type, const std::string&) {
//           if (type == MovementEventType::LOOP_COMPLETE) { /* one throw shown */ }
//       });
//   dice->getAnimation()->playWithIndex(0);

#include <functional>
#include <memory>
#include <string>

#include "armature/ArmatureData.h"

namespace engine {

class Armature;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

class ArmatureAnimation {
public:
    using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string&)>;

    // owner is what reports name (may be null in tests of the player alone).
    ArmatureAnimation(Armature* owner, std::shared_ptr<const ArmatureData> data);
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // Starts the movement from frame 0. durationTo: blend frames for a renderer (-1: the file's);
    // it does not shift the timing. loop: -1 the file's flag, 0 once, above 0 looping. An unknown
    // name or index is logged and changes nothing.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Stops where it is; no further reports until the next play.
    void stop();
    void pause();
    void resume();
    // Jump within the current movement (clamped to 0..duration) and go on, or stay there. Logged
    // and ignored when no movement was played.
    void gotoAndPlay(int frameIndex);
    void gotoAndPause(int frameIndex);

    int getMovementCount() const;
    // "" before the first play.
    std::string getCurrentMovementID() const;
    int getCurrentFrameIndex() const;
    // The current movement's index (-1 before the first play) and its time in frames, fractions kept.
    int getCurrentMovementIndex() const { return movement_; }
    double getCurrentTime() const { return frames_; }
    // Duration in frames of the current movement, 0 before the first play.
    int getRawDuration() const;
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    bool isLooping() const { return loop_; }
    int getBlendFrames() const { return blendFrames_; }

    void setSpeedScale(float scale);
    float getSpeedScale() const { return speedScale_; }

    void setMovementEventCallFunc(MovementEventCallback callback) { callback_ = std::move(callback); }

    // Advances by dt seconds; called by the armature's update.
    void update(float dt);

    const ArmatureData& getData() const { return *data_; }

private:
    // Returns false when the report started another movement or stopped this one.
    bool report(MovementEventType type);

    Armature* owner_;
    std::shared_ptr<const ArmatureData> data_;
    MovementEventCallback callback_;
    int movement_ = -1;
    bool loop_ = false;
    int blendFrames_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    double frames_ = 0;  // time within the current movement, in frames
    float speedScale_ = 1;
    unsigned generation_ = 0;  // counts plays and stops, so a report can tell it was overtaken
};

}  // namespace engine
