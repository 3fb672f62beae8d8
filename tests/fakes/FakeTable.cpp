/*
 * Runs hands of a three-seat card game in answer to client requests. A ready deals the cards;
 * bids, the doubling answer and plays then each reach a handler that takes mutex_, checks the
 * request against stage_ and, for bids and plays, turn_, and applies it. serverMoves() moves the
 * other seats within the same call, until the client has to act or the hand stops. stage_ goes
 * from Waiting through Bidding, Doubling and Playing to Ended, or back to Waiting when nobody
 * takes the bid. Frames are collected by push(), which spaces them out with nextDelay_.
 */
#include "FakeTable.h"

#include <algorithm>
#include <random>

#include "TableFrames.h"
#include "WireCards.h"
#include "WireTypes.h"
#include "player/PlayerCommand.pb.h"

namespace fakes {

namespace {

using namespace tableFrames;

// Wraps round the table: seat 2 is followed by seat 0.
int nextSeat(int seat) { return (seat + 1) % kSeats; }

// The 54 cards in code order, shuffled by the seed.
std::vector<poker> shuffledDeck(unsigned seed) {
    std::vector<poker> deck;
    // Codes run 0 to 12, 100 to 112, 200 to 212 and 300 to 312, which is 52 cards; the two added
    // below make 54.
    for (int colour = 0; colour < 4; ++colour)
        for (int count = 0; count < 13; ++count) deck.push_back(wire::pokerOfCardCode(colour * 100 + count));
    deck.push_back(wire::pokerOfCardCode(413));
    deck.push_back(wire::pokerOfCardCode(414));
    // The generator's numbers are fixed by the standard, but how std::shuffle uses them is not, so
    // one seed can deal different hands under another standard library.
    std::mt19937 random(seed);
    std::shuffle(deck.begin(), deck.end(), random);
    return deck;
}

// With landlord 2, seat 0 is DOWN_PEASANT and seat 1 is UP_PEASANT.
int roleOf(int seat, int landlord) {
    if (seat == landlord) return LandlordsAI::LANDLORD;
    return seat == nextSeat(landlord) ? LandlordsAI::DOWN_PEASANT : LandlordsAI::UP_PEASANT;
}

}  // namespace

// gold_ can be initialised from script_ only because script_ is declared before it. The handlers
// capture this, so the server has to stop calling them before the table is destroyed.
FakeTable::FakeTable(FakeGameServer& server) : server_(server), gold_(script_.gold) {
    for (auto& seat : seats_) seat = std::make_unique<Seat>();
    server.onRequest(10, [this](const ReceivedFrame&) {
        std::lock_guard<std::mutex> lock(mutex_);
        msg::player::STCGetRoomInfo answer;
        const auto& names = leaves_ > 0 ? script_.otherTableNames : script_.names;
        for (int seat = 0; seat < kSeats; ++seat) {
            msg::data::OtherPlayerInfo* player = answer.add_playerinfos();
            player->set_title(1);
            player->set_gold(gold_[seat]);
            player->set_headicon(script_.headIcons[seat]);
            player->set_name(names[seat]);
            player->set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
            player->set_state(msg::data::IS_READY);
        }
        return std::vector<ScriptedSend>{{frameOf(11, answer), 0}};
    });
    server.onRequest(12, [this](const ReceivedFrame&) { return onReady(); });
    server.onRequest(14, [this](const ReceivedFrame& request) { return onBid(request); });
    server.onRequest(52, [this](const ReceivedFrame& request) { return onDouble(request); });
    server.onRequest(20, [this](const ReceivedFrame& request) { return onPlay(request); });
    scriptRestore(server);
    server.onRequest(23, [this](const ReceivedFrame&) { return onLeave(); });
}

// Refusals and money start afresh, dropping what settled hands had changed. handsDealt_ is kept,
// so a seed of 7 set after one hand deals the next hand from 8.
void FakeTable::setScript(const TableScript& script) {
    std::lock_guard<std::mutex> lock(mutex_);
    script_ = script;
    refusalsLeft_ = script.readyRefusals;
    gold_ = script.gold;
}

TableScript FakeTable::script() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return script_;
}

