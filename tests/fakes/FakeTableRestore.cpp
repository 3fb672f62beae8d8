// The table double's side of a lost connection: dropping the client mid-hand, the way back in
// (session resume, may-I-enter, the running hand) and the auto-play switch.

#include "FakeTable.h"

#include "TableFrames.h"
#include "WireCards.h"
#include "WireTypes.h"
#include "player/PlayerCommand.pb.h"

namespace fakes {

namespace {

using namespace tableFrames;

// fillRestore() returns early when no hand runs, so its calls reach only the Bidding, Doubling and
// Playing cases.
msg::data::RoomState roomStateOf(FakeTable::Stage stage) {
    switch (stage) {
        case FakeTable::Stage::Bidding: return msg::data::GRAB_TICHU;
        case FakeTable::Stage::Doubling: return msg::data::REDOUBLE;
        case FakeTable::Stage::Playing: return msg::data::OUT_CARD;
        case FakeTable::Stage::Ended: return msg::data::ENDED;
        case FakeTable::Stage::Waiting: break;
    }
    return msg::data::NOT_BEGIN;
}

msg::data::PlayerPosMark posOf(int seat) { return static_cast<msg::data::PlayerPosMark>(seat); }

}  // namespace

// Called once by the constructor. The answers here all derive from handRunning(), read under the
// lock at each request, so they agree as long as the hand's stage does not change between them.
void FakeTable::scriptRestore(FakeGameServer& server) {
    server.onRequest(38, [this](const ReceivedFrame&) {
        std::lock_guard<std::mutex> lock(mutex_);
        msg::player::STCReconnection answer;
        answer.set_issucceed(true);
        // The resume itself succeeds either way; this flag tells the client whether there is a
        // hand to go back to.
        answer.set_isingame(handRunning());
        return std::vector<ScriptedSend>{{frameOf(39, answer), 0}};
    });
    server.onRequest(26, [this](const ReceivedFrame&) {
        std::lock_guard<std::mutex> lock(mutex_);
        msg::player::STCRequestEnterRoom answer;
        // Inverted on purpose: while a hand runs the client may not enter a room afresh and has to
        // ask for the running hand with 34.
        answer.set_iscanenter(!handRunning());
        answer.set_roomindex(script_.roomIndex);
        return std::vector<ScriptedSend>{{frameOf(27, answer), 0}};
    });
    // The hall's may-rejoin after it was told a hand runs: accepted while it still runs.
    server.onRequest(32, [this](const ReceivedFrame&) {
        std::lock_guard<std::mutex> lock(mutex_);
        msg::player::STCReconnectionEnter answer;
        answer.set_isucceed(handRunning());
        return std::vector<ScriptedSend>{{frameOf(33, answer), 0}};
    });
    server.onRequest(34, [this](const ReceivedFrame&) { return onRestore(); });
    server.onRequest(47, [this](const ReceivedFrame& request) { return onAuto(request); });
}

// Takes no lock because it touches only server_, a reference fixed at construction. Stage, turn
// and hands stay as they are, which is what lets the hand be restored.
void FakeTable::dropClient() { server_.closeConnection(-1); }

// The edit runs while onRestore() holds mutex_, which is not recursive, so it must not call the
// table's public methods. An empty function turns editing off.
void FakeTable::setRestoreEdit(std::function<void(msg::player::STCReconnectionGame*)> edit) {
    std::lock_guard<std::mutex> lock(mutex_);
    restoreEdit_ = std::move(edit);
}

int FakeTable::restoresSent() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return restoresSent_;
}

int FakeTable::turn() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // turn_ keeps a seat number after the hand is over, because play() advances it before ending
    // the hand, so it is hidden unless a hand runs.
    return handRunning() ? turn_ : -1;
}

bool FakeTable::handRunning() const {
    return stage_ == Stage::Bidding || stage_ == Stage::Doubling || stage_ == Stage::Playing;
}

