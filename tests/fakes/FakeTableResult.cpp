// The fake table's rooms and the end of its hands: settling, the money notice, relief money,
// the activity-room game end, leaving and entering another table.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "FakeTable.h"
#include "activity/ActivityCommand.pb.h"
#include "common/CommonData.pb.h"
#include "player/PlayerCommand.pb.h"

namespace fakes {

namespace {

constexpr int kSeats = 3;

// Saturates at the int limits instead of wrapping, so callers do their sums in 64 bits and narrow
// once.
int clamped(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Only an activity room appends a frame to sends. activityRoom() runs with mutex_ held here, so it
// must not lock it again.
void FakeTable::enterRoom(int roomIndex, std::vector<ScriptedSend>* sends) {
    std::lock_guard<std::mutex> lock(mutex_);
    roomIndex_ = roomIndex;
    ++tablesJoined_;
    stage_ = Stage::Waiting;
    if (!activityRoom()) return;
    msg::world::STCActivityChangeSpTiketNotify power;
    power.set_tiketnum(0);
    msg::data::HashMapIntInt* entry = power.add_sp();
    entry->set_key(roomIndex);
    entry->set_value(script_.activityPower);
    sends->push_back({FakeGameServer::frameOf(169, power), 0});
}

int FakeTable::roomIndex() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return roomIndex_;
}

int FakeTable::tablesJoined() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tablesJoined_;
}

int FakeTable::leaves() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return leaves_;
}

// A seat outside 0 to 2 reads as 0 gold.
int FakeTable::gold(int seat) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seat >= 0 && seat < kSeats ? gold_[static_cast<size_t>(seat)] : 0;
}

int FakeTable::reliefGrants() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reliefGrants_;
}

std::vector<int> FakeTable::lastChanges() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {changes_.begin(), changes_.end()};
}

RoleRecord FakeTable::ownRecord() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ownRecord_;
}

void FakeTable::setOwnHeadIcon(int headIcon) {
    std::lock_guard<std::mutex> lock(mutex_);
    ownRecord_.headIcon = headIcon;
}

int FakeTable::handsSettled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return handsSettled_;
}

// Reads the room through the locking accessor, so the caller must not hold mutex_; the lock is
// released again before the send.
void FakeTable::endActivity() {
    msg::world::STCActivityEndNotify notice;
    notice.set_index(roomIndex());
    server_.send(FakeGameServer::frameOf(170, notice));
}

std::vector<ScriptedSend> FakeTable::onLeave() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++leaves_;
    stage_ = Stage::Waiting;
    return {};
}

// Takes no lock itself, though it writes fields the accessors read under mutex_, so it relies on
// the caller holding it.
void FakeTable::endHand(std::vector<ScriptedSend>* sends) {
    // Each farmer's stake: base x 2^(the landlord's and that farmer's doubles + spring + bombs).
    const bool landlordWon = winner_ == landlord_;
    const auto landlord = static_cast<size_t>(landlord_);
    // Spring means the losing side hardly played: neither farmer made a play, or the beaten
    // landlord made just one.
    const bool spring =
        landlordWon ? plays_[(landlord + 1) % kSeats] + plays_[(landlord + 2) % kSeats] == 0 : plays_[landlord] == 1;
    changes_ = {};
    // With base 10, one bomb, no spring, and the landlord and only the first farmer doubling, the
    // exponents are 3 and 2. A landlord's win then gives the farmers -80 and -40 and the landlord
    // +120.
    for (size_t farmer : {(landlord + 1) % kSeats, (landlord + 2) % kSeats}) {
        const int exponent = doubled_[landlord] + doubled_[farmer] + spring + bombs_;
        // The cap keeps the shift inside 64 bits; a larger result than an int holds is cut by
        // clamped() below.
        const int64_t stake = static_cast<int64_t>(script_.baseScore) << std::min(exponent, 30);
        changes_[farmer] = clamped(landlordWon ? -stake : stake);
        changes_[landlord] = clamped(static_cast<int64_t>(changes_[landlord]) - changes_[farmer]);
    }
    const bool activity = activityRoom();
    // Outside activity rooms each seat pays the table fee, win or lose: a change of +120 with a
    // fee of 20 adds 100.
    for (size_t seat = 0; seat < kSeats; ++seat)
        gold_[seat] = clamped(static_cast<int64_t>(gold_[seat]) + changes_[seat] - (activity ? 0 : script_.tableFee));
    const auto own = static_cast<size_t>(script_.ownSeat);
    // An activity hand ends with the rank notice alone: the record stays as it was, and no money
    // notice or relief follows.
    if (activity) {
        msg::world::STCActivityRoomGameEndNotify over;
        over.set_oldrank(script_.activityRanks[0]);
        over.set_currentrank(script_.activityRanks[1]);
        push(sends, FakeGameServer::frameOf(168, over));
        return;
    }
    if (script_.baseScore == 0) return;
    ++handsSettled_;
    const bool ownWon = own == landlord ? landlordWon : !landlordWon;
    RoleRecord& record = ownRecord_;
    ++record.playTime;
    if (ownWon) {
        ++record.victoryTime;
        ++record.nowimumWinning;
        record.nowmumFailed = 0;
        // The largest change of a single hand, before the fee, whereas nowimumWinning counts wins
        // in a row.
        record.maximumWinning = std::max(record.maximumWinning, changes_[own]);
        if (spring) ++record.springTime;
    } else {
        ++record.failureTime;
        ++record.nowmumFailed;
        record.nowimumWinning = 0;
    }
    record.boomNum += seats_[own]->bombs;
    // Only the own seat is floored at zero, and before the notice, so the client is not told of a
    // negative balance.
    gold_[own] = std::max(gold_[own], 0);
    msg::player::STCPlayerGoldChangeNotify money;
    money.set_gold(gold_[own]);
    push(sends, FakeGameServer::frameOf(7, money));
    // Relief needs a balance strictly below the limit. With 50 gold, a limit of 100 and a relief
    // of 1000, the client gets 50, the relief, 1050, then the role.
    if (gold_[own] >= script_.reliefBelow) {
        syncRole(sends);
        return;
    }
    msg::player::STCGetSendGold relief;
    relief.set_issucceed(true);
    // The post-increment sends the number of earlier grants, so the first relief carries 0.
    relief.set_num(reliefGrants_++);
    relief.set_value(script_.reliefValue);
    push(sends, FakeGameServer::frameOf(37, relief));
    gold_[own] = clamped(static_cast<int64_t>(gold_[own]) + script_.reliefValue);
    money.set_gold(gold_[own]);
    push(sends, FakeGameServer::frameOf(7, money));
    syncRole(sends);
}

void FakeTable::syncRole(std::vector<ScriptedSend>* sends) {
    const RoleRecord& record = ownRecord_;
    msg::player::STCSynRoleBaseInfoNotify sync;
    msg::data::RoleBaseInfoSyn* role = sync.mutable_roledata();
    record.writeTo(role);
    // Set after writeTo, so the table's balance is what goes out whatever the record wrote.
    role->set_gold(gold_[static_cast<size_t>(script_.ownSeat)]);
    push(sends, FakeGameServer::frameOf(25, sync));
}

}  // namespace fakes