FakeTable::Stage FakeTable::stage() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stage_;
}

int FakeTable::landlord() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return landlord_;
}

int FakeTable::winner() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return winner_;
}

int FakeTable::handsDealt() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return handsDealt_;
}

std::vector<int> FakeTable::handCodes(int seat) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<int> codes;
    // A seat outside the table gives an empty list rather than an index past seats_.
    if (seat < 0 || seat >= kSeats) return codes;
    for (const poker& card : seats_[seat]->hand) codes.push_back(wire::cardCodeOf(card));
    return codes;
}

std::vector<int> FakeTable::bottomCodes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<int> codes;
    for (const poker& card : bottom_) codes.push_back(wire::cardCodeOf(card));
    return codes;
}

int FakeTable::ignoredMoves() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ignored_;
}

// REQUIRES: nextDelay_ set by the handler first. Starting at 0 with a step of 0.01, three pushes
// carry the delays 0, 0.01 and 0.02, which keeps the frames in the order of the moves.
void FakeTable::push(std::vector<ScriptedSend>* sends, std::string bytes) {
    sends->push_back({std::move(bytes), nextDelay_});
    nextDelay_ += script_.moveDelaySeconds;
}

std::vector<ScriptedSend> FakeTable::onReady() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ScriptedSend> sends;
    nextDelay_ = 0;
    msg::player::STCReadyGameRequest answer;
    // With readyRefusals at 2, two readies are answered false and the third is accepted and deals.
    answer.set_issucceed(refusalsLeft_ == 0);
    push(&sends, frameOf(46, answer));
    if (refusalsLeft_ > 0) {
        --refusalsLeft_;
        return sends;
    }
    deal(&sends);
    // Seats that bid before the client do so now, in the same batch as the deal.
    serverMoves(&sends);
    return sends;
}

void FakeTable::deal(std::vector<ScriptedSend>* sends) {
    // Each new hand of the same table is dealt from the next seed, so a redeal differs.
    const std::vector<poker> deck = shuffledDeck(script_.seed + static_cast<unsigned>(handsDealt_));
    ++handsDealt_;
    msg::player::STCGameBeginNotify notice;
    notice.set_tichupos(static_cast<msg::data::PlayerPosMark>(script_.firstBidder));
    bottom_.clear();
    for (int seat = 0; seat < kSeats; ++seat) {
        Seat& s = *seats_[seat];
        s.hand.clear();
        s.row.clear();
        s.passed = false;
        s.bombs = 0;
        s.doubled = s.answeredDouble = false;
        // Seat 0 takes deck positions 0 to 16, seat 1 17 to 33 and seat 2 34 to 50, leaving 51 to
        // 53 for the bottom.
        for (int i = 0; i < 17; ++i) s.hand.addPoker(deck[static_cast<size_t>(seat * 17 + i)]);
        msg::data::CardInfo* hand = notice.add_cardinfos();
        hand->set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
        addTexts(s.hand, hand->mutable_cards());
    }
    for (size_t i = 51; i < deck.size(); ++i) bottom_.addPoker(deck[i]);
    addTexts(bottom_, notice.mutable_tichucards());
    // Needs a loop of its own after the deal: each computer player is given the previous and the
    // next seat's hand, so seat 0 gets those of seats 2 and 1, which must be filled by then.
    for (int seat = 0; seat < kSeats; ++seat)
        seats_[seat]->ai.initHand(seats_[seat]->hand, &seats_[(seat + 2) % kSeats]->hand,
                                  &seats_[nextSeat(seat)]->hand);
    stage_ = Stage::Bidding;
    turn_ = script_.firstBidder;
    bidsMade_ = 0;
    landlord_ = -1;
    winner_ = -1;
    doubles_ = 0;
    // -1 means no set lies on the table, so the first seat to play leads.
    lastBy_ = -1;
    last_.clear();
    landlordPlays_ = 0;
    bombs_ = 0;
    plays_ = {};
    doubled_ = {};
    push(sends, frameOf(13, notice));
    for (int seat = 0; seat < kSeats; ++seat)
        if (seat != script_.ownSeat && script_.autoSeats[seat]) announceState(seat, true, sends);
}

