/*
 * Installs one handler per hall request on the game server. Handlers whose answer can vary copy
 * the script when a request arrives, so a change() counts from the next request on and the mutex
 * is not held while the answer is built. Pushes do not consult the script, and the recharge orders
 * are read back from the game server's received frames instead of being stored here.
 */
#include "FakeHallServer.h"

#include "common/CommonData.pb.h"
#include "head/HeadCommand.pb.h"
#include "lottery/LotteryCommand.pb.h"
#include "message/MessageCommand.pb.h"
#include "player/PlayerCommand.pb.h"

namespace fakes {

namespace {

std::string frameOf(int cmd, const google::protobuf::Message& message) {
    return FakeGameServer::frame(cmd, message.SerializeAsString());
}

std::vector<ScriptedSend> one(std::string bytes) { return {ScriptedSend{std::move(bytes), 0}}; }

}  // namespace

FakeHallServer::FakeHallServer(FakeGameServer& logic) : logic_(logic) {
    logic_.onRequest(26, [this](const ReceivedFrame&) {
        msg::player::STCRequestEnterRoom answer;
        answer.set_iscanenter(script().mayEnter);
        answer.set_roomindex(0);
        return one(frameOf(27, answer));
    });
    logic_.onRequest(36, [this](const ReceivedFrame&) {
        // One copy serves all three fields, so a change() made meanwhile cannot pair an old grant
        // flag with a new value.
        const HallScript s = script();
        msg::player::STCGetSendGold answer;
        answer.set_issucceed(s.grantRelief);
        answer.set_value(s.reliefValue);
        answer.set_num(s.reliefGrants);
        return one(frameOf(37, answer));
    });
    logic_.onRequest(41, [this](const ReceivedFrame&) {
        msg::player::STCSynRoomPlayerNum answer;
        const HallScript s = script();
        for (size_t i = 0; i < s.roomPlayers.size(); ++i) {
            msg::data::RoomPlayerNum* room = answer.add_roomplayerinfo();
            // The room index is the position in the list: {10, 20, 30} goes out as room 0 with 10
            // players, room 1 with 20 and room 2 with 30.
            room->set_index(static_cast<int>(i));
            room->set_playernum(s.roomPlayers[i]);
        }
        return one(frameOf(42, answer));
    });
    logic_.onRequest(51, [this](const ReceivedFrame&) {
        // An empty list means that no frame is sent.
        if (!script().confirmRecharges) return std::vector<ScriptedSend>{};
        msg::player::STCPlayerRecharge answer;
        answer.set_issucceed(true);
        return one(frameOf(51, answer));
    });
    logic_.onRequest(145, [this](const ReceivedFrame& request) {
        msg::world::CTSUnLockHead asked;
        asked.ParseFromString(request.payload);
        msg::world::STCUnLockHead answer;
        answer.set_index(asked.index());
        answer.set_issucceed(script().acceptUnlock);
        return one(frameOf(146, answer));
    });
    logic_.onRequest(195, [this](const ReceivedFrame&) {
        msg::world::STCLotteryEnter answer;
        answer.set_issucceed(script().acceptLottery);
        return one(frameOf(196, answer));
    });
    // Captures nothing, since no script field governs this answer: a resume succeeds whatever the
    // script says.
    logic_.onRequest(38, [](const ReceivedFrame&) {
        msg::player::STCReconnection answer;
        answer.set_issucceed(true);
        return one(frameOf(39, answer));
    });
    logic_.onRequest(32, [this](const ReceivedFrame&) {
        msg::player::STCReconnectionEnter answer;
        answer.set_isucceed(script().acceptRejoin);
        return one(frameOf(33, answer));
    });
}

HallScript FakeHallServer::script() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return script_;
}

// The edit runs on the live script with the mutex held, so several fields change as one step for
// the handlers. It must not call script() or change() on the same object: the mutex is not
// recursive.
void FakeHallServer::change(const std::function<void(HallScript&)>& edit) {
    std::lock_guard<std::mutex> lock(mutex_);
    edit(script_);
}

bool FakeHallServer::pushRollNotice(const std::vector<std::string>& runs) {
    msg::world::STCSystemMessageNotify notice;
    // Each string becomes its own white run of size 28, in the given order; an empty list still
    // sends a notice, with no messages in it.
    for (const std::string& text : runs) {
        msg::data::TextInfo* run = notice.add_messages();
        run->set_text(text);
        run->set_red(255);
        run->set_green(255);
        run->set_blue(255);
        run->set_size(28);
    }
    return logic_.send(frameOf(96, notice));
}

bool FakeHallServer::pushMoney(int gold) {
    msg::player::STCPlayerGoldChangeNotify notice;
    notice.set_gold(gold);
    return logic_.send(frameOf(7, notice));
}

std::vector<std::string> FakeHallServer::rechargeOrders() const {
    std::vector<std::string> orders;
    for (const ReceivedFrame& frame : logic_.framesWithCmd(51)) {
        msg::player::CTSPlayerRecharge report;
        // Reports that do not parse are left out, so the result can be shorter than the number of
        // frames received. An order id sent twice is listed twice.
        if (report.ParseFromString(frame.payload)) orders.push_back(report.orderid());
    }
    return orders;
}

}  // namespace fakes
