#pragma once
// The game's sound service over the engine's simple audio engine: the button sound of every
// screen, the card-play sound and voice of the card tables, the last-cards warning, and any
// effect a screen names. Every effect plays with pitch 1, pan 0 and gain 1; nothing is
// preloaded. Voices are male or female as the caller says (the seat's portrait or robot sex).
//
// One process-wide instance, made on first use and never freed; main thread only (the card-play
// voice draws from the process's random generator).
//
//   AudioManager::GetInstance()->chuPaiSound(msg::data::CONNECT_CARD, false, true, played);

#include <string>

#include "LandlordPokerSet.h"
#include "common/CommonEnum.pb.h"

class AudioManager {
public:
    static constexpr const char* buttonSound = "music/effects/xuanzhong.mp3";

    static AudioManager* GetInstance();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    void btnSound();
    // Plays an effect file; the id lets a caller stop a looping one.
    unsigned int playSound(const std::string& path, bool loop = false);
    // A portrait's voice: stops every effect first, so that voices never overlap.
    unsigned int playHeadSound(const std::string& path, bool loop = false);
    // The sound of a play: the card-play effect, the type's extra effect and the voice. lead is
    // a free lead (nothing to beat); beating a play of most types answers with one of three
    // random "dani" voices instead of naming the type. The voice of a single, pair or triple
    // names the count of the lowest card of cards; a play without cards has no voice.
    void chuPaiSound(msg::data::CardType type, bool lead, bool male, const LandlordPokerSet& cards);
    // The warning when a seat is left with left cards; a voice only for one or two.
    void lastCards(bool male, int left);

private:
    AudioManager() = default;
};
