/*
 * Turns each audio request into a state change plus an AudioCall in the record. Methods that start
 * or preload a sound look the file up first, without the lock; then one mutex covers the state
 * change and its record entry, so another thread can't see the first without the second.
 * soundExists() and record() take no lock themselves. The mutex is not recursive, so a method that
 * holds it must not call a public one that locks it again.
 */
#include "audio/SimpleAudioEngine.h"

#include <algorithm>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace engine {
namespace {

// The negated test matters because comparisons with NaN are false: a plain v < 0 check would let
// NaN through std::min and into the stored volume. So -0.5 gives 0, 0.3 stays and 7 gives 1.
float clampVolume(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // NaN too
    return std::min(v, 1.0f);
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    static SimpleAudioEngine instance;
    return &instance;
}

// Touches no member, so callers run it before they lock and a slow file lookup doesn't hold up
// other audio calls. A null path counts as missing and never reaches FileUtils.
bool SimpleAudioEngine::soundExists(const char* path) const {
    if (path && FileUtils::getInstance()->isFileExist(path)) return true;
    ENGINE_LOGE("SimpleAudioEngine: sound [%s] not found", path ? path : "(null)");
    return false;
}

// The caller must hold mutex_. Dropping the oldest entry before the append keeps the deque within
// its bound: call 4097 pushes out call 1.
void SimpleAudioEngine::record(AudioCall call) {
    if (calls_.size() >= maxRecordedCalls) calls_.pop_front();
    calls_.push_back(std::move(call));
}

void SimpleAudioEngine::preloadBackgroundMusic(const char* path) {
    bool found = soundExists(path);
    std::lock_guard<std::mutex> lock(mutex_);
    AudioCall call{AudioCall::Kind::PreloadBackgroundMusic};
    call.path = path ? path : "";
    call.found = found;
    record(call);
}

void SimpleAudioEngine::playBackgroundMusic(const char* path, bool loop) {
    bool found = soundExists(path);
    std::lock_guard<std::mutex> lock(mutex_);
    AudioCall call{AudioCall::Kind::PlayBackgroundMusic};
    call.path = path ? path : "";
    call.loop = loop;
    call.found = found;
    // Passed as a copy because call.path is still read below; moving it in would leave nothing
    // reliable for musicPath_.
    record(call);
    musicPath_ = call.path;
    // Only a null or empty path leaves the music off; the result of the lookup plays no part.
    musicPlaying_ = !call.path.empty();
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioCall call{AudioCall::Kind::StopBackgroundMusic};
    // Read before the clear below, so the record names the music that was stopped. releaseData is
    // only recorded: the path is forgotten with either value.
    call.path = musicPath_;
    call.releaseData = releaseData;
    record(call);
    musicPlaying_ = false;
    musicPath_.clear();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioCall{AudioCall::Kind::PauseBackgroundMusic});
    // musicPath_ stays set, which is how resumeBackgroundMusic() can tell paused music from
    // stopped music.
    musicPlaying_ = false;
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioCall{AudioCall::Kind::ResumeBackgroundMusic});
    // After a stop the path is empty, so a resume is recorded but turns nothing on.
    musicPlaying_ = !musicPath_.empty();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicPlaying_;
}

std::string SimpleAudioEngine::getBackgroundMusicPath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicPath_;
}

float SimpleAudioEngine::getBackgroundMusicVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicVolume_;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    musicVolume_ = clampVolume(volume);
    AudioCall call{AudioCall::Kind::SetBackgroundMusicVolume};
    call.volume = musicVolume_;
    record(call);
}

unsigned int SimpleAudioEngine::playEffect(const char* path, bool loop, float pitch, float pan, float gain) {
    bool found = soundExists(path);
    std::lock_guard<std::mutex> lock(mutex_);
    AudioCall call{AudioCall::Kind::PlayEffect};
    call.path = path ? path : "";
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.found = found;
    call.id = nextEffectId_++;
    // Room is made before the insert, so the map never exceeds its bound. Ids rise and the map is
    // sorted by them, so the first one-shot found is the oldest. With ids 1 to 32 on and 1 and 2
    // looping, effect 33 ends 3; if all loop, it ends 1. No StopEffect call is recorded for the
    // effect pushed out.
    if (playingEffects_.size() >= maxPlayingEffects) {
        auto oldest = std::find_if(playingEffects_.begin(), playingEffects_.end(),
                                   [](const auto& entry) { return !entry.second.loop; });
        playingEffects_.erase(oldest != playingEffects_.end() ? oldest : playingEffects_.begin());
    }
    playingEffects_[call.id] = Effect{call.path, loop};
    unsigned int id = call.id;
    record(call);
    return id;
}

// An id that is unknown or has already ended is still recorded, with an empty path, and changes
// nothing else.
void SimpleAudioEngine::stopEffect(unsigned int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioCall call{AudioCall::Kind::StopEffect};
    call.id = id;
    auto it = playingEffects_.find(id);
    if (it != playingEffects_.end()) {
        call.path = it->second.path;
        playingEffects_.erase(it);
    }
    record(call);
}

void SimpleAudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioCall{AudioCall::Kind::StopAllEffects});
    playingEffects_.clear();
}

// Pausing and resuming effects are only recorded: isEffectPlaying() and the count stay the same.
void SimpleAudioEngine::pauseAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioCall{AudioCall::Kind::PauseAllEffects});
}

void SimpleAudioEngine::resumeAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioCall{AudioCall::Kind::ResumeAllEffects});
}

bool SimpleAudioEngine::isEffectPlaying(unsigned int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return playingEffects_.count(id) != 0;
}

size_t SimpleAudioEngine::getPlayingEffectCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return playingEffects_.size();
}

float SimpleAudioEngine::getEffectsVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return effectsVolume_;
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    effectsVolume_ = clampVolume(volume);
    AudioCall call{AudioCall::Kind::SetEffectsVolume};
    call.volume = effectsVolume_;
    record(call);
}

void SimpleAudioEngine::preloadEffect(const char* path) {
    bool found = soundExists(path);
    std::lock_guard<std::mutex> lock(mutex_);
    AudioCall call{AudioCall::Kind::PreloadEffect};
    call.path = path ? path : "";
    call.found = found;
    record(call);
}

void SimpleAudioEngine::unloadEffect(const char* path) {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioCall call{AudioCall::Kind::UnloadEffect};
    call.path = path ? path : "";
    record(call);
}

std::vector<AudioCall> SimpleAudioEngine::recordedCalls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {calls_.begin(), calls_.end()};
}

// Built from the call record, so a play that later calls of any kind have pushed out is missing
// here too.
std::vector<std::string> SimpleAudioEngine::playedEffects() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> paths;
    for (const AudioCall& c : calls_) {
        if (c.kind == AudioCall::Kind::PlayEffect) paths.push_back(c.path);
    }
    return paths;
}

void SimpleAudioEngine::clearRecordedCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

void SimpleAudioEngine::resetForTests() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
    musicPath_.clear();
    musicPlaying_ = false;
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
    // Ids handed out before the reset may now name new effects, so callers must drop them.
    nextEffectId_ = 1;
    playingEffects_.clear();
}

}  // namespace engine
