#include "FakeSessionServers.h"

#include "common/CommonData.pb.h"
#include "login/LoginCommand.pb.h"
#include "player/PlayerCommand.pb.h"

namespace fakes {

namespace {

std::string frameOf(int cmd, const google::protobuf::Message& message) {
    return FakeGameServer::frame(cmd, message.SerializeAsString());
}

void fillRole(msg::data::RoleBaseInfo* role, const SessionScript& script) {
    role->set_name(script.roleName);
    role->set_title(1);
    role->set_playtime(9);
    role->set_victorytime(7);
    role->set_failuretime(2);
    role->set_maximumwinning(800);
    role->set_springtime(1);
    role->set_headicon(3);
    role->set_gold(script.gold);
    role->set_boomnum(4);
    role->set_nowmumfailed(1);
    role->set_nowimumwinning(3);
    role->set_canuseachievement(0);
    role->set_gmlv(script.gmLevel);
    role->set_taskcompletenum(0);
}

std::vector<ScriptedSend> one(std::string bytes) { return {ScriptedSend{std::move(bytes), 0}}; }

}  // namespace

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
    roleCreated_ = false;
}

std::string FakeSessionServers::ipPortFile() const {
    return R"({"ip":"127.0.0.1","port":")" + std::to_string(login_->port()) + R"("})";
}

void FakeSessionServers::scriptLogin() {
    login_->onRequest(40961, [this](const ReceivedFrame&) {
        const SessionScript s = script();
        std::vector<ScriptedSend> sends;
        if (!s.acceptAccount) {
            login::STCQueueNotify refused;
            refused.set_issuccess(false);
            return one(frameOf(40966, refused));
        }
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
            std::lock_guard<std::mutex> lock(mutex_);
            created = roleCreated_;
        }
        msg::player::STCAccountLogin answer;
        answer.set_issucceed(s.acceptSession);
        if (s.acceptSession && (s.hasRole || created)) {
            fillRole(answer.mutable_roledata(), s);
        } else if (s.acceptSession) {
            answer.set_malename(s.maleName);
            answer.set_femalename(s.femaleName);
        }
        return one(frameOf(34953, answer));
    });
    logic_->onRequest(1, [this](const ReceivedFrame&) {
        if (!script().answerWorldTime) return std::vector<ScriptedSend>{};
        msg::player::STCSyncWorldTime answer;
        answer.set_worldtime(1700000000000.0);
        return one(frameOf(2, answer));
    });
    logic_->onRequest(30, [this](const ReceivedFrame&) {
        msg::player::STCEnterHall answer;
        answer.set_issucceed(script().acceptEnterHall);
        std::vector<ScriptedSend> sends = one(frameOf(31, answer));
        if (answer.issucceed()) {
            for (ScriptedSend& push : activities_->hallEntryPushes()) sends.push_back(std::move(push));
            for (ScriptedSend& notice : vouchers_->notices()) sends.push_back(std::move(notice));
        }
        return sends;
    });
    logic_->onRequest(28, [this](const ReceivedFrame& request) {
        const SessionScript s = script();
        if (!s.answerRandomName) return std::vector<ScriptedSend>{};
        msg::player::CTSGetRandomName asked;
        asked.ParseFromString(request.payload);
        msg::player::STCGetRandomName answer;
        answer.set_sex(asked.sex());
        answer.set_name(asked.sex() == 1 ? "Bold Wolf" : "Swift Wren");
        return one(frameOf(29, answer));
    });
    logic_->onRequest(3, [this](const ReceivedFrame& request) {
        SessionScript s = script();
        if (!s.answerCreateRole) return std::vector<ScriptedSend>{};
        msg::player::CTSCreateRole asked;
        asked.ParseFromString(request.payload);
        msg::player::STCCreateRole answer;
        answer.set_issucceed(s.acceptCreateRole);
        if (s.acceptCreateRole) {
            s.roleName = asked.rolename();
            fillRole(answer.mutable_roledata(), s);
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
        if (accepted) table_->enterRoom(asked.roomindex(), &sends);
        return sends;
    });
}

}  // namespace fakes
