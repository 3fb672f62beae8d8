#pragma once
// FakeTable: one table of the logic-server double, played for real. The client sits at the
// script's seat; the two other seats are server-side players driven by the game's own computer
// player. The table answers room information (10 -> 11), readies (12 -> 46, then the deal 13),
// relays bids (14 -> 16), doubles (52 -> 53), plays and passes (20 -> 22), and moves its own
// seats after each of the client's moves until the client's turn comes round again or a hand is
// empty (the hand is then over: the client's table ends it by itself).
//
// At the end of a hand (FakeTableResult.cpp) the table settles it as a server does: in an ordinary
// room every seat pays the table fee and the farmers' stake x multiple moves (uncapped), and the
// own money goes out in a money notice (7), followed by relief money (37) when it fell below the
// script's floor, and the role's statistics (games, wins, losses, streaks) in a role sync (25); in an activity room
// (entered with an index of 3 or more) the seats' gold are their activity scores and the activity-room game end (168)
// reports the ranks. Ready again deals the next hand; leaving (23) and entering again seats the client at another
// table.
//
// The server-side seats never double and move a short delay after the move before theirs. A
// client move out of turn or with cards it does not hold is ignored (recorded, not relayed).
// The client's auto-play switch (47) is answered (48) and announced to the table (24); seats the
// script puts on auto-play are announced after the deal.
//
// A test can drop the client's connection mid-hand (dropClient). The hand waits for the client:
// once it is back and asks (session resume 38 -> 39 in game, may-I-enter 26 -> 27 not allowed,
// running hand 34 -> 35), the restore record carries the hand as it stands, and play goes on.
// From the hall, the may-rejoin request (32 -> 33) is accepted while the hand runs.
// Threads as FakeGameServer: handlers run on the service thread; every public call locks.
//
//   fakes::FakeSessionServers servers;
//   servers.table().setScript({.seed = 7});

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FakeGameServer.h"
#include "LandlordsAI.h"

namespace msg::player {
class STCReconnectionGame;
}

namespace fakes {

// The client's role as the server keeps it: what the login answer carries and every settled hand
// changes (the role sync, 25, tells the client after each one).
struct RoleRecord {
    int title = 1;
    int headIcon = 3;
    int playTime = 9;
    int victoryTime = 7;
    int failureTime = 2;
    int maximumWinning = 800;
    int springTime = 1;
    int boomNum = 4;
    int nowmumFailed = 1;    // losses in a row
    int nowimumWinning = 3;  // wins in a row
    int canUseAchievement = 0;

    // Writes the record into a role message of the schema (the login answer's role, 34953, or the
    // role sync's, 25: both carry these fields under the same names).
    template <class Role>
    void writeTo(Role* role) const {
        role->set_title(title);
        role->set_playtime(playTime);
        role->set_victorytime(victoryTime);
        role->set_failuretime(failureTime);
        role->set_maximumwinning(maximumWinning);
        role->set_springtime(springTime);
        role->set_headicon(headIcon);
        role->set_boomnum(boomNum);
        role->set_nowmumfailed(nowmumFailed);
        role->set_nowimumwinning(nowimumWinning);
        role->set_canuseachievement(canUseAchievement);
    }
};

struct TableScript {
    int ownSeat = 1;        // the client's seat (the enter-room answer carries it)
    unsigned seed = 1;      // the deck's shuffle; the same seed deals the same hands
    int firstBidder = 0;    // the seat that bids first
    int readyRefusals = 0;  // readies refused (46 false) before one is accepted
    // A server seat's bid: -1 the computer player decides, 0 declines, 1 takes the landlord.
    std::array<int, 3> bids{{-1, -1, -1}};
    double moveDelaySeconds = 0.01;  // between a move and the server seat's answer to it
    std::array<std::string, 3> names{{"North Wind", "", "South Sea"}};
    std::array<int, 3> gold{{8000, 0, 6000}};
    std::array<int, 3> headIcons{{2, 3, 5}};
    int roomIndex = 0;                // the room the restore record names
    std::array<bool, 3> autoSeats{};  // server seats announced on auto-play after the deal
    std::array<bool, 3> passSeats{};  // server seats that pass whenever they have a set to beat
    // The end of a hand.
    int baseScore = 0;    // the stake settled by; 0: ordinary hands move no money
    int tableFee = 0;     // every seat's, once the landlord is known
    int reliefBelow = 0;  // own money below it after a hand: relief money is granted
    int reliefValue = 1000;
    int activityPower = 3;                      // announced on entering an activity room (169)
    std::array<int, 2> activityRanks{{-1, 4}};  // old and current rank of each activity hand
    std::array<std::string, 3> otherTableNames{{"East Hill", "", "West Lake"}};  // once the client left
};

class FakeTable {
public:
    enum class Stage { Waiting, Bidding, Doubling, Playing, Ended };

