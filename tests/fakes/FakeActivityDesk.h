#pragma once
// FakeActivityDesk: the logic server's activities on a FakeGameServer (the session servers'
// logic server, or a lone one). It runs the scripted activities:
//
//   enter activity (161) -> 162 (accepted for a scripted activity that is open) and then the
//                           activity's detail (164), or as the activity's join answer says;
//   receive bonus (165)  -> 166 (succeeded for a scripted result's id).
//   Pushes: the activity list (160), the power and tickets (169), the start notices (171), the
//   pending results (167) and an activity's end (170); hallEntryPushes() gives the ones the
//   script sends when the player enters the hall.
//
// The script is read when a request arrives, so a test may change it between steps. Thread-safe;
// answers go out on the server's service thread.
//
//   fakes::FakeActivityDesk desk(server);
//   desk.change([](fakes::ActivityScript& s) { s.activities = {fakes::ActivityPlan{}}; });
//   desk.pushList();

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "FakeGameServer.h"

namespace fakes {

// How the desk answers a request to enter an activity.
enum class JoinAnswer {
    OPEN,        // accepted, then the activity's detail
    REFUSED,     // refused, no detail
    NO_DETAIL,   // accepted, but the detail never comes
    BAD_DETAIL,  // accepted, then a detail naming an activity index outside 0 to 23
};

struct ActivityPlan {
    int index = 3;  // the activity's server room index (its row of the event table)
    std::string showTime = "20:00-22:00";
    JoinAnswer join = JoinAnswer::OPEN;
    std::vector<std::string> rankLines = {"1st", "2nd-3rd", "4th-10th"};
    std::vector<std::string> bonusLines = {"5000 gold", "2000 gold", "500 gold"};
    std::vector<std::string> rules = {"Play three hands.", "The best score wins."};
    std::vector<std::vector<std::string>> scoreRules = {{"Win", " +10", " points"}, {"Lose", " -5"}};
    std::vector<std::pair<std::string, int>> ranking = {{"Ada", 120}, {"Bo", 90}, {"Cy", 60}};
    int selfScore = 40;
    int selfRank = 7;
    int ticketCost = 1;
    int goldCost = 500;
    double endMilliseconds = 3725000;  // 01:02:05 left
};

struct ActivityResult {
    std::string id;
    std::string title;
    std::string rankLine;
    std::string awardLine;
    std::string date;
    int rank = 1;
};

struct ActivityScript {
    std::vector<ActivityPlan> activities;
    int tickets = 0;
    std::map<int, int> power;             // by activity index
    std::vector<int> invitations;         // activity indexes whose start notice is sent
    std::vector<ActivityResult> results;  // the pending results, oldest first
};

class FakeActivityDesk {
public:
    explicit FakeActivityDesk(FakeGameServer& logic);
    FakeActivityDesk(const FakeActivityDesk&) = delete;
    FakeActivityDesk& operator=(const FakeActivityDesk&) = delete;

    ActivityScript script() const;
    void change(const std::function<void(ActivityScript&)>& edit);

    // The pushes of the hall's entry, after the enter-hall answer: the list when there are
    // activities, the power when tickets or power are scripted, the invitations and the results
    // when there are any.
    std::vector<ScriptedSend> hallEntryPushes() const;
    // Pushes on the newest connection; false when they could not be written.
    bool pushList();
    bool pushPower();
    bool pushInvitations();
    bool pushResults();
    bool pushEnd(int index);

    // The activity indexes asked to enter, and the bonus ids claimed, in arrival order.
    std::vector<int> joins() const;
    std::vector<std::string> claims() const;

private:
    std::vector<ScriptedSend> answerJoin(const ReceivedFrame& request) const;

    FakeGameServer& logic_;
    mutable std::mutex mutex_;
    ActivityScript script_;
};

}  // namespace fakes
