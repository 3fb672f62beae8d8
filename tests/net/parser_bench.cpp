// Decoding and storing a table's message stream as the main thread does it each frame: one
// hand's deal, bids, plays and passes through their parsers, and the end of the hand's money and
// role notices through the received-message pool. Reported as messages per second.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CommandRoute.h"
#include "ParserTestSupport.h"
#include "PzTable.h"
#include "ReceiveMessagePool.h"
#include "player/PlayerCommand.pb.h"

namespace {

// The cmd selects the parser in the benchmark loop. The payload is the serialized protobuf body
// alone, so turning it into a Message is left to that loop.
struct Received {
    int cmd;
    std::string payload;
};

std::string card(int colour, int count) { return std::to_string(colour) + "_" + std::to_string(count); }

// One hand: the deal, three bids, 24 plays of one to four cards and passes between them, then the
// money change and the role sync that end it.
std::vector<Received> hand() {
    std::vector<Received> stream;
    std::vector<std::string> deck;
    for (int colour = 0; colour < 4; ++colour)
        for (int count = 0; count <= 12; ++count) deck.push_back(card(colour, count));
    // The two jokers bring the 52 suited cards to 54 and must stay last: they take indexes 52 and
    // 53, which the deal below relies on.
    deck.push_back("4_13");
    deck.push_back("4_14");

    msg::player::STCGameBeginNotify deal;
    deal.set_tichupos(msg::data::POS_UP);
    for (int seat = 0; seat < 3; ++seat) {
        msg::data::CardInfo* cards = deal.add_cardinfos();
        cards->set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
        // Dealing in steps of three gives seat 2 the indexes 2, 5, ... 50. The three seats
        // together use 0 to 50 with no card dealt twice, which leaves 51 to 53 for the bidder's
        // extra cards.
        for (int i = 0; i < 17; ++i) cards->add_cards(deck[seat + 3 * i]);
    }
    for (int i = 51; i < 54; ++i) deal.add_tichucards(deck[i]);
    stream.push_back({13, deal.SerializeAsString()});

    for (int seat = 0; seat < 3; ++seat) {
        msg::player::STCGrapTiChuResultNotify bid;
        bid.mutable_tichuinfo()->set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
        bid.mutable_tichuinfo()->set_istichu(seat == 2);
        stream.push_back({16, bid.SerializeAsString()});
    }

    for (int turn = 0; turn < 24; ++turn) {
        msg::player::STCPlayerOutCardNotify play;
        play.set_posmark(static_cast<msg::data::PlayerPosMark>(turn % 3));
        // Turns 3, 7, 11, 15, 19 and 23 are passes, so six of the 24 messages carry no cards.
        const bool pass = turn % 4 == 3;
        play.set_ispass(pass);
        if (!pass) {
            const int cards = 1 + turn % 4;
            for (int colour = 0; colour < cards; ++colour) play.add_cardsid(card(colour, turn % 13));
            play.set_cardtype(cards == 4 ? msg::data::BOMB_CARD : msg::data::SINGLE_CARD);
        }
        stream.push_back({22, play.SerializeAsString()});
    }

    msg::player::STCPlayerGoldChangeNotify money;
    money.set_gold(12000);
    stream.push_back({7, money.SerializeAsString()});
    msg::player::STCSynRoleBaseInfoNotify sync;
    msg::data::RoleBaseInfoSyn* role = sync.mutable_roledata();
    // The braced list deduces a single type, so a setter can join it only if its parameter type
    // matches the others.
    for (auto set :
         {&msg::data::RoleBaseInfoSyn::set_title, &msg::data::RoleBaseInfoSyn::set_playtime,
          &msg::data::RoleBaseInfoSyn::set_victorytime, &msg::data::RoleBaseInfoSyn::set_failuretime,
          &msg::data::RoleBaseInfoSyn::set_maximumwinning, &msg::data::RoleBaseInfoSyn::set_springtime,
          &msg::data::RoleBaseInfoSyn::set_headicon, &msg::data::RoleBaseInfoSyn::set_gold,
          &msg::data::RoleBaseInfoSyn::set_boomnum, &msg::data::RoleBaseInfoSyn::set_nowmumfailed,
          &msg::data::RoleBaseInfoSyn::set_nowimumwinning, &msg::data::RoleBaseInfoSyn::set_canuseachievement})
        (role->*set)(7);
    stream.push_back({25, sync.SerializeAsString()});
    return stream;
}

// P needs a default constructor, receiveParse and isSuccess. A new parser is built for each
// message, so its construction is part of the measured time, and isSuccess is read only once
// receiveParse has returned.
template <class P>
bool parse(Message* message) {
    P parser;
    parser.receiveParse(message);
    return parser.isSuccess;
}

// Resetting the stores and building the stream happen before the loop and are not timed. The
// stores are not reset between iterations, so later hands are stored over what earlier ones left.
void BM_DecodeAndStoreAHandsMessages(benchmark::State& state) {
    parsertest::resetStores();
    const std::vector<Received> stream = hand();
    CommandRoute routes;
    ReceiveMessagePool pool(&routes);
    pool.setNotificationPoster(nullptr);
    // Counts refusals by the three parsers called directly; messages that go through the pool add
    // nothing to it.
    int64_t refused = 0;
    for (auto _ : state) {
        for (const Received& r : stream) {
            // Building the Message is timed as well. The unique_ptr owns it for this pass, and the
            // parsers only borrow the raw pointer.
            std::unique_ptr<Message> message = parsertest::messageOf(r.cmd, r.payload);
            switch (r.cmd) {
                case 13: refused += !parse<PzBeginGame>(message.get()); break;
                case 16: refused += !parse<PzGropHost>(message.get()); break;
                case 22: refused += !parse<PzOutCards>(message.get()); break;
                // Commands 7 and 25 land here. Ownership moves to the pool, and update runs after
                // each message, before the next one is added.
                default:
                    pool.AddRecevieMessage(std::move(message));
                    pool.update(0);
                    break;
            }
        }
    }
    if (refused != 0) state.SkipWithError("a message of the stream was refused");
    // One iteration counts 30 items: 1 deal, 3 bids, 24 turns and 2 closing notices.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_DecodeAndStoreAHandsMessages);

}  // namespace
