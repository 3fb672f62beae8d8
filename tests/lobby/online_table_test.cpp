// The online table against the logic-server double on the stepped frame clock: it enters, readies,
// is dealt, bids, doubles and plays through the requests and the server's notices to the end of
// the hand; every request the client sends is decoded and checked against the server's table.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "OnlineTableTest.h"
#include "renderer/Canvas.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "ui/TextAtlas.h"

namespace {

using fakes::FakeTable;
using onlineTableTest::OnlineTable;

TEST_F(OnlineTable, AWholeHandFromTheRoomToTheResult) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    // Room information, the seats shown, ready, the deal and the own bidding turn.
    ASSERT_TRUE(walkUntil(
        [&] { return table->getTableState() == LandlordsScene::GAME_ROB_LANDLORD && table->getCurrentSeat() == 1; },
        10));
    EXPECT_TRUE(table->isUpInfoShown());
    EXPECT_TRUE(table->isDownInfoShown());
    EXPECT_EQ(sent(10), 1u);
    EXPECT_EQ(sent(12), 1u);
    EXPECT_EQ(table->getOwnHandHeap()->getQuantity(), 17u);

    table->btnNoRob();
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5))
        << "state " << table->getTableState() << " server stage " << static_cast<int>(servers.table().stage())
        << " bids sent " << sent(14);
    EXPECT_EQ(table->getLandlordSeat(), 2);
    EXPECT_EQ(table->getHandHeap(LandlordsScene::VIEW_DOWN)->getQuantity(), 20u);
    table->onBtnNoDouble();
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_PLAY_HAND; }, 5));

    // The own seat plays on auto-play to the end of the hand.
    table->setOwnTrusteeshipState(true);
    ASSERT_TRUE(walkUntil(
        [&] {
            return servers.table().stage() == FakeTable::Stage::Ended &&
                   table->getTableState() == LandlordsScene::GAME_END;
        },
        240));
    EXPECT_EQ(table->hasLandlordWon(), servers.table().winner() == 2);
    EXPECT_EQ(servers.table().ignoredMoves(), 0);

    // Every request decoded: one bid (declined), one double answer (no), auto-play on, and each
    // play made of cards the own seat held.
    std::vector<fakes::ReceivedFrame> frames = servers.logic().frames();
    int bids = 0, doubles = 0, plays = 0;
    for (const fakes::ReceivedFrame& frame : frames) {
        if (frame.cmd == 14) {
            msg::player::CTSGrapTiChu bid;
            ASSERT_TRUE(bid.ParseFromString(frame.payload));
            EXPECT_FALSE(bid.isgrap());
            ++bids;
        } else if (frame.cmd == 52) {
            msg::player::CTSPlayerRedouble answer;
            ASSERT_TRUE(answer.ParseFromString(frame.payload));
            EXPECT_FALSE(answer.isredouble());
            ++doubles;
        } else if (frame.cmd == 20) {
            msg::player::CTSPlayerOutCard play;
            ASSERT_TRUE(play.ParseFromString(frame.payload));
            LandlordPokerSet set;
            for (const std::string& text : play.cardsid()) {
                const poker card = wire::pokerOfCardText(text);
                EXPECT_NE(card.count, poker::NO_COUNT) << text;
                set.addPoker(card);
            }
            if (play.ispass()) {
                EXPECT_EQ(play.cardtype(), msg::data::ERROR_CARD);
                EXPECT_TRUE(set.empty());
            } else {
                EXPECT_EQ(play.cardtype(), wire::cardTypeOfHand(set.getType(), set.size()));
            }
            ++plays;
        } else if (frame.cmd == 47) {
            msg::player::CTSPlayerAuto deposit;
            ASSERT_TRUE(deposit.ParseFromString(frame.payload));
            EXPECT_TRUE(deposit.isauto());
        }
    }
    EXPECT_EQ(bids, 1);
    EXPECT_EQ(doubles, 1);
    EXPECT_GT(plays, 0);
}

