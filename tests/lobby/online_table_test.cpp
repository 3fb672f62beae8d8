// The online table against the logic-server double on the stepped frame clock: it enters, readies,
// is dealt, bids, doubles and plays through the requests and the server's notices to the end of
// the hand; every request the client sends is decoded and checked against the server's table.

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "HintLayer.h"
#include "OnlineTableTest.h"
#include "renderer/Canvas.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "ui/Button.h"
#include "ui/TextAtlas.h"

namespace {

using fakes::FakeTable;
using onlineTableTest::OnlineTable;

TEST_F(OnlineTable, AWholeHandFromTheRoomToTheResult) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    // Room information, the seats shown, ready, the deal and the own bidding turn.
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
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
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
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

// Left while the cards are dealt, the table deals no further card and starts no bidding clock
// while the fade to the hall runs.
TEST_F(OnlineTable, LeavingDuringTheDealStopsIt) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DEAL; }, 10));
    table->retain();  // watched through the whole fade, past its scene's end
    const unsigned dealt = table->getOwnHandHeap()->getQuantity();
    table->backToHall();
    bool acted = false;
    EXPECT_TRUE(walkUntil(
        [&] {
            acted |= table->getOwnHandHeap()->getQuantity() != dealt;
            for (int seat = 0; seat < 3; ++seat) acted |= table->getClockSeconds(seat) >= 0;
            return runningScene() && runningScene()->getName() == HallScene::kName &&
                   !director()->isRunningSceneTransition();
        },
        5));
    EXPECT_FALSE(acted);
    EXPECT_LT(dealt, 17u);
    table->release();
}

// What the server sends of its own accord (not as an answer): the test waits in real time for
// it to be queued and then lets one frame dispatch it.
class OnlineTableNotices : public OnlineTable {
protected:
    void push(int cmd, const google::protobuf::Message& message) {
        ReceiveMessagePool* pool = ReceiveMessagePool::GetInstance();
        const size_t before = pool->pendingCount();
        ASSERT_TRUE(servers.logic().send(fakes::FakeGameServer::frame(cmd, message.SerializeAsString())));
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (pool->pendingCount() <= before && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
        ASSERT_GT(pool->pendingCount(), before);
        step();
    }
    bool ownTurnToBid(const GameSceneNet* table) const {
        return table->getTableState() == LandlordsScene::GAME_ROB_LANDLORD && table->getCurrentSeat() == 1;
    }
    bool visible(const char* name) const {
        const engine::Node* node = findByName(name);
        return node && node->isVisible();
    }
    // The client's last request of the command, decoded.
    template <class Request>
    Request lastRequest(int cmd) {
        Request request;
        const std::vector<fakes::ReceivedFrame> frames = servers.logic().framesWithCmd(cmd);
        EXPECT_FALSE(frames.empty()) << cmd;
        if (!frames.empty()) {
            EXPECT_TRUE(request.ParseFromString(frames.back().payload));
        }
        return request;
    }
};

std::vector<int> codesOf(const PokerHeap* heap) {
    std::vector<int> codes;
    for (const auto& entry : heap->getPokers()) codes.push_back(wire::cardCodeOf(entry.first->getPoker()));
    std::sort(codes.begin(), codes.end());
    return codes;
}

TEST_F(OnlineTableNotices, TheServersFirstPlayEndsTheWaitAfterTheDoubles) {
    // The down seat takes the landlord and leads at once after the client's double answer; the
    // up seat passes: the client follows the landlord's set, whatever the wait after the doubles.
    script.passSeats = {{true, false, false}};
    servers.table().setScript(script);
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    table->btnNoRob();
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5));
    table->onBtnNoDouble();
    // The answer, the landlord's lead and the pass come within a few frames, inside the wait.
    ASSERT_TRUE(walkUntil(
        [&] { return table->getTableState() == LandlordsScene::GAME_PLAY_HAND && table->getCurrentSeat() == 1; },
        LandlordsScene::doubleEndDelay / 2));
    const std::vector<int> lead = codesOf(table->getOutHeap(LandlordsScene::VIEW_DOWN));
    ASSERT_FALSE(lead.empty());
    walkUntil([] { return false; }, LandlordsScene::doubleEndDelay + 0.5f);

    // Still the own turn, following the lead, with the one clock running.
    EXPECT_EQ(table->getTableState(), LandlordsScene::GAME_PLAY_HAND);
    EXPECT_EQ(table->getCurrentSeat(), 1);
    EXPECT_EQ(servers.table().turn(), 1);
    EXPECT_GT(table->getClockSeconds(1), 0);
    EXPECT_EQ(table->getClockSeconds(0), -1);
    EXPECT_EQ(table->getClockSeconds(2), -1);
    EXPECT_EQ(codesOf(table->getOutHeap(LandlordsScene::VIEW_DOWN)), lead);
    EXPECT_EQ(table->getLastOutPokers().size(), lead.size());
    EXPECT_TRUE(table->getButton("Btn_no_out_card")->isVisible() || table->getButton("Btn_no_can_out")->isVisible());

    // The own pass is a move the server takes: the turn goes on from there.
    table->btn_not_out_card();
    ASSERT_TRUE(servers.logic().waitForFramesWithCmd(20, 1, 2));
    walkUntil([] { return false; }, 0.1f);
    EXPECT_EQ(servers.table().ignoredMoves(), 0);
}