// The first seat to take the landlord ends the bidding, and later seats are not asked. A decline
// only passes the turn on.
void FakeTable::bid(int seat, bool take, std::vector<ScriptedSend>* sends) {
    msg::player::STCGrapTiChuResultNotify notice;
    notice.mutable_tichuinfo()->set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
    notice.mutable_tichuinfo()->set_istichu(take);
    push(sends, frameOf(16, notice));
    ++bidsMade_;
    if (!take) {
        turn_ = nextSeat(seat);
        // Nobody took it: the hand is void and the client readies again for a new deal.
        if (bidsMade_ == kSeats) stage_ = Stage::Waiting;
        return;
    }
    landlord_ = seat;
    // The landlord's hand grows from 17 to 20 cards, before the computer players are told their
    // roles.
    for (const poker& card : bottom_) seats_[seat]->hand.addPoker(card);
    for (int s = 0; s < kSeats; ++s) seats_[s]->ai.setLandlordsPos(roleOf(s, landlord_), bottom_);
    stage_ = Stage::Doubling;
    turn_ = seat;
    // The server seats' refusals go out at once, so the Doubling stage waits for the client's
    // answer alone.
    for (int s = 0; s < kSeats; ++s) {
        if (s == script_.ownSeat) continue;
        msg::player::STCPlayerRedoubleNotify answer;
        answer.set_pos(static_cast<msg::data::PlayerPosMark>(s));
        answer.set_isredouble(false);
        push(sends, frameOf(53, answer));
        ++doubles_;
        seats_[s]->answeredDouble = true;
    }
}

// Applies one move that the caller has already checked; an empty set is a pass. A pass leaves
// last_ and lastBy_ alone, so the next seat still has the same set to beat.
void FakeTable::play(int seat, const LandlordPokerSet& set, std::vector<ScriptedSend>* sends) {
    msg::player::STCPlayerOutCardNotify notice;
    notice.set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
    notice.set_ispass(set.empty());
    if (set.empty()) {
        notice.set_cardtype(wire::kPassCardType);
    } else {
        addTexts(set, notice.mutable_cardsid());
        notice.set_cardtype(wire::cardTypeOfHand(set.getType(), set.size()));
        seats_[seat]->hand.removePokerSet(&set);
        last_ = set;
        lastBy_ = seat;
        if (wire::isBombCardType(notice.cardtype())) ++seats_[seat]->bombs;
        if (seat == landlord_) ++landlordPlays_;
        ++plays_[static_cast<size_t>(seat)];
        if (set.getType() == LandlordPokerSet::BOMB) ++bombs_;
    }
    seats_[seat]->row = set;
    seats_[seat]->passed = set.empty();
    push(sends, frameOf(22, notice));
    turn_ = nextSeat(seat);
    // Has to follow the change of turn_, since it clears rows for the seat now to move.
    beginTurn();
    // Checked after the play notice is pushed, so the client sees the last cards before the frames
    // that endHand() adds.
    if (seats_[seat]->hand.empty()) {
        winner_ = seat;
        stage_ = Stage::Ended;
        endHand(sends);
    }
}

