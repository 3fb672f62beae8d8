#pragma once
// The tuning values of the whole game, packaged in "json_data/Configuration.json": the scene
// transitions' durations and grid, a few timer intervals and animation times, the update
// download's connect time-out, the relief-money threshold, the doubling stage's clock and the
// play-guide animations. getInstance() reads the file once, on first use; the values never change
// afterwards. A missing, empty or broken file, a missing key or a value of the wrong kind all
// read as 0 (the guide list then stays empty); nothing is logged for them.
//
// Main thread only (first use is the self-update panel's set-up).
//
//   float fade = qpkConfiguration::getInstance()->outTime;

#include <string>
#include <vector>

#include "Poker.h"

class qpkConfiguration {
public:
    // One play-guide animation: the hand type it shows, its voice file, its duration, the cards
    // it deals and its steps (-1 move left, -2 move right, -3 OK, 0 or more a wait in seconds).
    struct GuideAnimationInfo {
        int type = 0;  // a LandlordPokerSet::TYPE
        std::string voice;
        float time = 0;
        std::vector< ::poker> poker;
        std::vector<float> action;
    };

    static constexpr const char* configurationFile = "json_data/Configuration.json";

    static qpkConfiguration* getInstance();

    // Builds the values from the text of a configuration file. The process keeps the one instance
    // getInstance() makes; separate instances exist only where a caller needs a given text.
    explicit qpkConfiguration(const std::string& jsonText);
    qpkConfiguration(const qpkConfiguration&) = delete;
    qpkConfiguration& operator=(const qpkConfiguration&) = delete;

    // A guide card text: the colour word ("HONG", "HEI", "MEI", "FANG", tried in that order and
    // found anywhere in the text), one separator character and the count; without a colour word
    // the whole text is the count (the jokers are "14" and "15"). The count is the whole number
    // at its fixed position (0 when there is none or the text is too short); a count outside
    // 0 to 15 is no card and reads as 0.
    static ::poker parsePokerText(const std::string& text);

    // A guide step text: "left" -1, "right" -2, "ok" -3; otherwise the decimal number the text
    // begins with, 0 when it begins with none.
    static float parseActionText(const std::string& text);

    float outTime = 0;                                // seconds, fade-out half of every scene transition
    float inTime = 0;                                 // seconds, diamond-grid half of every scene transition
    float gridWidth = 0;                              // pixels, one cell of the diamond grid
    float gridHeight = 0;                             // pixels
    float updateOnlineTime = 0;                       // seconds between the hall's online-count refreshes
    float rollTime = 0;                               // pixels the scrolling notice moves per step
    float moveTime = 0;                               // seconds of each slide of the activity power banner
    float delayTime = 0;                              // seconds the banner rests between its slides
    int connectOvertime = 0;                          // seconds, connect time-out of the update download; 0 none
    int sendMoney = 0;                                // the hall asks for relief money below this; 0 never
    std::vector<GuideAnimationInfo> guideAnimations;  // key "GuideAnimation", in file order
    float doubleTime = 0;                             // seconds, turn clock of the doubling stage
};