TEST_F(OnlineTableNotices, APlayWhileTheBottomCardsAreShownWaitsForThePlay) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    table->btnNoRob();
    // The down seat is the landlord; its bottom cards are still being shown.
    ASSERT_TRUE(walkUntil([&] { return table->getLandlordSeat() == 2; }, 2));
    ASSERT_EQ(table->getTableState(), LandlordsScene::GAME_ROB_LANDLORD);
    const int lowest = servers.table().handCodes(2).front();
    msg::player::STCPlayerOutCardNotify play;
    play.set_posmark(static_cast<msg::data::PlayerPosMark>(2));
    play.set_ispass(false);
    play.set_cardtype(msg::data::SINGLE_CARD);
    *play.add_cardsid() = wire::cardTextOf(wire::pokerOfCardCode(lowest));
    push(22, play);
    EXPECT_EQ(table->getHandHeap(LandlordsScene::VIEW_DOWN)->getQuantity(), 20u);

    // When the pause ends the play is applied: the double stage is over, the up seat's turn.
    ASSERT_TRUE(advanceUntil([&] { return table->getTableState() != LandlordsScene::GAME_ROB_LANDLORD; }, 5));
    EXPECT_EQ(table->getTableState(), LandlordsScene::GAME_PLAY_HAND);
    EXPECT_EQ(table->getCurrentSeat(), 0);
    EXPECT_EQ(codesOf(table->getOutHeap(LandlordsScene::VIEW_DOWN)), std::vector<int>{lowest});
    EXPECT_EQ(table->getHandHeap(LandlordsScene::VIEW_DOWN)->getQuantity(), 19u);
    EXPECT_FALSE(table->getButton("Button_double")->isVisible());
    EXPECT_GT(table->getClockSeconds(0), 0);
    EXPECT_EQ(table->getClockSeconds(1), -1);
    EXPECT_EQ(table->getClockSeconds(2), -1);
}

TEST_F(OnlineTableNotices, TwoPlaysOfASeatInOneFrameLeaveItsRowOnItsPlace) {
    // Two plays of the landlord come while its bottom cards are shown: both are applied in one
    // frame, the second while the first one's fly-in has only begun.
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    table->btnNoRob();
    ASSERT_TRUE(walkUntil([&] { return table->getLandlordSeat() == 2; }, 2));
    ASSERT_EQ(table->getTableState(), LandlordsScene::GAME_ROB_LANDLORD);
    const std::vector<int> hand = servers.table().handCodes(2);
    for (size_t i = 0; i < 2; ++i) {
        msg::player::STCPlayerOutCardNotify play;
        play.set_posmark(static_cast<msg::data::PlayerPosMark>(2));
        play.set_ispass(false);
        play.set_cardtype(msg::data::SINGLE_CARD);
        *play.add_cardsid() = wire::cardTextOf(wire::pokerOfCardCode(hand[i]));
        push(22, play);
    }
    ASSERT_TRUE(advanceUntil([&] { return table->getTableState() != LandlordsScene::GAME_ROB_LANDLORD; }, 5));
    advance(1);
    ASSERT_EQ(codesOf(table->getOutHeap(LandlordsScene::VIEW_DOWN)), std::vector<int>{hand[1]});
    const engine::Node* anchor = findByName("Image_down_out");
    ASSERT_NE(anchor, nullptr);
    const engine::Vec2 place = anchor->getParent()->convertToWorldSpace(anchor->getPosition()) + engine::Vec2(40, 0);
    const PokerHeap* row = table->getOutHeap(LandlordsScene::VIEW_DOWN);
    const engine::Vec2 at = row->getParent()->convertToWorldSpace(row->getPosition());
    EXPECT_FLOAT_EQ(at.x, place.x);
    EXPECT_FLOAT_EQ(at.y, place.y);
    EXPECT_FLOAT_EQ(row->getScale(), 1);
}