// Stops at the client's seat or in a stage where server seats have nothing to do. Each pass
// through the loop makes one move, and bid() and play() advance turn_ or change stage_.
void FakeTable::serverMoves(std::vector<ScriptedSend>* sends) {
    while (turn_ != script_.ownSeat) {
        Seat& seat = *seats_[turn_];
        if (stage_ == Stage::Bidding) {
            const int scripted = script_.bids[turn_];
            // Any negative script value leaves the choice to the computer player, 1 takes, and
            // other values decline.
            bid(turn_, scripted < 0 ? seat.ai.isRobLandlords() == 1 : scripted == 1, sends);
        } else if (stage_ == Stage::Playing) {
            LandlordPokerSet out;
            // The seat leads when nothing has been played yet or when its own set came back round
            // unbeaten. Otherwise it must beat last_ or pass, and a seat in passSeats leaves out
            // empty, which play() treats as a pass.
            if (lastBy_ < 0 || lastBy_ == turn_) {
                seat.ai.oneOutPoker(&out);
            } else if (!script_.passSeats[turn_]) {
                LandlordPokerSet last = last_;
                // Gives 0 when the set came from the previous seat and 2 when it came from the
                // next: for turn 2, lastBy_ 1 gives 3 % 3 = 0 and lastBy_ 0 gives 2 % 3 = 2.
                // Adding 4 keeps the sum from going negative.
                seat.ai.joinPoker(last, last.getType(), (lastBy_ - turn_ + 4) % kSeats, &out);
            }
            play(turn_, out, sends);
        } else {
            return;
        }
    }
}

std::vector<ScriptedSend> FakeTable::onBid(const ReceivedFrame& request) {
    msg::player::CTSGrapTiChu asked;
    const bool parsed = asked.ParseFromString(request.payload);
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ScriptedSend> sends;
    nextDelay_ = script_.moveDelaySeconds;
    // A refused bid sends no frame; only the ignored_ count shows it.
    if (!parsed || stage_ != Stage::Bidding || turn_ != script_.ownSeat) {
        ++ignored_;
        return sends;
    }
    bid(script_.ownSeat, asked.isgrap(), &sends);
    serverMoves(&sends);
    return sends;
}

std::vector<ScriptedSend> FakeTable::onDouble(const ReceivedFrame& request) {
    msg::player::CTSPlayerRedouble asked;
    const bool parsed = asked.ParseFromString(request.payload);
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ScriptedSend> sends;
    nextDelay_ = 0;
    // turn_ is not checked, because it names the landlord here while the client answers from
    // whichever seat it has.
    if (!parsed || stage_ != Stage::Doubling) {
        ++ignored_;
        return sends;
    }
    msg::player::STCPlayerRedoubleNotify answer;
    answer.set_pos(static_cast<msg::data::PlayerPosMark>(script_.ownSeat));
    answer.set_isredouble(asked.isredouble());
    doubled_[static_cast<size_t>(script_.ownSeat)] = asked.isredouble();
    push(&sends, frameOf(53, answer));
    seats_[script_.ownSeat]->doubled = asked.isredouble();
    seats_[script_.ownSeat]->answeredDouble = true;
    stage_ = Stage::Playing;
    // The landlord leads. If that is the client, serverMoves() returns at once and the table waits
    // for request 20.
    turn_ = landlord_;
    serverMoves(&sends);
    return sends;
}

std::vector<ScriptedSend> FakeTable::onPlay(const ReceivedFrame& request) {
    msg::player::CTSPlayerOutCard asked;
    const bool parsed = asked.ParseFromString(request.payload);
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ScriptedSend> sends;
    nextDelay_ = 0;
    LandlordPokerSet set;
    bool held = parsed && stage_ == Stage::Playing && turn_ == script_.ownSeat;
    // Builds the set card by card and stops at the first one that is not in the hand or is named
    // twice. Only the local set has changed by then, so a refused move leaves the hand as it was.
    for (int i = 0; held && !asked.ispass() && i < asked.cardsid_size(); ++i) {
        const poker card = wire::pokerOfCardText(asked.cardsid(i));
        const HandPoker& hand = seats_[turn_]->hand;
        held = std::find(hand.begin(), hand.end(), card) != hand.end() &&
               std::find(set.begin(), set.end(), card) == set.end();
        set.addPoker(card);
    }
    // A pass is no answer to one's own lead.
    if (held && asked.ispass() && (lastBy_ < 0 || lastBy_ == turn_)) held = false;
    if (!held) {
        ++ignored_;
        return sends;
    }
    play(turn_, set, &sends);
    serverMoves(&sends);
    return sends;
}

}  // namespace fakes
