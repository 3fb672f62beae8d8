/*
 * Runs a login server and a logic server and scripts the client's way from account login to a
 * room. The login handler sends queue notices and a hand-over naming the logic server's port; the
 * logic handlers then serve session login, role creation, hall entry and room entry. Handlers that
 * depend on the session script copy it per request. The table supplies the player's record, and
 * the activity and voucher desks add pushes on hall entry. A created role lives on in roleCreated_
 * and the script's role name, both under the mutex.
 */
#include "FakeSessionServers.h"

#include <algorithm>
#include <vector>

#include "common/CommonData.pb.h"
#include "login/LoginCommand.pb.h"
#include "player/PlayerCommand.pb.h"
#include "rank/RankCommand.pb.h"

namespace fakes {

namespace {

std::string frameOf(int cmd, const google::protobuf::Message& message) {
    return FakeGameServer::frame(cmd, message.SerializeAsString());
}

void fillRole(msg::data::RoleBaseInfo* role, const SessionScript& script, const RoleRecord& record) {
    role->set_name(script.roleName);
    record.writeTo(role);
    // Gold, GM level and task count are set after the record is written, so these values stand
    // whatever the record puts in the role.
    role->set_gold(script.gold);
    role->set_gmlv(script.gmLevel);
    role->set_taskcompletenum(0);
}

// The ranking notice (64): the three kinds in the three time ranges, each the script's players
// and the client's role in order of their value, with the client's own place (1 for the first).
std::string rankingNotice(const SessionScript& script, const std::string& ownName, int ownGold,
                          const RoleRecord& record) {
    // A whole percentage, rounded down: 3 wins in 8 games give 300 / 8 = 37. Multiplying first
    // matters, as 3 / 8 alone would be 0; a player without games gets 0 instead of a division by
    // zero.
    const int ownRate = record.playTime > 0 ? record.victoryTime * 100 / record.playTime : 0;
    msg::world::STCRankInfoNotify notice;
    using Adder = google::protobuf::RepeatedPtrField<msg::data::RankInfo>* (msg::world::STCRankInfoNotify::*)();
    // Pointers to the three accessors let one loop fill all ranges. The order must stay week,
    // month, total, because the index also sets the scale of the figures.
    const Adder ranges[] = {&msg::world::STCRankInfoNotify::mutable_weekrankinfo,
                            &msg::world::STCRankInfoNotify::mutable_monthrankinfo,
                            &msg::world::STCRankInfoNotify::mutable_totalrankinfo};
    for (int range = 0; range < 3; ++range) {
        for (const msg::data::RankType type :
             {msg::data::GOLD_RANK, msg::data::ODDS_RANK, msg::data::ACHIEVEMENT_RANK}) {
            struct Row {
                std::string name;
                int value;
                int value2;
                bool own;
            };
            std::vector<Row> rows;
            for (const RankedPlayer& player : script.rankedPlayers) {
                // Scales gold and games but not win rate or achievement points. The client's own
                // row is not scaled, so its place can differ by range: own gold 800 beats a
                // player's 500 in the week, but comes behind that player's 1000 in the month.
                const int scale = range + 1;  // the longer the range, the more gathered
                if (type == msg::data::GOLD_RANK) rows.push_back({player.name, player.gold * scale, 0, false});
                if (type == msg::data::ODDS_RANK)
                    rows.push_back({player.name, player.winRate, player.games * scale, false});
                if (type == msg::data::ACHIEVEMENT_RANK)
                    rows.push_back({player.name, player.achievementPoints, 0, false});
            }
            // The client's row goes in last and the sort is stable, so a listed player with the
            // same value stands ahead of it. No own row is added for achievements, which leaves
            // that self rank at 0.
            if (type == msg::data::GOLD_RANK) rows.push_back({ownName, ownGold, 0, true});
            if (type == msg::data::ODDS_RANK) rows.push_back({ownName, ownRate, record.playTime, true});
            std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.value > b.value; });
            msg::data::RankInfo* info = (notice.*ranges[range])()->Add();
            info->set_ranktype(type);
            info->set_selfrank(0);  // not ranked unless listed
            for (size_t place = 0; place < rows.size(); ++place) {
                msg::data::Ranks* line = info->add_infos();
                line->set_name(rows[place].name);
                line->set_value(rows[place].value);
                if (type == msg::data::ODDS_RANK) line->set_value2(rows[place].value2);
                // The flag travels with the row through the sort, so the client's place is found
                // even if a listed player has the same name.
                if (rows[place].own) info->set_selfrank(static_cast<int>(place) + 1);
            }
        }
    }
    return FakeGameServer::frameOf(64, notice);
}