TEST_F(OnlineTableNotices, TheTableFeeStaysWithinTheMoneyRange) {
    parseJsonData::GetInstance()->hallHomeMoney[0] = 2000000000;
    script.gold = {{-2000000000, 0, 6000}};
    servers.table().setScript(script);
    RoleControlData::GetInstance()->gold = 5000;
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    table->btnNoRob();
    ASSERT_TRUE(walkUntil([&] { return table->getLandlordSeat() == 2; }, 2));
    const RoleControlData* role = RoleControlData::GetInstance();
    EXPECT_EQ(role->seatGold[0], std::numeric_limits<int>::min());
    EXPECT_EQ(role->seatGold[2], 6000 - 2000000000);
    EXPECT_EQ(role->gold, 0);
    parseJsonData::GetInstance()->parse_Hall_Data();
}

TEST_F(OnlineTableNotices, ChatAndFacesShowAtTheSeatThatSentThem) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return table->isUpInfoShown() && table->isDownInfoShown(); }, 5));
    EXPECT_FALSE(visible("Image_face_show_1"));
    EXPECT_FALSE(visible("Image_chat_bg_3"));
    msg::player::STCRoomChatNotify face;
    face.set_posmark(static_cast<msg::data::PlayerPosMark>(0));  // the up seat
    face.set_chattype(msg::data::EXPRESSION_CHAT);
    face.set_chatindex(LandlordsScene::faceCount);
    push(19, face);
    EXPECT_TRUE(visible("Image_face_show_1"));
    EXPECT_FALSE(visible("Image_chat_bg_1"));
    msg::player::STCRoomChatNotify phrase;
    phrase.set_posmark(static_cast<msg::data::PlayerPosMark>(2));  // the down seat
    phrase.set_chattype(msg::data::NORMAL_CHAT);
    phrase.set_chatindex(1);
    push(19, phrase);
    EXPECT_TRUE(visible("Image_chat_bg_3"));
    EXPECT_FALSE(visible("Image_face_show_3"));
    EXPECT_FALSE(visible("Image_chat_bg_2"));

    // The own choices go out as chat requests.
    table->btnShowFace(4);
    table->btnShowChat(7);
    ASSERT_TRUE(servers.logic().waitForFramesWithCmd(17, 2, 2));
    const std::vector<fakes::ReceivedFrame> chats = servers.logic().framesWithCmd(17);
    msg::player::CTSRoomChat sentFace, sentPhrase;
    ASSERT_TRUE(sentFace.ParseFromString(chats[0].payload));
    ASSERT_TRUE(sentPhrase.ParseFromString(chats[1].payload));
    EXPECT_EQ(sentFace.chattype(), msg::data::EXPRESSION_CHAT);
    EXPECT_EQ(sentFace.chatindex(), 4);
    EXPECT_EQ(sentPhrase.chattype(), msg::data::NORMAL_CHAT);
    EXPECT_EQ(sentPhrase.chatindex(), 7);
}

TEST_F(OnlineTableNotices, ASeatThatLeftIsShownAgainByTheNextRoomInformation) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return table->isUpInfoShown() && table->isDownInfoShown(); }, 5));
    msg::player::STCPlayerStateChangedNotify left;
    left.set_posmark(static_cast<msg::data::PlayerPosMark>(0));
    left.set_state(msg::data::NOT_READY);
    push(24, left);
    EXPECT_FALSE(table->isUpInfoShown());
    EXPECT_TRUE(table->isDownInfoShown());
    EXPECT_FALSE(RoleControlData::GetInstance()->playerInfoShown[LandlordsScene::VIEW_UP]);
    // A leave of the own seat changes nothing.
    left.set_posmark(static_cast<msg::data::PlayerPosMark>(1));
    push(24, left);
    EXPECT_TRUE(table->isDownInfoShown());

    QPKClient::GetInstance()->Client_CallMethod_IsReady();
    ASSERT_TRUE(walkUntil([&] { return table->isUpInfoShown(); }, 2));
    EXPECT_TRUE(RoleControlData::GetInstance()->playerInfoShown[LandlordsScene::VIEW_UP]);
}

