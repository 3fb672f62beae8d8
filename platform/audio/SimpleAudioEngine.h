#pragma once
// Background music on one channel and any number of sound effects. This layer plays nothing: it
// keeps the state a player would have (what music runs, which effects are on, the volumes) and
// records every call in order with its arguments, so tests can read what the game played. One
// process-wide instance; every member is safe on any thread (the game calls it on the main one).
//
// Both records are bounded, so a long run (the desktop host, a soak) holds no more than a device
// would: at most maxPlayingEffects effects are on at once, as in a device's sound pool (starting
// one more ends the oldest, a one-shot before a loop), and the call record keeps the latest
// maxRecordedCalls calls.
//
// Sound files are looked up through FileUtils; a missing one is logged and recorded with
// found = false, and otherwise handled like any other (it gets an id and counts as playing), so
// that the game's logic runs the same with or without the packaged sounds.
//
//   auto* audio = engine::SimpleAudioEngine::getInstance();
//   unsigned int id = audio->playEffect("music/effects/chupai.mp3", false, 1.0f, 0.0f, 1.0f);
//   audio->stopEffect(id);

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    enum class Kind {
        PlayBackgroundMusic,
        StopBackgroundMusic,
        PauseBackgroundMusic,
        ResumeBackgroundMusic,
        SetBackgroundMusicVolume,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        SetEffectsVolume,
        PreloadBackgroundMusic,
        PreloadEffect,
        UnloadEffect,
    };
    explicit AudioCall(Kind k) : kind(k) {}
    Kind kind;
    std::string path;          // music and effect calls that name a file
    bool loop = false;         // play calls
    float pitch = 1.0f;        // PlayEffect
    float pan = 0.0f;          // PlayEffect
    float gain = 1.0f;         // PlayEffect
    unsigned int id = 0;       // PlayEffect (the id returned) and StopEffect
    float volume = 0.0f;       // Set*Volume, after clamping to 0..1
    bool releaseData = false;  // StopBackgroundMusic
    bool found = true;         // whether the named file exists
};

class SimpleAudioEngine {
public:
    static constexpr size_t maxPlayingEffects = 32;
    static constexpr size_t maxRecordedCalls = 4096;

    static SimpleAudioEngine* getInstance();

    SimpleAudioEngine(const SimpleAudioEngine&) = delete;
    SimpleAudioEngine& operator=(const SimpleAudioEngine&) = delete;

    void preloadBackgroundMusic(const char* path);
    // Replaces any music that is on.
    void playBackgroundMusic(const char* path, bool loop = false);
    // releaseData also forgets the loaded file (the next play loads it again).
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    std::string getBackgroundMusicPath() const;  // "" when none is on
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);  // clamped to 0..1

    // Starts an effect; the id (1, 2, ...; never reused) names it for stopEffect. Effects stay
    // on until stopped or pushed out by the sound-pool bound: without a player there is no end
    // of a sound to wait for.
    unsigned int playEffect(const char* path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool isEffectPlaying(unsigned int id) const;
    size_t getPlayingEffectCount() const;
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);  // clamped to 0..1
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);

    // The recorder: the latest calls (at most maxRecordedCalls), oldest first.
    std::vector<AudioCall> recordedCalls() const;
    // The paths of the effects played since the last clear, in order.
    std::vector<std::string> playedEffects() const;
    void clearRecordedCalls();
    // Music off, effects off, volumes 1, nothing recorded, ids from 1 again.
    void resetForTests();

private:
    SimpleAudioEngine() = default;
    bool soundExists(const char* path) const;
    void record(AudioCall call);

    struct Effect {
        std::string path;
        bool loop = false;
    };

    mutable std::mutex mutex_;
    std::deque<AudioCall> calls_;
    std::string musicPath_;
    bool musicPlaying_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned int nextEffectId_ = 1;
    std::map<unsigned int, Effect> playingEffects_;  // by id: the oldest first
};

}  // namespace engine
