#pragma once
// FakeHallServer: what the scripted logic server (FakeGameServer, usually FakeSessionServers'
// logic()) answers while the game is in the hall, and the pushes it sends there:
//
//   may I enter (26) -> 27 (allowed, or a running game);  relief money (36) -> 37 (granted or not);
//   players per room (41) -> 42 with the script's counts;  recharge report (51) -> 51 (each
//   report confirmed, or none answered);
//   unlock portrait (145) -> 146;  session resume (38) -> 39 (resumed);  open lottery (195) -> 196;  may rejoin (32) ->
//   33;  sign-in (266): recorded, no answer. Pushes: a scrolling notice (96), a money change (7).
//
// Installing the script replaces the logic server's answers to these codes only, so the session
// script (FakeSessionServers) keeps the rest. Thread-safe as FakeGameServer.
//
//   fakes::FakeSessionServers servers;
//   fakes::FakeHallServer hall(servers.logic());
//   hall.change([](fakes::HallScript& s) { s.mayEnter = false; });

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "FakeGameServer.h"

namespace fakes {

struct HallScript {
    bool mayEnter = true;  // false: the player still has a running game
    bool grantRelief = true;
    int reliefValue = 1000;
    int reliefGrants = 0;                         // grants so far, as the answer reports
    std::vector<int> roomPlayers = {10, 20, 30};  // rooms 0 to 2
    bool confirmRecharges = true;
    bool acceptUnlock = true;
    bool acceptRejoin = true;
    bool acceptLottery = true;
};

class FakeHallServer {
public:
    explicit FakeHallServer(FakeGameServer& logic);
    FakeHallServer(const FakeHallServer&) = delete;
    FakeHallServer& operator=(const FakeHallServer&) = delete;

    HallScript script() const;
    void change(const std::function<void(HallScript&)>& edit);

    // Pushes on the newest connection; false when it could not be written.
    bool pushRollNotice(const std::vector<std::string>& runs);
    bool pushMoney(int gold);

    // The order ids of the recharge reports received, in arrival order.
    std::vector<std::string> rechargeOrders() const;

private:
    FakeGameServer& logic_;
    mutable std::mutex mutex_;
    HallScript script_;
};

}  // namespace fakes
