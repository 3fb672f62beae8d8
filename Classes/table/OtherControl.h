#pragma once
// Static helpers of the table scenes, the result screens and the hall: money and sign texts for
// the image-font digit strips (whose fonts draw ':' as the plus sign and ';' as the minus sign),
// the keyed text lookup, the hand type to and from the wire, and two random draws from the
// process's generator (seeded once at launch). No state; never instantiated. Main thread only.
//
//   moneyLabel->setString(OtherControl::intToString(seatMoney));     // "1500", ";1500"
//   change->setString(OtherControl::signedNumber(-300));             // ";300"

#include <string>

#include "LandlordPokerSet.h"
#include "common/CommonEnum.pb.h"

class OtherControl {
public:
    OtherControl() = delete;

    // The decimal text of n; a negative n is ';' and the text of its magnitude. Every int,
    // INT_MIN included.
    static std::string intToString(int n);
    // ':' for n >= 0 or ';' for n < 0, then the decimal text of the magnitude.
    static std::string signedNumber(int n);
    // ':' followed by n in decimal (a negative n keeps its '-').
    static std::string intToStringBomb(int n);
    // The text of a key of the packaged text table (read at each call; empty for a missing key).
    static std::string ChineseWord(const char* key);

    // The wire type of a set classified as type; the set is consulted for BOMB only (two cards
    // are the rocket). Types that name no hand (UNKNOWN_TYPE, MISMATCH_TYPE, out of range) give
    // ERROR_CARD, so what goes on the wire is always a value of the enumeration.
    static msg::data::CardType cts_TypeChange(const LandlordPokerSet* set, LandlordPokerSet::TYPE type);
    // The hand type of a wire type; ROCKET_CARD and BOMB_CARD both give BOMB, anything outside
    // 1..14 gives ERROR_TYPE.
    static LandlordPokerSet::TYPE stc_TypeChange(int type);

    // A value from lo to hi inclusive; lo when the range is empty (hi < lo).
    static int rand_min_max(int lo, int hi);
    // Two different values from lo to hi inclusive. With hi <= lo there are no two: both are lo.
    static void rand_two_imparity(int lo, int hi, int& first, int& second);
};
