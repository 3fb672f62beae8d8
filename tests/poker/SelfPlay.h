#pragma once
// Three computer players playing whole hands through the calls the single-player table makes:
// deal 17 cards each and 3 bottom cards, bid in turn from a random seat, the landlord takes the
// bottom cards, then lead and follow until a hand is empty. The table's own checks are recorded
// as faults instead of being trusted.

#include <random>
#include <string>
#include <vector>

#include "LandlordsAI.h"
#include "PokerText.h"
#include "RandomDeal.h"

namespace pokertest {

class SelfPlay {
public:
    // Enough for any hand: each move plays a card or passes, and two passes in a row end a trick.
    static constexpr int kMoveLimit = 54 * 3;

    // `checked`: verify every move (the soak test); off, only the play runs (the benchmark).
    explicit SelfPlay(uint32_t seed, bool checked = true) : rng_(seed), checked_(checked) {}

    struct Result {
        int landlord = -1;  // -1: nobody bid, dealt again
        int winner = -1;
        int moves = 0;
        std::vector<std::string> faults;
    };

    Result playHand() {
        Result r;
        for (int deal = 0; deal < 50 && r.landlord < 0; ++deal) r.landlord = dealAndBid();
        if (r.landlord < 0) {
            r.faults.push_back("nobody bid in 50 deals");
            return r;
        }
        play(r);
        return r;
    }

private:
    static int before(int seat) { return (seat + 2) % 3; }
    static int after(int seat) { return (seat + 1) % 3; }

    // The table's shuffle: 54 cards in a fixed order, then a random remaining card at a time.
    int dealAndBid() {
        std::vector<poker> remaining = fullDeck();
        std::vector<poker> deck;
        for (size_t n = remaining.size(); n > 0; --n) {
            const size_t k = rng_() % n;
            deck.push_back(remaining[k]);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
        }
        for (HandPoker& h : hands_) h.clear();
        bottom_.clear();
        for (int round = 0; round < 17; ++round) {
            for (int seat = 0; seat < 3; ++seat) hands_[seat].addPoker(deck[round * 3 + seat]);
        }
        for (int i = 51; i < 54; ++i) bottom_.addPoker(deck[i]);
        for (int seat = 0; seat < 3; ++seat)
            ai_[seat].initHand(hands_[seat], &hands_[before(seat)], &hands_[after(seat)]);
        const int first = static_cast<int>(rng_() % 3);
        for (int k = 0; k < 3; ++k) {
            const int seat = (first + k) % 3;
            if (ai_[seat].isRobLandlords() != 1) continue;
            hands_[seat].addPokerSet(&bottom_);
            ai_[seat].setLandlordsPos(LandlordsAI::LANDLORD, bottom_);
            ai_[after(seat)].setLandlordsPos(LandlordsAI::DOWN_PEASANT, bottom_);
            ai_[before(seat)].setLandlordsPos(LandlordsAI::UP_PEASANT, bottom_);
            return seat;
        }
        return -1;
    }

    void play(Result& r) {
        int seat = r.landlord;
        int lastSeat = -1;  // -1: a free lead
        LandlordPokerSet last;
        LandlordPokerSet::TYPE lastType = LandlordPokerSet::UNKNOWN_TYPE;
        LandlordPokerSet out;
        while (r.moves < kMoveLimit) {
            ++r.moves;
            if (lastSeat == seat) lastSeat = -1;  // everybody passed on this seat's set
            LandlordPokerSet::TYPE type;
            if (lastSeat < 0) {
                ai_[seat].oneOutPoker(&out);
                type = out.getType(LandlordPokerSet::UNKNOWN_TYPE);
                if (out.empty()) fault(r, seat, "led nothing");
                if (type == LandlordPokerSet::ERROR_TYPE || type == LandlordPokerSet::MISMATCH_TYPE) {
                    fault(r, seat, "led an invalid set " + text(out));
                }
            } else {
                const int playedBy = (lastSeat - seat + 4) % 3;
                const int answer = ai_[seat].joinPoker(last, lastType, playedBy, &out);
                if (answer == 0) {
                    if (!out.empty()) fault(r, seat, "passed but filled its set");
                    checkHeld(r, seat);
                    seat = after(seat);
                    continue;
                }
                if (checked_ && out.isGreaterThan(&last, lastType) != LandlordPokerSet::GREATER) {
                    fault(r, seat, "followed " + text(last) + " with " + text(out));
                }
                type = out.getType(lastType);
            }
            for (const poker& card : out) {
                if (!checked_) break;
                if (hands_[seat].getCountQuantity(card.count) == 0) fault(r, seat, "played a card it does not hold");
            }
            const size_t before = hands_[seat].size();
            hands_[seat].removePokerSet(&out);
            if (hands_[seat].size() + out.size() != before) fault(r, seat, "played a card twice or not held");
            checkHeld(r, seat);
            if (!r.faults.empty()) return;
            last = out;
            lastType = type;
            lastSeat = seat;
            if (hands_[seat].empty()) {
                r.winner = seat;
                return;
            }
            seat = after(seat);
        }
        fault(r, seat, "no end within the move limit");
    }

    // The player's hand and groups hold exactly the table's live hand for its seat.
    void checkHeld(Result& r, int seat) {
        if (!checked_) return;
        const LandlordsAI& ai = ai_[seat];
        HandPoker all = ai.hand;
        for (const LandlordsAI::PokerList* g : {&ai.singles, &ai.pairs, &ai.threes, &ai.continuousSingles,
                                                &ai.continuousPairs, &ai.aircrafts, &ai.bombs, &ai.rockets}) {
            for (const LandlordPokerSet& s : *g) all.addPokerSet(&s);
        }
        if (colourText(all) != colourText(hands_[seat])) {
            fault(r, seat, "holds " + colourText(all) + " but the table has " + colourText(hands_[seat]));
        }
    }

    void fault(Result& r, int seat, const std::string& what) {
        r.faults.push_back("seat " + std::to_string(seat) + " move " + std::to_string(r.moves) + ": " + what);
    }

    std::mt19937 rng_;
    bool checked_;
    HandPoker hands_[3];
    HandPoker bottom_;
    LandlordsAI ai_[3];
};

}  // namespace pokertest
