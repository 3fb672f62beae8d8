/*
 * Turns game events into effect file paths and hands them to the audio engine through playEffect.
 * For a played hand, soundOf maps the card type to a row of PlaySound, and chuPaiSound reads that
 * row to choose the extra effect and the voice; playVoice then adds the folder and prefix of the
 * chosen sex.
 */
#include "AudioManager.h"

#include "audio/SimpleAudioEngine.h"
#include "base/Random.h"

namespace {

unsigned int playEffect(const std::string& path, bool loop = false) {
    return engine::SimpleAudioEngine::getInstance()->playEffect(path.c_str(), loop, 1.0f, 0.0f, 1.0f);
}

void playVoice(bool male, const std::string& name) {
    playEffect(male ? "music/voice_man/Man_" + name + ".mp3" : "music/voice_woman/Woman_" + name + ".mp3");
}

// How a play of one wire card type sounds.
struct PlaySound {
    const char* extraEffect;  // null: none
    const char* voice;        // the name after "Man_" / "Woman_"; null: no voice at all
    bool namesCount;          // the voice ends in the lowest card's count
    bool beatIsRandom;        // beating a play says one of the "dani" voices instead
};

PlaySound soundOf(msg::data::CardType type) {
    switch (type) {
        case msg::data::SINGLE_CARD: return {nullptr, "", true, false};
        case msg::data::DOUBLE_CARD: return {nullptr, "dui", true, false};
        case msg::data::THREE_CARD: return {nullptr, "tuple", true, false};
        case msg::data::BOMB_CARD: return {"zhadan", "zhadan", false, false};
        case msg::data::THREE_ONE_CARD: return {nullptr, "sandaiyi", false, true};
        case msg::data::THREE_TEO_CARD: return {nullptr, "sandaiyidui", false, true};
        case msg::data::BOMB_TWO_CARD: return {nullptr, "sidaier", false, true};
        case msg::data::BOMB_TWOOO_CARD: return {nullptr, "sidailiangdui", false, true};
        case msg::data::CONNECT_CARD: return {"shunzi", "shunzi", false, true};
        case msg::data::COMPANY_CARD: return {"shunzi", "liandui", false, true};
        case msg::data::AIRCRAFT_CARD:
        case msg::data::AIRCRAFT_SINGLE_CARD:
        case msg::data::AIRCRAFT_DOUBLE_CARD: return {"feiji", "feiji", false, true};
        case msg::data::ROCKET_CARD: return {"zhadan", "wangzha", false, false};
        case msg::data::ERROR_CARD: break;
    }
    // Reached for ERROR_CARD and for values without a case; the null voice leaves such a play with
    // the card-play effect alone.
    return {nullptr, nullptr, false, false};
}

}  // namespace

AudioManager* AudioManager::GetInstance() {
    static AudioManager* instance = new AudioManager();
    return instance;
}

void AudioManager::btnSound() { playEffect(buttonSound); }

unsigned int AudioManager::playSound(const std::string& path, bool loop) { return playEffect(path, loop); }

unsigned int AudioManager::playHeadSound(const std::string& path, bool loop) {
    // Has to come before the new effect starts, since it would otherwise silence that one too.
    engine::SimpleAudioEngine::getInstance()->stopAllEffects();
    return playEffect(path, loop);
}

void AudioManager::chuPaiSound(msg::data::CardType type, bool lead, bool male, const LandlordPokerSet& cards) {
    playEffect("music/effects/chupai.mp3");
    const PlaySound sound = soundOf(type);
    if (sound.extraEffect) playEffect(std::string("music/effects/") + sound.extraEffect + ".mp3");
    // An empty play (a pass handed in by mistake) has no count to name and says nothing.
    if (!sound.voice || cards.empty()) return;

    // Tested before the type's own voice: a male CONNECT_CARD that beats a play with a draw of 7
    // gives 7 % 3 + 1 = 2 and plays "music/voice_man/Man_dani2.mp3", while as a lead it plays
    // "Man_shunzi.mp3". Bombs and rockets name themselves in both cases.
    if (!lead && sound.beatIsRandom) {
        const long d = engine::randomNext() % 3 + 1;
        playVoice(male, "dani" + std::to_string(d));
    } else if (sound.namesCount) {
        // A pair whose first card has count 13 gives "dui13"; this relies on the set keeping its
        // lowest card first.
        playVoice(male, sound.voice + std::to_string(static_cast<int>(cards.begin()->count)));
    } else {
        playVoice(male, sound.voice);
    }
}

void AudioManager::lastCards(bool male, int left) {
    playEffect("music/effects/baojing.mp3");
    // Other values of left get the warning effect without a voice.
    if (left == 1) playVoice(male, "onlyone");
    if (left == 2) playVoice(male, "onlytwo");
}
