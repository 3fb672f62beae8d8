/*
 * Plays the game's sounds through the audio manager and compares the effects recorded by the audio
 * engine, in order, with the paths expected. Before each test the fixture points the file
 * utilities at the packaged resources and empties the record, so a path counts only if its file is
 * packaged. Two tables cover the sounds of played hands and the warning for the last cards; the
 * single tests cover random draws, looping, and which sounds cut off others. Tests that depend on
 * a random voice seed the shared generator themselves.
 */
#include "AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/SimpleAudioEngine.h"
#include "base/Random.h"
#include "platform/FileUtils.h"

namespace {

using Paths = std::vector<std::string>;

// The packaged sounds, so that every path played is also checked to exist.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* files = engine::FileUtils::getInstance();
        // Root, search paths and cached lookups are shared by the whole process: a path or a
        // cached answer left by another test could make a sound seem packaged, or missing, when it
        // is not.
        files->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        files->setSearchPaths({});
        files->purgeCachedEntries();
        audio()->resetForTests();
    }

    static engine::SimpleAudioEngine* audio() { return engine::SimpleAudioEngine::getInstance(); }

    // Every effect played so far, each checked for the fixed pitch, pan and gain.
    static Paths played() {
        // The checks in this loop run only when a test calls played(), and they do not stop it: a
        // wrong gain or a missing file is reported and the path is still returned for comparison.
        Paths paths;
        for (const engine::AudioCall& call : audio()->recordedCalls()) {
            // The record holds other kinds of call too, such as background music, which are no
            // part of the list.
            if (call.kind != engine::AudioCall::Kind::PlayEffect) continue;
            EXPECT_FLOAT_EQ(call.pitch, 1.0f);
            EXPECT_FLOAT_EQ(call.pan, 0.0f);
            EXPECT_FLOAT_EQ(call.gain, 1.0f);
            EXPECT_TRUE(call.found) << call.path << " is not packaged";
            paths.push_back(call.path);
        }
        return paths;
    }
};

// The count is cast from a plain number: 1 is the ace, 11 to 13 the court cards, and 14 and 15 the
// small and big joker, which go with NO_COLOR.
poker card(poker::FLOWER_COLOR colour, int count) { return poker{colour, static_cast<poker::COUNT>(count)}; }

// One played hand and the sounds it must make, in order. With lead the hand opens a round; without
// it, it beats another hand, which for many types changes the voice. The name becomes part of the
// test's name, so it must be unique and made of letters, digits and underscores.
struct PlayCase {
    const char* name;
    msg::data::CardType type;
    bool lead;
    bool male;
    std::vector<poker> cards;
    Paths expected;  // "%D" stands for the random dani number
};

// Each case is a test of its own, so the fixture's set-up empties the record between cases.
class ChuPaiSoundTest : public AudioManagerTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ChuPaiSoundTest, PlaysTheTableOfSounds) {
    const PlayCase& c = GetParam();
    LandlordPokerSet set;
    for (const poker& p : c.cards) set.addPoker(p);

    engine::seedRandom(20240601);
    // Works out the voice number the way the manager is expected to: a draw of 7 gives 7 % 3 + 1 =
    // 2, so the range is 1 to 3.
    const std::string d = std::to_string(engine::randomNext() % 3 + 1);
    // Rewinds the generator, so the manager's first draw is the number just used. A draw made
    // earlier inside chuPaiSound would shift the voice and fail the cases with "%D".
    engine::seedRandom(20240601);
    AudioManager::GetInstance()->chuPaiSound(c.type, c.lead, c.male, set);

    Paths expected = c.expected;
    for (std::string& path : expected) {
        size_t at = path.find("%D");
        // Replaces the two characters of the marker: "Man_dani%D.mp3" becomes "Man_dani2.mp3" for
        // d = 2. Paths without a marker stay as they are.
        if (at != std::string::npos) path.replace(at, 2, d);
    }
    EXPECT_EQ(played(), expected);
}

// Also serves the types whose sounds do not depend on the cards, such as three with one: the type
// passed in is taken as given and not checked against the set.
const poker ace = card(poker::HONG, 1);
const std::vector<poker> straight = {card(poker::HONG, 3), card(poker::FANG, 4), card(poker::HEI, 5),
                                     card(poker::MEI, 6), card(poker::HONG, 7)};

