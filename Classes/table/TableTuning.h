#pragma once
// The tunable numbers of the table's motions, each read once from a packaged JSON file on first
// use: `Shake` ("json_data/Shake.json": the screen shake of bombs and rockets) and `PokerExercise`
// ("json_data/PokerExercise.json": how far and how fast cards lift and settle). Each file is one
// object of numbers; a missing file, a file that does not parse, a missing key or a value that is
// no number reads as 0 (a missing file is logged once). The fields are plain members, so a screen
// or a test may tune them at run time.
//
// One process-wide instance of each, made on first use and never freed; main thread only.
//
//   float lift = PokerExercise::getInstance()->height;

#include <string>

class Shake {
public:
    static constexpr const char* file = "json_data/Shake.json";

    static Shake* getInstance();
    // The values of a file's text (for readers that already hold it).
    explicit Shake(const std::string& jsonText);
    Shake(const Shake&) = delete;
    Shake& operator=(const Shake&) = delete;

    float time = 0;   // seconds of one half-swing
    float range = 0;  // points of the first swing
};

class PokerExercise {
public:
    static constexpr const char* file = "json_data/PokerExercise.json";

    static PokerExercise* getInstance();
    explicit PokerExercise(const std::string& jsonText);
    PokerExercise(const PokerExercise&) = delete;
    PokerExercise& operator=(const PokerExercise&) = delete;

    float height = 0;             // points a selected card is lifted
    float time = 0;               // seconds of a full lift
    float freezeTime = 0;         // seconds the landlord's bottom cards stay lifted
    float landlordPokerTime = 0;  // seconds of the bottom cards' settling move
};
