#pragma once
// The type of a played hand on the wire (`msg::data::CardType`) and in the card rules
// (`LandlordPokerSet::TYPE`). The two correspond one to one except for the bomb: a BOMB of two
// cards (the jokers) travels as ROCKET_CARD and one of four as BOMB_CARD, and both come back as
// BOMB. A pass travels as ERROR_CARD. Pure functions, callable from any thread; the table's own
// conversion helpers are meant to call these.
//
//   request.set_cardtype(wire::cardTypeOfHand(type, set.size()));
//   LandlordPokerSet::TYPE type = wire::handTypeOfCardType(notice.cardtype());

#include <cstddef>

#include "LandlordPokerSet.h"
#include "common/CommonEnum.pb.h"

namespace wire {

// The type sent with a pass.
constexpr msg::data::CardType kPassCardType = msg::data::ERROR_CARD;

// The wire type of a set of cardCount cards classified as type. A type that names no valid hand
// (UNKNOWN_TYPE, MISMATCH_TYPE, ERROR_TYPE or a value outside the enumeration) gives ERROR_CARD,
// so the request always carries a value of the enumeration.
msg::data::CardType cardTypeOfHand(LandlordPokerSet::TYPE type, size_t cardCount);

// The hand type of a received wire type. Takes any int: ERROR_CARD and every value outside 1..14
// give ERROR_TYPE.
LandlordPokerSet::TYPE handTypeOfCardType(int cardType);

// Whether a wire type is a bomb or the rocket: such a play counts as a bomb.
constexpr bool isBombCardType(int cardType) {
    return cardType == msg::data::BOMB_CARD || cardType == msg::data::ROCKET_CARD;
}

}  // namespace wire