std::vector<ScriptedSend> one(std::string bytes) { return {ScriptedSend{std::move(bytes), 0}}; }

}  // namespace

// The desks take the logic server by reference, so both servers are made in the initializer list,
// before any desk.
FakeSessionServers::FakeSessionServers(double lifetimeSeconds)
    : login_(std::make_unique<FakeGameServer>(lifetimeSeconds)),
      logic_(std::make_unique<FakeGameServer>(lifetimeSeconds)) {
    // Before the scripts, so the service thread sees the desks made.
    vouchers_ = std::make_unique<FakeVoucherDesk>(*logic_);
    gm_ = std::make_unique<FakeGmDesk>(*logic_);
    scriptLogin();
    scriptLogic();
    table_ = std::make_unique<FakeTable>(*logic_);
    profile_ = std::make_unique<FakeProfileDesk>(*logic_);
    activities_ = std::make_unique<FakeActivityDesk>(*logic_);
}

SessionScript FakeSessionServers::script() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return script_;
}

// Replaces the role name as well, but leaves roleCreated_ alone: a role the client has created
// still counts at the next login, even if the new script has hasRole false.
void FakeSessionServers::setScript(const SessionScript& script) {
    std::lock_guard<std::mutex> lock(mutex_);
    script_ = script;
}

void FakeSessionServers::setQueue(const std::vector<int>& positions) {
    std::lock_guard<std::mutex> lock(mutex_);
    script_.queuePositions = positions;
}

void FakeSessionServers::setHasRole(bool hasRole) {
    std::lock_guard<std::mutex> lock(mutex_);
    script_.hasRole = hasRole;
    // Forgets a role created earlier; otherwise setHasRole(false) would still log the client in
    // with that role.
    roleCreated_ = false;
}

std::string FakeSessionServers::ipPortFile() const {
    // The port is the login server's and is written as a JSON string, not a number.
    return R"({"ip":"127.0.0.1","port":")" + std::to_string(login_->port()) + R"("})";
}

void FakeSessionServers::scriptLogin() {
    login_->onRequest(40961, [this](const ReceivedFrame&) {
        const SessionScript s = script();
        std::vector<ScriptedSend> sends;
        // A refused account gets this single notice and no hand-over.
        if (!s.acceptAccount) {
            login::STCQueueNotify refused;
            refused.set_issuccess(false);
            return one(frameOf(40966, refused));
        }
        // The delay adds up over the queue, and the hand-over takes the final sum: positions {3,
        // 2, 1} with a step of 0.5 get delays 0, 0.5 and 1.0, and the hand-over 1.5. With no
        // positions the hand-over has delay 0.
        double delay = 0;
        for (int position : s.queuePositions) {
            login::STCQueueNotify queue;
            queue.set_issuccess(true);
            queue.set_queueid("queue-1");
            queue.set_currentpos(position);
            queue.set_waittime(s.queueWaitSeconds);
            sends.push_back({frameOf(40966, queue), delay});
            delay += s.queueStepSeconds;
        }
        login::STCEnterLogicServerNotify handOver;
        handOver.set_sessionid(s.sessionId);
        handOver.set_serverip(s.handOverIp);
        // Port 0 in the script stands for the real logic server; another value sends the client
        // elsewhere.
        handOver.set_host(s.handOverPort ? s.handOverPort : logic_->port());
        sends.push_back({frameOf(40967, handOver), delay});
        return sends;
    });
}

