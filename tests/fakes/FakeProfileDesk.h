#pragma once
// FakeProfileDesk: the logic server's profile desk on a FakeGameServer (the session servers'
// logic server, or a lone one). It keeps the player's profile as the server would and pushes it:
// the daily-match notice (43: the match figures, the delivery data and the exchanged goods) and
// the title-experience notice (49). It records every delivery-data request (44), which the server
// does not answer, and answers each goods-exchange request (224) with the exchange answer (225):
// accepted unless the script says otherwise, or no answer at all while it is silent.
// Thread-safe; answers go out on the server's service thread.
//
//   fakes::FakeProfileDesk desk(servers.logic());
//   desk.setExchangeAnswers({false});    // the next exchange is refused, later ones accepted
//   desk.pushProfile(fakes::ProfileState{});
//   desk.deliveries()[0].phone;

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "FakeGameServer.h"

namespace fakes {

// One exchanged-goods entry: whether the goods were sent, and its text pieces as the server
// writes them (each with its colour).
struct ExchangedGoods {
    struct Piece {
        std::string text;
        int red = 255;
        int green = 255;
        int blue = 255;
    };
    bool sent = false;
    std::vector<Piece> pieces;
};

struct ProfileState {
    int matchTimes = 12;
    int matchWins = 5;
    int bestRanking = 3;
    int firstPlaces = 1;
    int secondPlaces = 2;
    int thirdPlaces = 4;
    std::string phone;  // empty: no delivery data stored yet
    std::string address;
    std::vector<ExchangedGoods> goods;
};

struct DeliveryRequest {
    std::string phone;
    std::string address;
};

class FakeProfileDesk {
public:
    explicit FakeProfileDesk(FakeGameServer& logic);
    FakeProfileDesk(const FakeProfileDesk&) = delete;
    FakeProfileDesk& operator=(const FakeProfileDesk&) = delete;

    // Pushes on the newest connection; false when it could not be written.
    bool pushProfile(const ProfileState& state);
    bool pushTitleExperience(int experience);

    // The answers of the next exchanges, in order (true: accepted); later ones are accepted.
    void setExchangeAnswers(const std::vector<bool>& answers);
    // While silent the exchanges are recorded but not answered.
    void setSilent(bool silent);

    std::vector<DeliveryRequest> deliveries() const;
    // The goods codes of the exchange requests, in arrival order.
    std::vector<std::string> exchanges() const;

private:
    FakeGameServer& logic_;
    mutable std::mutex mutex_;
    std::deque<bool> answers_;
    bool silent_ = false;
    std::vector<DeliveryRequest> deliveries_;
    std::vector<std::string> exchanges_;
};

}  // namespace fakes
