#include <gtest/gtest.h>

#include "TempDir.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Log.h"

namespace {

using engine::AudioCall;
using engine::SimpleAudioEngine;
using Kind = engine::AudioCall::Kind;

class Audio : public ::testing::Test {
protected:
    Audio() {
        audio->resetForTests();
        const char* sounds[] = {"music/effects/chupai.mp3", "music/effects/shunzi.mp3", "music/voice_man/Man_dani2.mp3",
                                "music/background/MusicEx_Exciting.mp3"};
        for (const char* s : sounds) files.resource(s, "silence");
    }
    ~Audio() override { audio->resetForTests(); }

    testutil::EngineFiles files;
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
};

TEST_F(Audio, TheRecorderListsEffectsWithTheirArgumentsInOrder) {
    unsigned int a = audio->playEffect("music/effects/chupai.mp3", false, 1.0f, 0.0f, 1.0f);
    unsigned int b = audio->playEffect("music/effects/shunzi.mp3", true, 0.5f, -1.0f, 0.25f);
    unsigned int c = audio->playEffect("music/voice_man/Man_dani2.mp3");
    audio->stopEffect(b);
    audio->stopAllEffects();

    struct Expected {
        const char* name;
        Kind kind;
        const char* path;
        bool loop;
        float pitch, pan, gain;
        unsigned int id;
    } expected[] = {
        {"card play", Kind::PlayEffect, "music/effects/chupai.mp3", false, 1.0f, 0.0f, 1.0f, a},
        {"looping, shifted", Kind::PlayEffect, "music/effects/shunzi.mp3", true, 0.5f, -1.0f, 0.25f, b},
        {"defaults", Kind::PlayEffect, "music/voice_man/Man_dani2.mp3", false, 1.0f, 0.0f, 1.0f, c},
        {"stop one", Kind::StopEffect, "music/effects/shunzi.mp3", false, 1.0f, 0.0f, 1.0f, b},
        {"stop all", Kind::StopAllEffects, "", false, 1.0f, 0.0f, 1.0f, 0},
    };
    std::vector<AudioCall> calls = audio->recordedCalls();
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(calls[i].kind, e.kind);
        EXPECT_EQ(calls[i].path, e.path);
        EXPECT_EQ(calls[i].loop, e.loop);
        EXPECT_FLOAT_EQ(calls[i].pitch, e.pitch);
        EXPECT_FLOAT_EQ(calls[i].pan, e.pan);
        EXPECT_FLOAT_EQ(calls[i].gain, e.gain);
        EXPECT_EQ(calls[i].id, e.id);
        EXPECT_TRUE(calls[i].found);
    }
    EXPECT_EQ(audio->playedEffects(), (std::vector<std::string>{"music/effects/chupai.mp3", "music/effects/shunzi.mp3",
                                                                "music/voice_man/Man_dani2.mp3"}));
    audio->clearRecordedCalls();
    EXPECT_TRUE(audio->recordedCalls().empty());
}

TEST_F(Audio, EffectsHaveDistinctIdsAndStayOnUntilStopped) {
    unsigned int a = audio->playEffect("music/effects/chupai.mp3");
    unsigned int b = audio->playEffect("music/effects/chupai.mp3");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(audio->getPlayingEffectCount(), 2u);
    audio->stopEffect(a);
    EXPECT_FALSE(audio->isEffectPlaying(a));
    EXPECT_TRUE(audio->isEffectPlaying(b));
    audio->stopEffect(a);  // stopping twice is harmless
    audio->stopAllEffects();
    EXPECT_EQ(audio->getPlayingEffectCount(), 0u);
    EXPECT_GT(audio->playEffect("music/effects/chupai.mp3"), b);  // ids are not reused
}

TEST_F(Audio, PlayingEffectsAndTheCallRecordAreBounded) {
    // One effect more than the pool holds ends the oldest one-shot; a loop stays on.
    const unsigned int loop = audio->playEffect("music/effects/chupai.mp3", true);
    std::vector<unsigned int> shots;
    for (size_t i = 0; i < SimpleAudioEngine::maxPlayingEffects; ++i)
        shots.push_back(audio->playEffect("music/effects/chupai.mp3"));
    EXPECT_EQ(audio->getPlayingEffectCount(), SimpleAudioEngine::maxPlayingEffects);
    EXPECT_TRUE(audio->isEffectPlaying(loop));
    EXPECT_FALSE(audio->isEffectPlaying(shots.front()));
    EXPECT_TRUE(audio->isEffectPlaying(shots.back()));

    // The record keeps the latest calls, oldest first.
    audio->clearRecordedCalls();
    const size_t extra = 10;
    std::vector<unsigned int> ids;
    for (size_t i = 0; i < SimpleAudioEngine::maxRecordedCalls + extra; ++i)
        ids.push_back(audio->playEffect("music/effects/chupai.mp3"));
    std::vector<AudioCall> calls = audio->recordedCalls();
    ASSERT_EQ(calls.size(), SimpleAudioEngine::maxRecordedCalls);
    EXPECT_EQ(calls.front().id, ids[extra]);
    EXPECT_EQ(calls.back().id, ids.back());
    EXPECT_EQ(audio->getPlayingEffectCount(), SimpleAudioEngine::maxPlayingEffects);
}

TEST_F(Audio, BackgroundMusicPlaysStopsAndReplaces) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("music/background/MusicEx_Exciting.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicPath(), "music/background/MusicEx_Exciting.mp3");
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();  // nothing to resume after a stop
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    std::vector<AudioCall> calls = audio->recordedCalls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, Kind::PlayBackgroundMusic);
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[3].kind, Kind::StopBackgroundMusic);
    EXPECT_TRUE(calls[3].releaseData);
    EXPECT_EQ(calls[3].path, "music/background/MusicEx_Exciting.mp3");
}

TEST_F(Audio, VolumesAreClampedAndRecorded) {
    struct Case {
        const char* name;
        float set;
        float read;
    } cases[] = {
        {"half", 0.5f, 0.5f},
        {"silent", 0.0f, 0.0f},
        {"too loud", 3.0f, 1.0f},
        {"negative", -1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        audio->setEffectsVolume(c.set);
        audio->setBackgroundMusicVolume(c.set);
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.read);
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.read);
        EXPECT_FLOAT_EQ(audio->recordedCalls().back().volume, c.read);
    }
}

TEST_F(Audio, AMissingSoundIsLoggedAndRecordedAsNotFound) {
    engine::LogCapture capture;
    unsigned int id = audio->playEffect("music/effects/nosuch.mp3");
    audio->preloadEffect("music/effects/chupai.mp3");
    audio->unloadEffect("music/effects/chupai.mp3");
    EXPECT_TRUE(capture.contains("music/effects/nosuch.mp3"));
    std::vector<AudioCall> calls = audio->recordedCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FALSE(calls[0].found);
    EXPECT_EQ(calls[0].id, id);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    EXPECT_EQ(calls[1].kind, Kind::PreloadEffect);
    EXPECT_TRUE(calls[1].found);
    EXPECT_EQ(calls[2].kind, Kind::UnloadEffect);
}

}  // namespace