void FakeTable::beginTurn() {
    // If seat 0 plays and seats 1 and 2 pass, the turn returns to 0, which is also lastBy_: the
    // round is over and every row is cleared. Otherwise only the row of the seat about to move
    // goes.
    if (lastBy_ == turn_) {
        for (auto& seat : seats_) seat->row.clear();
    } else {
        seats_[turn_]->row.clear();
    }
}

void FakeTable::announceState(int seat, bool autoPlay, std::vector<ScriptedSend>* sends) {
    // The flag is stored as well as announced, so a later restore record reports the same state.
    seats_[seat]->autoPlay = autoPlay;
    msg::player::STCPlayerStateChangedNotify notice;
    notice.set_posmark(posOf(seat));
    notice.set_state(autoPlay ? msg::data::IS_AUTO : msg::data::IS_READY);
    push(sends, frameOf(24, notice));
}

std::vector<ScriptedSend> FakeTable::onAuto(const ReceivedFrame& request) {
    msg::player::CTSPlayerAuto asked;
    const bool parsed = asked.ParseFromString(request.payload);
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ScriptedSend> sends;
    nextDelay_ = 0;
    msg::player::STCPlayerAuto answer;
    answer.set_issucceed(parsed);
    push(&sends, frameOf(48, answer));
    // Auto-play is only recorded and announced. serverMoves() still stops at the client's seat, so
    // the client goes on sending its own moves. A request that does not parse gets a false 48 and
    // no notice.
    if (parsed) announceState(script_.ownSeat, asked.isauto(), &sends);
    return sends;
}

// REQUIRES: mutex_ held. Without a running hand the record holds nothing but the false success
// flag.
void FakeTable::fillRestore(msg::player::STCReconnectionGame* record) const {
    record->set_isucceed(handRunning());
    if (!handRunning()) return;
    record->set_roomstate(roomStateOf(stage_));
    record->set_roomindex(script_.roomIndex);
    // landlord_ is still -1 during the bidding, so the seat to bid is sent instead. If seat 0
    // opened and declined, this is seat 1 and grapnum is 1.
    record->set_graptichupos(posOf(stage_ == Stage::Bidding ? turn_ : landlord_));
    record->set_grapnum(stage_ == Stage::Bidding ? bidsMade_ : 0);
    addTexts(bottom_, record->mutable_tichucards());
    if (stage_ == Stage::Playing) record->set_outcardpos(posOf(turn_));
    // Before the landlord's first play there is no set to beat, and the card type stays unset.
    if (!last_.empty()) {
        LandlordPokerSet last = last_;
        record->set_currentcardtypr(wire::cardTypeOfHand(last.getType(), last.size()));
    }
    record->set_tichuoutcardnum(landlordPlays_);
    for (int s = 0; s < kSeats; ++s) {
        const Seat& seat = *seats_[s];
        msg::data::OtherPlayerInfo* player = record->add_playerinfos();
        player->set_title(1);
        player->set_gold(script_.gold[s]);
        player->set_headicon(script_.headIcons[s]);
        player->set_name(script_.names[s]);
        player->set_posmark(posOf(s));
        player->set_state(seat.autoPlay ? msg::data::IS_AUTO : msg::data::IS_READY);
        addTexts(seat.hand, player->mutable_cards());
        addTexts(seat.row, player->mutable_lastoutcard());
        // An empty row can mean a pass or a row cleared for the seat's turn; this flag, kept from
        // the seat's last move, tells them apart.
        player->set_ispass(seat.passed);
        player->set_boomsnum(seat.bombs);
        player->set_isredouble(seat.doubled);
        player->set_isoperaredouble(seat.answeredDouble);
    }
}

std::vector<ScriptedSend> FakeTable::onRestore() {
    std::lock_guard<std::mutex> lock(mutex_);
    msg::player::STCReconnectionGame record;
    fillRestore(&record);
    // The edit must come before frameOf() turns the record into bytes, or it would change nothing
    // that is sent.
    if (restoreEdit_) restoreEdit_(&record);
    // Counts each answer to 34, including those sent when no hand runs.
    ++restoresSent_;
    return {{frameOf(35, record), 0}};
}

}  // namespace fakes
