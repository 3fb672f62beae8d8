#pragma once
// FakeSessionServers: the login server and a logic server as the game meets them on its way to
// the hall, two FakeGameServer doubles on 127.0.0.1 answering by script:
//
//   login server: account login (40961) -> the queue notices (40966) of the script's positions,
//                 then the hand-over (40967) with a session id and the logic server's address;
//   logic server: session login (34952) -> the login answer (34953) with the role (its
//                 statistics as the table's hands left them), or with no role and two suggested
//                 names; world time (1 -> 2); enter hall (30 -> 31, then the rankings 64 with the
//                 role placed among the script's players); portrait change (5, kept for the
//                 role sync after each hand);
//                 random name (28 -> 29); create role (3 -> 4); enter room (8 -> 9), at the
//                 table's seat; the table itself is a FakeTable (FakeTable.h) played for real;
//                 the profile's delivery data and the goods exchange (44, 224 -> 225) at a
//                 FakeProfileDesk (set up after the FakeVoucherDesk, so its answer to 224 is the
//                 one given here; the voucher desk's stock rules answer where it serves alone);
//                 the activities at a FakeActivityDesk, whose hall-entry pushes follow 31; the
//                 voucher store (FakeVoucherDesk.h: its goods go out with the enter-hall answer)
//                 and the GM console (FakeGmDesk.h).
//
// Each step can be made to fail (refuse, stay silent, hand over a malformed address). The
// script is read when a request arrives, so a test may change it between steps. Threads as
// FakeGameServer: answers go out on the servers' service threads; every call is thread-safe.
//
//   fakes::FakeSessionServers servers;
//   servers.setQueue({12, 3});             // two queue notices, then the hand-over
//   parseJsonData::GetInstance()->serverAddress = servers.loginAddress();

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FakeActivityDesk.h"
#include "FakeGameServer.h"
#include "FakeGmDesk.h"
#include "FakeProfileDesk.h"
#include "FakeTable.h"
#include "FakeVoucherDesk.h"

namespace fakes {

// A player of the server's rankings besides the client.
struct RankedPlayer {
    std::string name;
    int gold = 0;
    int winRate = 0;  // percent
    int games = 0;
    int achievementPoints = 0;
};

struct SessionScript {
    // Login server.
    bool acceptAccount = true;             // false: one failed queue notice and nothing more
    std::vector<int> queuePositions;       // a queue notice per position before the hand-over
    int queueWaitSeconds = 30;             // waiting time each queue notice reports
    double queueStepSeconds = 0.05;        // between the queue notices and the hand-over
    std::string handOverIp = "127.0.0.1";  // the logic server's address as sent
    int handOverPort = 0;                  // 0: the logic server's real port
    std::string sessionId = "session-1";
    // Logic server.
    bool acceptSession = true;
    bool hasRole = true;
    std::string roleName = "Player One";
    int gmLevel = 0;  // the role's GM level (1 or more shows the GM panel's mark)
    int gold = 5000;
    std::string maleName = "Brave Bear";
    std::string femaleName = "Quiet Lark";
    bool answerWorldTime = true;
    bool acceptEnterHall = true;
    bool acceptCreateRole = true;
    bool answerCreateRole = true;  // false: the create-role request is dropped unanswered
    bool answerRandomName = true;
    bool acceptEnterRoom = true;
    // The rankings pushed after the enter-hall answer (64), the client's role placed among them.
    std::vector<RankedPlayer> rankedPlayers = {
        {"Golden Crane", 880000, 71, 412, 260}, {"Red Lantern", 310000, 64, 230, 180},
        {"Iron Ox", 96000, 58, 150, 120},       {"Jade Moon", 42000, 55, 96, 90},
        {"Silver Fox", 7800, 49, 61, 40},       {"Paper Kite", 2600, 38, 30, 10}};
};

class FakeSessionServers {
public:
    // lifetimeSeconds as FakeGameServer's: the servers stop by themselves after it.
    explicit FakeSessionServers(double lifetimeSeconds = 120);
    FakeSessionServers(const FakeSessionServers&) = delete;
    FakeSessionServers& operator=(const FakeSessionServers&) = delete;
    // The servers' threads call into the table and the script: they stop before either goes.
    ~FakeSessionServers() {
        logic_.reset();
        login_.reset();
    }

    FakeGameServer& login() { return *login_; }
    FakeGameServer& logic() { return *logic_; }
    FakeTable& table() { return *table_; }
    FakeProfileDesk& profile() { return *profile_; }
    FakeActivityDesk& activities() { return *activities_; }
    FakeVoucherDesk& vouchers() { return *vouchers_; }
    FakeGmDesk& gm() { return *gm_; }
    std::string loginAddress() const { return login_->address(); }
    int loginPort() const { return login_->port(); }

    SessionScript script() const;
    void setScript(const SessionScript& script);
    // Shortcuts for the common changes.
    void setQueue(const std::vector<int>& positions);
    void setHasRole(bool hasRole);

    // The content of the server-address file that points at the login server.
    std::string ipPortFile() const;

private:
    void scriptLogin();
    void scriptLogic();

    mutable std::mutex mutex_;
    SessionScript script_;
    bool roleCreated_ = false;  // a created role logs in with it from then on
    std::unique_ptr<FakeGameServer> login_;
    std::unique_ptr<FakeGameServer> logic_;
    std::unique_ptr<FakeTable> table_;
    std::unique_ptr<FakeProfileDesk> profile_;  // the profile's delivery data and exchanges
    std::unique_ptr<FakeActivityDesk> activities_;
    std::unique_ptr<FakeVoucherDesk> vouchers_;
    std::unique_ptr<FakeGmDesk> gm_;
};

}  // namespace fakes
