// The table of the logic-server double plays whole hands: it deals one deck, seats its two
// computer players, relays the client's moves and answers with its own until a hand is empty.
// The client here is the real one (QPKClient and its request functions) playing the simplest
// strategy: decline the bid, never double, lead the lowest card and pass when following.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "FakeSessionServers.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "WireCards.h"
#include "player/PlayerCommand.pb.h"

namespace {

constexpr double kWait = 5.0;

class TablePlay : public testing::Test {
protected:
    ~TablePlay() override { client.Disconnect(); }

    // Waits for the next message from the server; null on time-out.
    std::unique_ptr<Message> next() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWait);
        while (queue.empty()) {
            for (auto& m : pool.takeAll()) queue.push_back(std::move(m));
            if (!queue.empty()) break;
            if (std::chrono::steady_clock::now() > deadline) return nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::unique_ptr<Message> m = std::move(queue.front());
        queue.erase(queue.begin());
        return m;
    }

    template <class Proto>
    static Proto decode(const Message& m) {
        Proto proto;
        EXPECT_TRUE(proto.ParseFromArray(m.data.get(), static_cast<int>(m.dataLen)));
        return proto;
    }

    // Plays the own seat until the hand is over; returns the commands received in order.
    std::vector<int> playHand(int ownSeat) {
        std::vector<int> cmds;
        int leader = -1;  // the seat that played the last set
        while (table().stage() != fakes::FakeTable::Stage::Ended) {
            std::unique_ptr<Message> m = next();
            if (!m) break;
            cmds.push_back(m->cmd);
            if (m->cmd == 13 && decode<msg::player::STCGameBeginNotify>(*m).tichupos() == ownSeat) {
                client.Client_CallMethod_IsGrap(false);
            } else if (m->cmd == 16) {
                auto bid = decode<msg::player::STCGrapTiChuResultNotify>(*m).tichuinfo();
                if (!bid.istichu() && (bid.posmark() + 1) % 3 == ownSeat) client.Client_CallMethod_IsGrap(false);
                if (bid.istichu()) {
                    leader = bid.posmark();
                    client.Client_CallMethod_SendRedouble(false);
                }
            } else if (m->cmd == 53 && table().landlord() == ownSeat &&
                       decode<msg::player::STCPlayerRedoubleNotify>(*m).pos() == ownSeat) {
                lead();
            } else if (m->cmd == 22) {
                auto play = decode<msg::player::STCPlayerOutCardNotify>(*m);
                if (!play.ispass()) leader = play.posmark();
                if ((play.posmark() + 1) % 3 == ownSeat && table().stage() != fakes::FakeTable::Stage::Ended) {
                    if (leader == ownSeat)
                        lead();
                    else
                        client.Client_CallMethod_PlayerOutCards(msg::data::ERROR_CARD, true, {});
                }
            }
        }
        return cmds;
    }

    void lead() {
        std::vector<int> hand = table().handCodes(table().script().ownSeat);
        ASSERT_FALSE(hand.empty());
        client.Client_CallMethod_PlayerOutCards(msg::data::SINGLE_CARD, false, {wire::pokerOfCardCode(hand.front())});
    }

    fakes::FakeTable& table() { return servers.table(); }

    fakes::FakeSessionServers servers;
    ReceiveMessagePool pool;
    QPKClient client{&pool};
    std::vector<std::unique_ptr<Message>> queue;
};

TEST_F(TablePlay, DealsOneDeckAndPlaysAHandToItsEnd) {
    fakes::TableScript script;
    script.ownSeat = 2;
    script.firstBidder = 2;
    script.bids = {{1, -1, -1}};  // seat 0 takes the landlord when its turn comes
    script.readyRefusals = 1;
    table().setScript(script);
    ASSERT_EQ(client.setHost(servers.logic().address()), 1);

    client.Client_CallMethod_IsReady();
    std::unique_ptr<Message> room = next();
    ASSERT_TRUE(room);
    ASSERT_EQ(room->cmd, 11);
    EXPECT_EQ(decode<msg::player::STCGetRoomInfo>(*room).playerinfos_size(), 3);

    client.Client_CallMethod_BeginGame();
    std::unique_ptr<Message> refused = next();
    ASSERT_TRUE(refused);
    ASSERT_EQ(refused->cmd, 46);
    EXPECT_FALSE(decode<msg::player::STCReadyGameRequest>(*refused).issucceed());
    client.Client_CallMethod_BeginGame();
    std::unique_ptr<Message> accepted = next();
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(decode<msg::player::STCReadyGameRequest>(*accepted).issucceed());

    // The deal: 17 + 17 + 17 + 3 distinct cards.
    std::unique_ptr<Message> dealt = next();
    ASSERT_TRUE(dealt);
    ASSERT_EQ(dealt->cmd, 13);
    auto deal = decode<msg::player::STCGameBeginNotify>(*dealt);
    std::set<std::string> cards(deal.tichucards().begin(), deal.tichucards().end());
    for (const auto& hand : deal.cardinfos()) {
        EXPECT_EQ(hand.cards_size(), 17);
        cards.insert(hand.cards().begin(), hand.cards().end());
    }
    EXPECT_EQ(cards.size(), 54u);
    queue.insert(queue.begin(), std::move(dealt));

    std::vector<int> cmds = playHand(2);
    ASSERT_EQ(table().stage(), fakes::FakeTable::Stage::Ended);
    EXPECT_EQ(table().landlord(), 0);
    EXPECT_EQ(table().handCodes(table().winner()).size(), 0u);
    EXPECT_EQ(table().ignoredMoves(), 0);
    // The client's double answer was relayed, and every move went out as a notice.
    EXPECT_NE(std::find(cmds.begin(), cmds.end(), 53), cmds.end());
    EXPECT_NE(std::find(cmds.begin(), cmds.end(), 22), cmds.end());
}

TEST_F(TablePlay, MovesOutOfTurnOrWithUnheldCardsAreIgnored) {
    fakes::TableScript script;
    script.ownSeat = 1;
    script.firstBidder = 0;
    script.bids = {{0, -1, 1}};
    table().setScript(script);
    ASSERT_EQ(client.setHost(servers.logic().address()), 1);
    client.Client_CallMethod_BeginGame();
    ASSERT_TRUE(next());  // 46
    ASSERT_TRUE(next());  // 13
    ASSERT_TRUE(next());  // 16: seat 0 declines, the client's turn
    client.Client_CallMethod_PlayerOutCards(msg::data::SINGLE_CARD, false, {wire::pokerOfCardCode(0)});
    ASSERT_TRUE(servers.logic().waitIdle(kWait));
    EXPECT_EQ(table().ignoredMoves(), 1);

    client.Client_CallMethod_IsGrap(true);
    ASSERT_TRUE(next());  // 16: the client is the landlord
    EXPECT_EQ(table().landlord(), 1);
    EXPECT_EQ(table().handCodes(1).size(), 20u);
    client.Client_CallMethod_SendRedouble(false);
    std::vector<int> others = table().handCodes(0);
    client.Client_CallMethod_PlayerOutCards(msg::data::SINGLE_CARD, false, {wire::pokerOfCardCode(others.front())});
    ASSERT_TRUE(servers.logic().waitIdle(kWait));
    EXPECT_EQ(table().ignoredMoves(), 2);
    EXPECT_EQ(table().handCodes(1).size(), 20u);
}

}  // namespace
