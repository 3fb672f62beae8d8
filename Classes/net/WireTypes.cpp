/*
 * Two switch tables translate a hand's type between the card rules and the network messages, one
 * per direction. A type added to the sending table alone would be read back as ERROR_TYPE, so the
 * two must change together.
 */
#include "WireTypes.h"

namespace wire {

// The answer follows from type alone except for BOMB; cardCount is not checked against the type,
// so PAIR with 5 cards still gives DOUBLE_CARD.
msg::data::CardType cardTypeOfHand(LandlordPokerSet::TYPE type, size_t cardCount) {
    switch (type) {
        case LandlordPokerSet::SINGLE: return msg::data::SINGLE_CARD;
        case LandlordPokerSet::PAIR: return msg::data::DOUBLE_CARD;
        case LandlordPokerSet::CONTINUOUS_SINGLE: return msg::data::CONNECT_CARD;
        case LandlordPokerSet::CONTINUOUS_PAIR: return msg::data::COMPANY_CARD;
        case LandlordPokerSet::THREE: return msg::data::THREE_CARD;
        case LandlordPokerSet::THREE_ONE: return msg::data::THREE_ONE_CARD;
        case LandlordPokerSet::THREE_TWO: return msg::data::THREE_TEO_CARD;
        case LandlordPokerSet::AIRCRAFT: return msg::data::AIRCRAFT_CARD;
        case LandlordPokerSet::AIRCRAFT_ONE: return msg::data::AIRCRAFT_SINGLE_CARD;
        case LandlordPokerSet::AIRCRAFT_TWO: return msg::data::AIRCRAFT_DOUBLE_CARD;
        // Despite the wire names, a four with wings is no bomb: isBombCardType rejects both of
        // these values.
        case LandlordPokerSet::FOUR_ONE: return msg::data::BOMB_TWO_CARD;
        case LandlordPokerSet::FOUR_TWO: return msg::data::BOMB_TWOOO_CARD;
        // Exactly 2 cards make the rocket; any other count, even 0, gives BOMB_CARD, so the caller
        // must pass the size of the whole set.
        case LandlordPokerSet::BOMB: return cardCount == 2 ? msg::data::ROCKET_CARD : msg::data::BOMB_CARD;
        default: return msg::data::ERROR_CARD;
    }
}

LandlordPokerSet::TYPE handTypeOfCardType(int cardType) {
    switch (cardType) {
        case msg::data::SINGLE_CARD: return LandlordPokerSet::SINGLE;
        case msg::data::DOUBLE_CARD: return LandlordPokerSet::PAIR;
        case msg::data::THREE_CARD: return LandlordPokerSet::THREE;
        case msg::data::BOMB_CARD: return LandlordPokerSet::BOMB;
        case msg::data::THREE_ONE_CARD: return LandlordPokerSet::THREE_ONE;
        case msg::data::THREE_TEO_CARD: return LandlordPokerSet::THREE_TWO;
        case msg::data::BOMB_TWO_CARD: return LandlordPokerSet::FOUR_ONE;
        case msg::data::BOMB_TWOOO_CARD: return LandlordPokerSet::FOUR_TWO;
        case msg::data::CONNECT_CARD: return LandlordPokerSet::CONTINUOUS_SINGLE;
        case msg::data::COMPANY_CARD: return LandlordPokerSet::CONTINUOUS_PAIR;
        case msg::data::AIRCRAFT_CARD: return LandlordPokerSet::AIRCRAFT;
        case msg::data::AIRCRAFT_SINGLE_CARD: return LandlordPokerSet::AIRCRAFT_ONE;
        case msg::data::AIRCRAFT_DOUBLE_CARD: return LandlordPokerSet::AIRCRAFT_TWO;
        // The rocket shares BOMB with the fours, so a caller that must tell them apart needs the
        // wire type or the card count.
        case msg::data::ROCKET_CARD: return LandlordPokerSet::BOMB;
        // A received pass ends here too, so ERROR_TYPE alone does not tell a pass from an unknown
        // value.
        default: return LandlordPokerSet::ERROR_TYPE;
    }
}

}  // namespace wire