void FakeSessionServers::scriptLogic() {
    logic_->onRequest(34952, [this](const ReceivedFrame&) {
        SessionScript s = script();
        bool created = false;
        {
            // script() has released the mutex by now, so it can be locked again here; the block
            // frees it before the table is asked for its record.
            std::lock_guard<std::mutex> lock(mutex_);
            created = roleCreated_;
        }
        msg::player::STCAccountLogin answer;
        answer.set_issucceed(s.acceptSession);
        // Three outcomes: an accepted session with a role carries the role data, one without a
        // role carries a male and a female name, and a refused session carries just the failed
        // result.
        if (s.acceptSession && (s.hasRole || created)) {
            fillRole(answer.mutable_roledata(), s, table_->ownRecord());
        } else if (s.acceptSession) {
            answer.set_malename(s.maleName);
            answer.set_femalename(s.femaleName);
        }
        return one(frameOf(34953, answer));
    });
    logic_->onRequest(1, [this](const ReceivedFrame&) {
        if (!script().answerWorldTime) return std::vector<ScriptedSend>{};
        msg::player::STCSyncWorldTime answer;
        // The same fixed time goes out on each request, so it does not advance between two syncs.
        answer.set_worldtime(1700000000000.0);
        return one(frameOf(2, answer));
    });
    logic_->onRequest(30, [this](const ReceivedFrame&) {
        msg::player::STCEnterHall answer;
        answer.set_issucceed(script().acceptEnterHall);
        std::vector<ScriptedSend> sends = one(frameOf(31, answer));
        // The hall answer is already first in the list; the ranking, the activity pushes and the
        // voucher notices follow in that order. A refused entry gets the answer alone.
        if (answer.issucceed()) {
            const SessionScript s = script();
            // Once a hand has been settled, the table's gold for the client's seat replaces the
            // script's: with 1000 in the script and 1200 at the seat, the ranking lists 1200.
            const int ownGold = table_->handsSettled() > 0 ? table_->gold(table_->script().ownSeat) : s.gold;
            sends.push_back({rankingNotice(s, s.roleName, ownGold, table_->ownRecord()), 0});
            for (ScriptedSend& push : activities_->hallEntryPushes()) sends.push_back(std::move(push));
            for (ScriptedSend& notice : vouchers_->notices()) sends.push_back(std::move(notice));
        }
        return sends;
    });
    logic_->onRequest(5, [this](const ReceivedFrame& request) {
        msg::player::CTSChangeHeadIcon asked;
        // The icon is handed to the table, not kept here; a request that does not parse changes
        // nothing, and the client gets no answer either way.
        if (asked.ParseFromString(request.payload)) table_->setOwnHeadIcon(asked.iconindex());
        return std::vector<ScriptedSend>{};
    });
    logic_->onRequest(28, [this](const ReceivedFrame& request) {
        const SessionScript s = script();
        if (!s.answerRandomName) return std::vector<ScriptedSend>{};
        msg::player::CTSGetRandomName asked;
        asked.ParseFromString(request.payload);
        msg::player::STCGetRandomName answer;
        answer.set_sex(asked.sex());
        // Sex 1 gets the first name and any other value the second, so repeated requests return
        // the same name.
        answer.set_name(asked.sex() == 1 ? "Bold Wolf" : "Swift Wren");
        return one(frameOf(29, answer));
    });
    logic_->onRequest(3, [this](const ReceivedFrame& request) {
        SessionScript s = script();
        // Returns before any state changes, so an unanswered request creates no role.
        if (!s.answerCreateRole) return std::vector<ScriptedSend>{};
        msg::player::CTSCreateRole asked;
        asked.ParseFromString(request.payload);
        msg::player::STCCreateRole answer;
        answer.set_issucceed(s.acceptCreateRole);
        if (s.acceptCreateRole) {
            // Changes the local copy first, so that the answer carries the requested name. The
            // shared script is updated below, where later logins and rankings pick the name up; a
            // refused creation leaves it as it was.
            s.roleName = asked.rolename();
            fillRole(answer.mutable_roledata(), s, table_->ownRecord());
            // Locked only after the table call, so the mutex is not held while another object
            // works.
            std::lock_guard<std::mutex> lock(mutex_);
            script_.roleName = asked.rolename();
            roleCreated_ = true;
        }
        return one(frameOf(4, answer));
    });
    logic_->onRequest(8, [this](const ReceivedFrame& request) {
        msg::player::CTSEnterRoom asked;
        asked.ParseFromString(request.payload);
        const bool accepted = script().acceptEnterRoom;
        msg::player::STCEnterRoom answer;
        answer.set_issucceed(accepted);
        answer.set_posmark(static_cast<msg::data::PlayerPosMark>(table_->script().ownSeat));
        std::vector<ScriptedSend> sends = one(frameOf(9, answer));
        // The table gets the list with the answer already in it. A refused entry does not reach
        // the table, though its answer still carries the seat.
        if (accepted) table_->enterRoom(asked.roomindex(), &sends);
        return sends;
    });
}

}  // namespace fakes