    explicit FakeTable(FakeGameServer& server);
    FakeTable(const FakeTable&) = delete;
    FakeTable& operator=(const FakeTable&) = delete;

    void setScript(const TableScript& script);
    TableScript script() const;

    Stage stage() const;
    int landlord() const;  // -1 before the bidding ended
    int winner() const;    // the seat that went out first, -1 while playing
    int handsDealt() const;
    std::vector<int> handCodes(int seat) const;  // card codes the seat still holds
    std::vector<int> bottomCodes() const;
    int ignoredMoves() const;  // client moves refused as out of turn or unheld
    int turn() const;          // the seat to bid or play, -1 when none

    // Closes the client's connection (the newest one) as a lost connection; the hand stays.
    void dropClient();
    // Applied to every restore record before it is sent (a malformed record for a test).
    void setRestoreEdit(std::function<void(msg::player::STCReconnectionGame*)> edit);
    int restoresSent() const;
    // The end of a hand and the room.
    // The enter-room request (8) was accepted: what the room sends after the answer is appended.
    void enterRoom(int roomIndex, std::vector<ScriptedSend>* sends);
    int roomIndex() const;     // of the last enter-room request
    int tablesJoined() const;  // enter-room requests so far
    int leaves() const;        // leave-room requests (23) so far
    int gold(int seat) const;  // the seat's money (or activity score) as settled
    int reliefGrants() const;
    std::vector<int> lastChanges() const;  // each seat's change in the last hand settled
    // Pushes the end of the current activity (170) to the newest connection.
    void endActivity();
    // The client's role record, changed by each hand settled in an ordinary room.
    RoleRecord ownRecord() const;
    void setOwnHeadIcon(int headIcon);  // the client changed its portrait (5)
    int handsSettled() const;

private:
    struct Seat {
        HandPoker hand;        // the live hand
        LandlordsAI ai;        // unused at the client's seat
        LandlordPokerSet row;  // what the seat shows on the table in this round (empty: passed)
        bool passed = false;
        int bombs = 0;
        bool doubled = false;
        bool answeredDouble = false;
        bool autoPlay = false;
    };

    std::vector<ScriptedSend> onReady();
    std::vector<ScriptedSend> onBid(const ReceivedFrame& request);
    std::vector<ScriptedSend> onDouble(const ReceivedFrame& request);
    std::vector<ScriptedSend> onPlay(const ReceivedFrame& request);
    // REQUIRES: mutex_ held for all below.
    void deal(std::vector<ScriptedSend>* sends);
    void bid(int seat, bool take, std::vector<ScriptedSend>* sends);
    void play(int seat, const LandlordPokerSet& set, std::vector<ScriptedSend>* sends);
    void serverMoves(std::vector<ScriptedSend>* sends);
    void push(std::vector<ScriptedSend>* sends, std::string bytes);
    // The client's and the server seats' rows as the client's table keeps them: a seat's row is
    // cleared when its turn begins, all rows when it leads.
    void beginTurn();
    void scriptRestore(FakeGameServer& server);
    std::vector<ScriptedSend> onAuto(const ReceivedFrame& request);
    std::vector<ScriptedSend> onRestore();
    void announceState(int seat, bool autoPlay, std::vector<ScriptedSend>* sends);
    bool handRunning() const;
    void fillRestore(msg::player::STCReconnectionGame* record) const;
    void endHand(std::vector<ScriptedSend>* sends);
    void syncRole(std::vector<ScriptedSend>* sends);  // the role sync (25) of ownRecord_
    bool activityRoom() const { return roomIndex_ >= 3; }
    std::vector<ScriptedSend> onLeave();

    mutable std::mutex mutex_;
    TableScript script_;
    Stage stage_ = Stage::Waiting;
    int refusalsLeft_ = 0;
    int handsDealt_ = 0;
    int turn_ = -1;
    int bidsMade_ = 0;
    int landlord_ = -1;
    int winner_ = -1;
    int doubles_ = 0;
    int ignored_ = 0;
    int lastBy_ = -1;
    LandlordPokerSet last_;
    HandPoker bottom_;
    double nextDelay_ = 0;
    std::array<std::unique_ptr<Seat>, 3> seats_;
    int landlordPlays_ = 0;
    int restoresSent_ = 0;
    std::function<void(msg::player::STCReconnectionGame*)> restoreEdit_;
    FakeGameServer& server_;
    int roomIndex_ = 0;
    int tablesJoined_ = 0;
    int leaves_ = 0;
    int reliefGrants_ = 0;
    int bombs_ = 0;
    std::array<int, 3> plays_{};  // sets each seat played this hand
    std::array<bool, 3> doubled_{};
    std::array<int, 3> gold_{};
    std::array<int, 3> changes_{};
    RoleRecord ownRecord_;
    int handsSettled_ = 0;
};

}  // namespace fakes