// The card click comes first in every case, then an effect for bombs, rockets, runs and aircraft,
// then the voice. Leading names the type; beating says one of the random voices, except for
// singles, pairs, triples, bombs and the rocket, which are named. Among several cards the lowest
// by game rank is named: a 2 and a 9 give 9, because the 2 ranks higher. An empty set loses its
// voice but keeps the effect, and an unknown type leaves just the click.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChuPaiSoundTest,
    ::testing::Values(
        PlayCase{"singleAce",
                 msg::data::SINGLE_CARD,
                 true,
                 true,
                 {ace},
                 {"music/effects/chupai.mp3", "music/voice_man/Man_1.mp3"}},
        PlayCase{"singleBigJoker",
                 msg::data::SINGLE_CARD,
                 false,
                 true,
                 {card(poker::NO_COLOR, 15)},
                 {"music/effects/chupai.mp3", "music/voice_man/Man_15.mp3"}},
        PlayCase{"pairOfTwosFemale",
                 msg::data::DOUBLE_CARD,
                 false,
                 false,
                 {card(poker::HONG, 2), card(poker::MEI, 2)},
                 {"music/effects/chupai.mp3", "music/voice_woman/Woman_dui2.mp3"}},
        PlayCase{"threeKings",
                 msg::data::THREE_CARD,
                 true,
                 true,
                 {card(poker::HONG, 13), card(poker::HEI, 13), card(poker::MEI, 13)},
                 {"music/effects/chupai.mp3", "music/voice_man/Man_tuple13.mp3"}},
        PlayCase{"countNamedIsTheLowestCard",
                 msg::data::SINGLE_CARD,
                 true,
                 true,
                 {card(poker::HONG, 2), card(poker::HEI, 9)},
                 {"music/effects/chupai.mp3", "music/voice_man/Man_9.mp3"}},
        PlayCase{"bombLeads",
                 msg::data::BOMB_CARD,
                 true,
                 true,
                 {card(poker::HONG, 5), card(poker::FANG, 5), card(poker::HEI, 5), card(poker::MEI, 5)},
                 {"music/effects/chupai.mp3", "music/effects/zhadan.mp3", "music/voice_man/Man_zhadan.mp3"}},
        PlayCase{"bombBeatsSaysTheSame",
                 msg::data::BOMB_CARD,
                 false,
                 false,
                 {card(poker::HONG, 5), card(poker::FANG, 5), card(poker::HEI, 5), card(poker::MEI, 5)},
                 {"music/effects/chupai.mp3", "music/effects/zhadan.mp3", "music/voice_woman/Woman_zhadan.mp3"}},
        PlayCase{"rocket",
                 msg::data::ROCKET_CARD,
                 false,
                 true,
                 {card(poker::NO_COLOR, 14), card(poker::NO_COLOR, 15)},
                 {"music/effects/chupai.mp3", "music/effects/zhadan.mp3", "music/voice_man/Man_wangzha.mp3"}},
        PlayCase{"threeWithOneLeads",
                 msg::data::THREE_ONE_CARD,
                 true,
                 true,
                 {ace},
                 {"music/effects/chupai.mp3", "music/voice_man/Man_sandaiyi.mp3"}},
        PlayCase{"threeWithOneBeats",
                 msg::data::THREE_ONE_CARD,
                 false,
                 true,
                 {ace},
                 {"music/effects/chupai.mp3", "music/voice_man/Man_dani%D.mp3"}},
        PlayCase{"threeWithPairLeads",
                 msg::data::THREE_TEO_CARD,
                 true,
                 false,
                 {ace},
                 {"music/effects/chupai.mp3", "music/voice_woman/Woman_sandaiyidui.mp3"}},
        PlayCase{"fourWithTwoBeats",
                 msg::data::BOMB_TWO_CARD,
                 false,
                 false,
                 {ace},
                 {"music/effects/chupai.mp3", "music/voice_woman/Woman_dani%D.mp3"}},
        PlayCase{"fourWithTwoLeads",
                 msg::data::BOMB_TWO_CARD,
                 true,
                 true,
                 {ace},
                 {"music/effects/chupai.mp3", "music/voice_man/Man_sidaier.mp3"}},
        PlayCase{"fourWithTwoPairsLeads",
                 msg::data::BOMB_TWOOO_CARD,
                 true,
                 true,
                 {ace},
                 {"music/effects/chupai.mp3", "music/voice_man/Man_sidailiangdui.mp3"}},
        PlayCase{"straightLeads",
                 msg::data::CONNECT_CARD,
                 true,
                 true,
                 straight,
                 {"music/effects/chupai.mp3", "music/effects/shunzi.mp3", "music/voice_man/Man_shunzi.mp3"}},
        PlayCase{"straightBeatsAStraight",
                 msg::data::CONNECT_CARD,
                 false,
                 true,
                 straight,
                 {"music/effects/chupai.mp3", "music/effects/shunzi.mp3", "music/voice_man/Man_dani%D.mp3"}},
        PlayCase{"pairRunLeads",
                 msg::data::COMPANY_CARD,
                 true,
                 false,
                 {ace},
                 {"music/effects/chupai.mp3", "music/effects/shunzi.mp3", "music/voice_woman/Woman_liandui.mp3"}},
        PlayCase{"aircraftLeads",
                 msg::data::AIRCRAFT_CARD,
                 true,
                 true,
                 {ace},
                 {"music/effects/chupai.mp3", "music/effects/feiji.mp3", "music/voice_man/Man_feiji.mp3"}},
        PlayCase{"aircraftWithSinglesLeads",
                 msg::data::AIRCRAFT_SINGLE_CARD,
                 true,
                 true,
                 {ace},
                 {"music/effects/chupai.mp3", "music/effects/feiji.mp3", "music/voice_man/Man_feiji.mp3"}},
        PlayCase{"aircraftWithPairsBeats",
                 msg::data::AIRCRAFT_DOUBLE_CARD,
                 false,
                 true,
                 {ace},
                 {"music/effects/chupai.mp3", "music/effects/feiji.mp3", "music/voice_man/Man_dani%D.mp3"}},
        PlayCase{"errorTypeOnlyClicks", msg::data::ERROR_CARD, true, true, {ace}, {"music/effects/chupai.mp3"}},
        PlayCase{"typeOutsideTheEnumeration",
                 static_cast<msg::data::CardType>(0),
                 true,
                 true,
                 {ace},
                 {"music/effects/chupai.mp3"}},
        PlayCase{"emptySingleHasNoVoice", msg::data::SINGLE_CARD, true, true, {}, {"music/effects/chupai.mp3"}},
        PlayCase{"emptyStraightKeepsItsEffect",
                 msg::data::CONNECT_CARD,
                 false,
                 true,
                 {},
                 {"music/effects/chupai.mp3", "music/effects/shunzi.mp3"}}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// Compares the generator's next number after two fixed voices with its first number from the same
// seed. A draw made and thrown away would shift the sequence, and with it everything else that
// uses the shared generator.
TEST_F(AudioManagerTest, BeatingVoiceDrawsOnlyWhenItIsSaid) {
    LandlordPokerSet set;
    // The set must not be empty, since an empty one has no voice and the test would prove nothing.
    set.addPoker(ace);
    engine::seedRandom(7);
    const long first = engine::randomNext();
    engine::seedRandom(7);
    AudioManager::GetInstance()->chuPaiSound(msg::data::SINGLE_CARD, false, true, set);
    // A straight that leads has a fixed voice; the same straight beating another would draw.
    AudioManager::GetInstance()->chuPaiSound(msg::data::CONNECT_CARD, true, true, set);
    EXPECT_EQ(engine::randomNext(), first) << "no draw for voices that are not random";
}

// Sixty plays from a fixed seed give the same voices on every run, so the test cannot fail by
// chance. It catches a range that is too small, while the packaged-file check in played() catches
// a number that is too large.
TEST_F(AudioManagerTest, EveryDaniVoiceIsReachable) {
    LandlordPokerSet set;
    set.addPoker(ace);
    engine::seedRandom(1);
    for (int i = 0; i < 60; ++i) AudioManager::GetInstance()->chuPaiSound(msg::data::CONNECT_CARD, false, true, set);
    Paths paths = played();
    for (int d = 1; d <= 3; ++d) {
        std::string voice = "music/voice_man/Man_dani" + std::to_string(d) + ".mp3";
        EXPECT_NE(std::find(paths.begin(), paths.end(), voice), paths.end()) << voice;
    }
}

// How many cards a player has left, the voice to use, and the sounds expected in order.
struct LastCase {
    const char* name;
    bool male;
    int left;
    Paths expected;
};

class LastCardsTest : public AudioManagerTest, public ::testing::WithParamInterface<LastCase> {};

// The alarm sounds whatever the number; a voice follows for one or two cards.
TEST_P(LastCardsTest, WarnsAndNamesOneOrTwo) {
    AudioManager::GetInstance()->lastCards(GetParam().male, GetParam().left);
    EXPECT_EQ(played(), GetParam().expected);
}

// Three and zero lie just outside the numbers that have a voice, so they pin both ends of the
// range: the alarm alone, and no path made up for a voice that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, LastCardsTest,
    ::testing::Values(LastCase{"oneMale", true, 1, {"music/effects/baojing.mp3", "music/voice_man/Man_onlyone.mp3"}},
                      LastCase{
                          "twoFemale", false, 2, {"music/effects/baojing.mp3", "music/voice_woman/Woman_onlytwo.mp3"}},
                      LastCase{"threeOnlyWarns", true, 3, {"music/effects/baojing.mp3"}},
                      LastCase{"zeroOnlyWarns", false, 0, {"music/effects/baojing.mp3"}}),
    [](const ::testing::TestParamInfo<LastCase>& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, ButtonSound) {
    AudioManager::GetInstance()->btnSound();
    EXPECT_EQ(played(), (Paths{"music/effects/xuanzhong.mp3"}));
}

// Reads the raw record because played() returns paths alone, without the loop flag and the id. The
// id handed back must be the one recorded, as a caller needs it to refer to that sound later.
TEST_F(AudioManagerTest, PlaySoundLoopsOnlyWhenAsked) {
    unsigned int once = AudioManager::GetInstance()->playSound("music/effects/fapai.mp3", false);
    unsigned int looping = AudioManager::GetInstance()->playSound("music/effects/tipai.mp3", true);
    std::vector<engine::AudioCall> calls = audio()->recordedCalls();
    // Stops the test here if a call is missing, since the lines below index the record.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].loop);
    EXPECT_TRUE(calls[1].loop);
    EXPECT_EQ(calls[1].id, looping);
    EXPECT_NE(once, looping);
}

// A head sound stops the effects already playing, the click as well as the voice, and then plays
// alone.
TEST_F(AudioManagerTest, HeadSoundCutsOffAVoiceStillPlaying) {
    LandlordPokerSet set;
    set.addPoker(ace);
    AudioManager::GetInstance()->chuPaiSound(msg::data::SINGLE_CARD, true, true, set);
    // The click and the voice of the single ace.
    ASSERT_EQ(audio()->getPlayingEffectCount(), 2u);
    unsigned int head = AudioManager::GetInstance()->playHeadSound("music/voice_man/Man_head_1.mp3", false);
    EXPECT_EQ(audio()->getPlayingEffectCount(), 1u);
    // The count alone would not tell which sound survived; the id shows that it is the new one.
    EXPECT_TRUE(audio()->isEffectPlaying(head));
}

// The counterpart of the head sound: the click and the voice go on, and the new effect makes
// three.
TEST_F(AudioManagerTest, PlaySoundLeavesOtherSoundsPlaying) {
    LandlordPokerSet set;
    set.addPoker(ace);
    AudioManager::GetInstance()->chuPaiSound(msg::data::SINGLE_CARD, true, true, set);
    // Leaves out the loop argument and so uses its default.
    AudioManager::GetInstance()->playSound("music/effects/fapai.mp3");
    EXPECT_EQ(audio()->getPlayingEffectCount(), 3u);
}

}  // namespace