TEST_F(OnlineTableNotices, BackAnswersNoWhileBiddingAndDoublingThenAsksToLeave) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    auto leaveAsked = [&] {
        for (engine::Node* child : table->getChildren())
            if (auto* hint = dynamic_cast<HintLayer*>(child))
                if (hint->getType() == HintLayer::HINT_LEAVE_TABLE) return true;
        return false;
    };
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    tapKey(engine::KeyCode::KEY_BACK);
    EXPECT_FALSE(table->getButton("Btn_no_call_host")->isVisible());
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5));
    EXPECT_EQ(sent(14), 1u);
    EXPECT_FALSE(lastRequest<msg::player::CTSGrapTiChu>(14).isgrap());
    EXPECT_FALSE(leaveAsked());

    // The server holds its answers: the stage stays while BACK answers and then asks.
    servers.logic().setSilent(true);
    ASSERT_TRUE(table->getButton("Button_nodouble")->isVisible());
    tapKey(engine::KeyCode::KEY_BACK);
    EXPECT_FALSE(table->getButton("Button_nodouble")->isVisible());
    ASSERT_TRUE(servers.logic().waitForFramesWithCmd(52, 1, 2));
    EXPECT_FALSE(lastRequest<msg::player::CTSPlayerRedouble>(52).isredouble());
    EXPECT_FALSE(leaveAsked());

    // With nothing left to answer, BACK during the hand asks whether to leave.
    tapKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(table->getTableState(), LandlordsScene::GAME_DOUBLE);
    EXPECT_TRUE(leaveAsked());
    EXPECT_FALSE(table->hasLeftTable());
    EXPECT_EQ(sent(52), 1u);
    servers.logic().setSilent(false);
}

// A node's box on the screen, from its corners (it may be scaled, or lie in a scaled heap).
engine::Rect screenBox(const engine::Node* node) {
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high =
        node->convertToWorldSpace(engine::Vec2(node->getContentSize().width, node->getContentSize().height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void collectNamed(const engine::Node* node, const std::string& name, std::vector<const engine::Node*>& found) {
    if (!node->isVisible()) return;
    if (node->getName() == name) found.push_back(node);
    for (const engine::Node* child : node->getChildren()) collectNamed(child, name, found);
}

TEST_F(OnlineTable, TheOpponentsPlayedCardsLieOnTheScreenAndCoverNoPortraitNameNorCardBacks) {
    // The down seat leads a single and the up seat follows (or passes): each opponent's played
    // cards are looked at on every frame from its play to the own turn and after the fly-in.
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    table->btnNoRob();
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5));
    table->onBtnNoDouble();
    // Each seat's portrait and name.
    std::vector<const engine::Node*> panels;
    for (const char* name : {"Image_head", "Label_name"}) collectNamed(table, name, panels);
    ASSERT_EQ(panels.size(), 6u);
    const engine::Rect screen(0, 0, 1280, 720);
    int looked = 0;
    auto lookAtRows = [&] {
        for (int view : {LandlordsScene::VIEW_UP, LandlordsScene::VIEW_DOWN}) {
            const PokerHeap* row = table->getOutHeap(view);
            std::vector<engine::Rect> backs;
            for (const engine::Node* back : table->getHandHeap(view)->getChildren()) backs.push_back(screenBox(back));
            for (const engine::Node* card : row->getChildren()) {
                const engine::Rect box = screenBox(card);
                SCOPED_TRACE(testing::Message() << "view " << view << " card at " << box.origin.x << "," << box.origin.y
                                                << " size " << box.size.width << "x" << box.size.height);
                ++looked;
                EXPECT_GE(box.getMinX(), screen.getMinX());
                EXPECT_LE(box.getMaxX(), screen.getMaxX());
                EXPECT_GE(box.getMinY(), screen.getMinY());
                EXPECT_LE(box.getMaxY(), screen.getMaxY());
                for (const engine::Node* panel : panels)
                    EXPECT_FALSE(box.intersectsRect(screenBox(panel)))
                        << "over " << panel->getName() << " at " << screenBox(panel).origin.x << ","
                        << screenBox(panel).origin.y << " " << screenBox(panel).size.width << "x"
                        << screenBox(panel).size.height;
                for (const engine::Rect& back : backs)
                    EXPECT_FALSE(box.intersectsRect(back)) << "over the seat's card backs";
            }
        }
        return ::testing::Test::HasFailure();
    };
    ASSERT_TRUE(walkUntil(
        [&] {
            return lookAtRows() ||
                   (table->getTableState() == LandlordsScene::GAME_PLAY_HAND && table->getCurrentSeat() == 1);
        },
        10));
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(table->getCurrentSeat(), 1);
    // Settled: the fly-ins have ended.
    walkUntil([] { return false; }, 0.5f);
    lookAtRows();
    EXPECT_GT(looked, 0) << "no opponent played";
}

}  // namespace