namespace {

// The share of the node's on-screen box whose pixels change clearly when the node is drawn.
double changedShare(engine::Node* node) {
    engine::Director* director = engine::Director::getInstance();
    auto draw = [&] {
        engine::Canvas canvas(1280, 720);
        engine::DrawList list;
        director->drawScene(list);
        canvas.draw(list, director->getOpenGLView());
        return canvas.pixels();
    };
    const std::vector<unsigned char> with = draw();
    node->setVisible(false);
    const std::vector<unsigned char> without = draw();
    node->setVisible(true);
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const int x0 = std::max(0, static_cast<int>(a.x)),
              x1 = std::min(1280, static_cast<int>(a.x + node->getContentSize().width));
    const int top = 720 - static_cast<int>(a.y + node->getContentSize().height), bottom = 720 - static_cast<int>(a.y);
    int changed = 0, all = 0;
    for (int y = std::max(0, top); y < std::min(720, bottom); ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4;
            int difference = 0;
            for (int c = 0; c < 3; ++c) difference += std::abs(with[i + c] - without[i + c]);
            changed += difference >= 120;
            ++all;
        }
    }
    return all ? static_cast<double>(changed) / all : 0;
}

}  // namespace

// Once the landlord has the bottom cards, each opponent's card count shows on its hand, on the
// screen, and stands out from the card back under it.
TEST_F(OnlineTable, TheOpponentsCardCountsShowOnTheirHands) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil(
        [&] { return table->getTableState() == LandlordsScene::GAME_ROB_LANDLORD && table->getCurrentSeat() == 1; },
        10));
    table->btnRobLandlord();
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5));
    ASSERT_EQ(table->getOwnHandHeap()->getQuantity(), 20u);
    const std::pair<int, const char*> seats[] = {{LandlordsScene::VIEW_UP, "17"}, {LandlordsScene::VIEW_DOWN, "17"}};
    for (const auto& [view, count] : seats) {
        SCOPED_TRACE(view);
        engine::TextAtlas* label = table->shownCardCount(view);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(isShown(label));
        EXPECT_EQ(label->getString(), count);
        const engine::Vec2 at = label->convertToWorldSpace(engine::Vec2(0, 0));
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x + label->getContentSize().width, 1280);
        EXPECT_GE(at.y, 0);
        EXPECT_LE(at.y + label->getContentSize().height, 720);
        // Seen: the count's strokes change the pixels under them clearly (white on the white middle
        // of a card back changed almost none).
        const double changed = changedShare(label);
        EXPECT_GT(changed, 0.05) << "the count barely shows over the card back";
    }
}

TEST_F(OnlineTable, ARefusedReadyIsAskedAgainAfterAPause) {
    script.readyRefusals = 1;
    servers.table().setScript(script);
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return table->getReadyRefusals() == 1; }, 5));
    EXPECT_EQ(sent(12), 1u);
    advance(GameSceneNet::readyRetrySeconds * 0.8f);
    settle();
    EXPECT_EQ(sent(12), 1u);
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() != LandlordsScene::GAME_FRONT; }, 5));
    EXPECT_EQ(sent(12), 2u);
}

TEST_F(OnlineTable, ImpossibleDealtCountsDropTheConnection) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    SystemControlData* data = SystemControlData::GetInstance();
    data->bottomCards = {0, 1, 2};
    data->seatCards = {std::vector<int>(17, 3), std::vector<int>(16, 4), std::vector<int>(17, 5)};
    ReceiveMessagePool::GetInstance()->takeAll();
    table->startDeal();
    EXPECT_NE(QPKClient::GetInstance()->getConnectState(), Connected);
    std::vector<std::unique_ptr<Message>> queued = ReceiveMessagePool::GetInstance()->takeAll();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back()->cmd, 520);
    EXPECT_EQ(table->getOwnHandHeap()->getQuantity(), 0u);
}

TEST_F(OnlineTable, LeavingSendsOneLeaveAndGoesBackToTheHall) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    table->backToHall();
    table->backToHall();
    ASSERT_TRUE(walkUntil(
        [&] {
            return runningScene() && runningScene()->getName() == HallScene::kName &&
                   !director()->isRunningSceneTransition();
        },
        5));
    ASSERT_TRUE(servers.logic().waitForFramesWithCmd(23, 1, 2));
    settle();
    EXPECT_EQ(sent(23), 1u);
}

}  // namespace
