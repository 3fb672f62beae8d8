/*
 * Two handlers log what the client sends, and the exchange handler also takes its verdict from a
 * queue of scripted answers. The mutex guards the logs, the queue and the silent flag, which the
 * caller's thread and the service thread share. The push methods only turn their arguments into a
 * notice and send it, so they need no lock.
 */
#include "FakeProfileDesk.h"

#include "player/PlayerCommand.pb.h"
#include "shop/ShopCommand.pb.h"

namespace fakes {

namespace {

constexpr int kDeliveryCmd = 44;
constexpr int kExchangeCmd = 224;
constexpr int kExchangeAnswerCmd = 225;
constexpr int kProfileCmd = 43;
constexpr int kTitleCmd = 49;

}  // namespace

FakeProfileDesk::FakeProfileDesk(FakeGameServer& logic) : logic_(logic) {
    logic_.onRequest(kDeliveryCmd, [this](const ReceivedFrame& frame) {
        msg::player::CTSChangeReceiveAwardInfo request;
        // A delivery request that does not parse leaves no entry, unlike an exchange request,
        // which is logged either way.
        if (request.ParseFromString(frame.payload)) {
            std::lock_guard<std::mutex> lock(mutex_);
            deliveries_.push_back({request.phonenumber(), request.receivingaddress()});
        }
        return std::vector<ScriptedSend>{};
    });
    logic_.onRequest(kExchangeCmd, [this](const ReceivedFrame& frame) {
        msg::world::CTSExchangeShop request;
        const bool parsed = request.ParseFromString(frame.payload);
        std::lock_guard<std::mutex> lock(mutex_);
        // A request that does not parse is logged as an empty code, so exchanges() has one entry
        // per request.
        exchanges_.push_back(parsed ? request.code() : std::string());
        // Returns before the queue is touched, so an unanswered exchange uses up no scripted
        // answer: with {false} set, one exchange during the silence leaves the refusal for the
        // first one after it.
        if (silent_) return std::vector<ScriptedSend>{};
        bool accepted = parsed;
        if (!answers_.empty()) {
            // A scripted true cannot turn an unparsed request into an accepted one, yet its answer
            // is still taken from the queue.
            accepted = accepted && answers_.front();
            answers_.pop_front();
        }
        msg::world::STCExchangeShop answer;
        answer.set_code(request.code());
        answer.set_issucceed(accepted);
        return std::vector<ScriptedSend>{{FakeGameServer::frame(kExchangeAnswerCmd, answer.SerializeAsString()), 0}};
    });
}

// Nothing of the state is remembered between pushes, so each call needs the whole profile:
// ProfileState{} goes out with 12 matches, 5 wins and no goods, whatever was pushed before.
bool FakeProfileDesk::pushProfile(const ProfileState& state) {
    msg::player::STCDayDayMatchInfoNotify notice;
    msg::data::DayDayMatchInfo* info = notice.mutable_info();
    info->set_daydaymatchtime(state.matchTimes);
    info->set_daydaymatchwintime(state.matchWins);
    info->set_historytopranking(state.bestRanking);
    info->set_firstrankingnum(state.firstPlaces);
    info->set_secondrankingnum(state.secondPlaces);
    info->set_thirdrankingnum(state.thirdPlaces);
    info->set_phonenumber(state.phone);
    info->set_receivingaddress(state.address);
    for (const ExchangedGoods& goods : state.goods) {
        msg::player::ExchangedShopInfo* entry = notice.add_exchangedshopinfos();
        entry->set_isexchanged(goods.sent);
        for (const ExchangedGoods::Piece& piece : goods.pieces) {
            msg::data::TextInfo* run = entry->add_textinfos();
            run->set_text(piece.text);
            run->set_red(piece.red);
            run->set_green(piece.green);
            run->set_blue(piece.blue);
        }
    }
    return logic_.sendFrame(kProfileCmd, notice.SerializeAsString());
}

bool FakeProfileDesk::pushTitleExperience(int experience) {
    msg::player::STCPlayerTitleExpChangeNotify notice;
    notice.set_titleexp(experience);
    return logic_.sendFrame(kTitleCmd, notice.SerializeAsString());
}

void FakeProfileDesk::setExchangeAnswers(const std::vector<bool>& answers) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Drops answers left from an earlier call; an empty list goes back to accepting every exchange
    // that parses.
    answers_.assign(answers.begin(), answers.end());
}

void FakeProfileDesk::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = silent;
}

std::vector<DeliveryRequest> FakeProfileDesk::deliveries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return deliveries_;
}

std::vector<std::string> FakeProfileDesk::exchanges() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return exchanges_;
}

}  // namespace fakes
