// The single-player table opened the way the hall opens it and played hand after hand on the
// stepped clock: the own seat through remote keys (a card chosen on the hand, the hint, play and
// pass) or on auto-play, the two computer seats by their own players. Each hand is checked as it
// runs: the deal, every play legal and beating the table, no card lost or doubled, the money of
// the hand stored once, the countdown and the next hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "JsonInfo.h"
#include "OtherControl.h"
#include "RemoteKeyEntry.h"
#include "RoleControlData.h"
#include "SceneSkipManage.h"
#include "SpecialEffectsManage.h"
#include "StandAloneLandlords.h"
#include "SystemControlData.h"
#include "TableTest.h"
#include "getJsonData.h"
#include "input/EventDispatcher.h"
#include "platform/UserDefault.h"
#include "qxTransitionScene.h"
#include "ui/Button.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

#if defined(__SANITIZE_ADDRESS__)
#define LL_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LL_UNDER_SANITIZER 1
#endif
#endif

namespace {

using Table = StandAloneLandlords;

constexpr float kTick = 0.05f;            // the frame used while a hand runs
constexpr float kHandBoundSeconds = 400;  // bids and 54 turns with every clock run out fit well inside

std::vector<poker> cardsOf(const PokerHeap* heap) {
    std::vector<poker> cards;
    for (const auto& entry : heap->getPokers()) cards.push_back(entry.first->getPoker());
    return cards;
}

int seatOfViewOwnOne(int view) { return (1 + view + 2) % 3; }

// The hall the table goes back to, as the lobby registers it: here a named empty scene.
constexpr const char* kHall = "hall";
engine::Scene* standInHall() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(kHall);
    return scene;
}

class StandAloneLandlordsTest : public tabletest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        engine::UserDefault::resetForTests();
        engine::testing::setNativeKeyEntry(&onKey);
        RoleControlData::GetInstance()->name = "me";
        SceneSkipManage::getInstance()->setHallScene(&standInHall);
    }
    void TearDown() override {
        SceneSkipManage::getInstance()->setHallScene(nullptr);
        engine::testing::setNativeKeyEntry(nullptr);
        SpecialEffectsManage::getInstance()->clear();
        engine::Director::getInstance()->getEventDispatcher()->resetEnabled();
        TableTest::TearDown();
    }

    static int storedMoney() { return engine::UserDefault::getInstance()->getIntegerForKey(Table::moneyKey, 0); }

    // What the hall's single-player button does, then the table once it runs.
    Table* openFromHall() {
        RoleControlData* role = RoleControlData::GetInstance();
        role->lastActivityRoom = 0;
        role->activityIndex = 0;
        role->roomIndex = -1;
        if (storedMoney() == 0) engine::UserDefault::getInstance()->setIntegerForKey(Table::moneyKey, 300);
        SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(Table::createScene()));
        Table* table = nullptr;
        advanceUntil(
            [&] {
                engine::Scene* running = director()->getRunningScene();
                if (!running || running->getChildren().empty()) return false;
                table = dynamic_cast<Table*>(running->getChildren().front());
                return table != nullptr;
            },
            10);
        return table;
    }

    void press(engine::Button* button) {
        table->getOwnHandHeap()->setFocus(button);
        step();
        tapKey(engine::KeyCode::KEY_ENTER);
        step();
    }

    // The own seat's turn, through the keys: a free lead picks the lowest card on the hand, a
    // follow takes the hint; a seat that cannot beat the table passes.
    void ownTurn() {
        auto* hint = table->getButton("Btn_hint");
        auto* out = table->getButton("Btn_out_card");
        auto* cannot = table->getButton("Btn_no_can_out");
        if (cannot->isVisible()) {
            press(cannot);
            return;
        }
        KeyPokerHeap* hand = table->getOwnHandHeap();
        if (table->getLastOutPokers().size() == 0) {
            hand->setFocus(hand->getPokerSpriteFromIndex(0));
            step(kTick);
            tapKey(engine::KeyCode::KEY_ENTER);
            step(kTick);
        } else {
            press(hint);
        }
        press(out);
    }

    // Checks every play and every card while the hand runs; true when the hand reached its end.
    struct HandWatch {
        std::vector<poker> out[3];
        LandlordPokerSet tableSet;
        int tableSeat = -1;
        std::set<std::pair<int, int>> played;
    };

    void checkPlays(HandWatch& w) {
        for (int view = 0; view < 3; ++view) {
            std::vector<poker> now = cardsOf(table->getOutHeap(view));
            if (now == w.out[view]) continue;
            w.out[view] = now;
            if (now.empty()) continue;
            const int seat = seatOfViewOwnOne(view);
            LandlordPokerSet played;
            for (const poker& c : now) played.addPoker(c);
            const LandlordPokerSet::TYPE type = played.getType();
            EXPECT_TRUE(type >= LandlordPokerSet::SINGLE && type <= LandlordPokerSet::BOMB) << "seat " << seat;
            if (w.tableSeat >= 0 && w.tableSeat != seat) {
                EXPECT_EQ(LandlordPokerSet::GREATER, played.isGreaterThan(&w.tableSet, LandlordPokerSet::UNKNOWN_TYPE))
                    << "seat " << seat << " played over seat " << w.tableSeat;
            }
            w.tableSet = played;
            w.tableSeat = seat;
            size_t count = 0;
            for (const poker& c : now) {
                EXPECT_TRUE(w.played.insert({c.color, c.count}).second) << "a card played twice";
            }
            std::set<std::pair<int, int>> all = w.played;
            for (int v = 0; v < 3; ++v) {
                for (const poker& c : cardsOf(table->getHandHeap(v))) all.insert({c.color, c.count});
                count += table->getHandHeap(v)->getQuantity();
            }
            EXPECT_EQ(54u, count + w.played.size()) << "cards in hands and played";
            EXPECT_EQ(54u, all.size()) << "distinct cards in hands and played";
        }
    }

    // Plays one hand from the first deal on; own decides the own seat's moves by keys, else
    // auto-play does. Ends when the hand is over (the table's state is the end).
    void playHand(bool byKeys, bool call) {
        ASSERT_TRUE(advanceUntil([&] { return table->getTableState() == Table::GAME_ROB_LANDLORD; }, 30));
        // The deal: 17 cards to each seat and 3 bottom cards, the 54 distinct cards.
        std::set<std::pair<int, int>> dealt;
        for (int view = 0; view < 3; ++view) {
            EXPECT_EQ(17u, table->getHandHeap(view)->getQuantity());
            for (const poker& c : cardsOf(table->getHandHeap(view))) dealt.insert({c.color, c.count});
        }
        EXPECT_EQ(3u, table->getBottomHeap()->getQuantity());
        for (const poker& c : cardsOf(table->getBottomHeap())) dealt.insert({c.color, c.count});
        EXPECT_EQ(54u, dealt.size());
        if (!byKeys) table->setOwnTrusteeshipState(true);

        HandWatch watch;
        const int before = storedMoney();
        int settledMoney = 0;
        bool ended = false;
        float seconds = 0;
        while (seconds < kHandBoundSeconds) {
            step(kTick);
            seconds += kTick;
            const Table::GAME_STATE state = table->getTableState();
            if (state == Table::GAME_END) {
                ended = true;
                settledMoney = storedMoney();
                break;
            }
            if (state == Table::GAME_ROB_LANDLORD && table->getCurrentSeat() == 1 &&
                table->getButton("Btn_call_host")->isVisible())
                press(table->getButton(call ? "Btn_call_host" : "Btn_no_call_host"));
            if (state != Table::GAME_PLAY_HAND) {
                watch = HandWatch{};
                continue;
            }
            checkPlays(watch);
            if (byKeys && table->getCurrentSeat() == 1 && !table->isOwnTrusteeship() &&
                (table->getButton("Btn_out_card")->isVisible() || table->getButton("Btn_no_can_out")->isVisible()))
                ownTurn();
        }
        ASSERT_TRUE(ended) << "the hand outran its bound";
        // The money of the hand: two stakes for the landlord, one for each farmer, stored once.
        const int64_t stake = 300LL * table->getGameMultiple();
        const int landlord = table->getLandlordSeat();
        const bool won = table->hasLandlordWon();
        for (int seat = 0; seat < 3; ++seat) {
            const bool sideWon = (seat == landlord) == won;
            const int64_t amount = (seat == landlord ? 2 : 1) * stake;
            EXPECT_EQ(sideWon ? amount : -amount, table->handAmount(seat));
        }
        EXPECT_EQ(0, table->handAmount(0) + table->handAmount(1) + table->handAmount(2));
        EXPECT_EQ(before + table->handAmount(1), settledMoney);
        EXPECT_EQ(settledMoney, RoleControlData::GetInstance()->seatGold[1]);
    }

    template <class T>
    T* rowChild(engine::Node* row, const char* name) {
        auto* widget = dynamic_cast<T*>(engine::Helper::seekWidgetByName(row, name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    std::string rowPicture(engine::Node* row, const char* name) {
        auto* image = rowChild<engine::ImageView>(row, name);
        return image ? image->getPicture().getName() : "";
    }
    std::string rowAtlas(engine::Node* row, const char* name) {
        auto* atlas = rowChild<engine::TextAtlas>(row, name);
        return atlas ? atlas->getString() : "";
    }

    // The three rows of the open result panel show the hand just ended: heads, money pictures,
    // signed amounts, bombs, landlord marks; the own row the multiple and win or lose, the
    // computer rows their names.
    void expectResultRows() {
        const RoleControlData* role = RoleControlData::GetInstance();
        const int landlord = table->getLandlordSeat();
        struct Row {
            const char* name;
            int view;
        };
        for (const Row& r : {Row{"Image_pl_1", Table::VIEW_OWN}, Row{"Image_pl_2", Table::VIEW_UP},
                             Row{"Image_pl_3", Table::VIEW_DOWN}}) {
            SCOPED_TRACE(r.name);
            engine::Node* row = engine::Helper::seekWidgetByName(table->getResultPanel(), r.name);
            ASSERT_TRUE(row);
            const int seat = table->seatOfView(r.view);
            JsonInfo info;
            std::string head;
            if (r.view == Table::VIEW_OWN) {
                getJsonData::parseHeadJSON(role->headIcon + 1, &info);
                head = info.head.pic;
            } else {
                getJsonData::parseRobotJSON(table->getRobotRow(r.view), &info);
                head = info.robot.rob_head;
                auto* name = rowChild<engine::Text>(row, "Label_name");
                EXPECT_EQ(info.robot.robotname, name ? name->getString() : "");
            }
            EXPECT_FALSE(head.empty());
            EXPECT_EQ(head, rowPicture(row, "Image_over_head"));
            EXPECT_EQ(r.view == Table::VIEW_OWN ? "other/landicon.png" : "other/landsmallicon.png",
                      rowPicture(row, "Image_over_money"));
            EXPECT_EQ(OtherControl::signedNumber(table->handAmount(seat)), rowAtlas(row, "Atl_win_money"));
            EXPECT_EQ(std::to_string(table->getBombCount(r.view)), rowAtlas(row, "Atl_win_bomb_num"));
            auto* host = rowChild<engine::Widget>(row, "Image_game_host");
            EXPECT_EQ(seat == landlord, host && host->isVisible());
        }
        engine::Node* own = engine::Helper::seekWidgetByName(table->getResultPanel(), "Image_pl_1");
        EXPECT_EQ(std::to_string(table->getGameMultiple()), rowAtlas(own, "Atl_beishu"));
        const bool ownWon = (landlord == 1) == table->hasLandlordWon();
        EXPECT_EQ(ownWon ? "other/result_win.png" : "other/result_lose.png", rowPicture(own, "Image_winorlose"));
        EXPECT_EQ(role->seatGold[1], table->getSeatMoney(Table::VIEW_OWN));
        EXPECT_EQ(0u, logLines("lacks"));
    }

    Table* table = nullptr;
};

TEST_F(StandAloneLandlordsTest, WholeHandsByKeysWithResultRowsCountdownAndContinue) {
    table = openFromHall();
    ASSERT_TRUE(table);
    EXPECT_EQ(-100, RoleControlData::GetInstance()->activityIndex);
    EXPECT_FALSE(table->getButton("Btn_back_hall") == nullptr);
    EXPECT_NE(table->getRobotRow(Table::VIEW_UP), table->getRobotRow(Table::VIEW_DOWN));
    EXPECT_EQ(300, storedMoney());
    for (int hand = 0; hand < 4; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        playHand(true, hand % 2 == 0);
        const int stored = storedMoney();
        // The effects, then the panel counting down from 5; continue (or the countdown) deals again.
        ASSERT_TRUE(
            advanceUntil([&] { return table->getResultPanel()->isVisible() && table->getCountdown() > 0; }, 30));
        EXPECT_EQ(stored, storedMoney());
        expectResultRows();
        if (hand % 2 == 0) {
            advance(1.2f);
            tapKey(engine::KeyCode::KEY_ENTER);  // the continue button has the focus
            step(kTick);
        }
        ASSERT_TRUE(advanceUntil([&] { return table->getTableState() == Table::GAME_DEAL; }, 8));
        EXPECT_EQ(stored, storedMoney());
    }
}

TEST_F(StandAloneLandlordsTest, OpensOnTheSinglePlayerLayoutWithNoTableChange) {
    table = openFromHall();  // the hall leaves the table kind of an ordinary room behind
    ASSERT_TRUE(table);
    EXPECT_EQ("activtyUI/GameUI_-100/GameUI.json", table->getLayoutFile());
    EXPECT_EQ(0u, logLines("LandlordsScene:")) << "the layout loads and has every widget of the table";
    EXPECT_EQ(nullptr, engine::Helper::seekWidgetByName(table->getLayoutRoot(), "Button_change"));
    auto* change =
        dynamic_cast<engine::Widget*>(engine::Helper::seekWidgetByName(table->getResultPanel(), "Button_change"));
    ASSERT_TRUE(change);
    EXPECT_FALSE(change->isVisible());
}

TEST_F(StandAloneLandlordsTest, ComputerBidsAfterWholeSecondsAndPlaysAfterOne) {
    table = openFromHall();
    ASSERT_TRUE(table);
    ASSERT_TRUE(advanceUntil([&] { return table->getTableState() == Table::GAME_ROB_LANDLORD; }, 30));
    int seen = 0;
    for (int round = 0; round < 40 && seen < 6; ++round) {
        const int seat = table->getCurrentSeat();
        const Table::GAME_STATE state = table->getTableState();
        if (state == Table::GAME_END) break;
        if (seat == 1 || (state != Table::GAME_ROB_LANDLORD && state != Table::GAME_PLAY_HAND)) {
            if (seat == 1 && state == Table::GAME_ROB_LANDLORD)
                press(table->getButton("Btn_no_call_host"));
            else
                step(kTick);
            continue;
        }
        const long start = static_cast<long>(director()->getTotalFrames());
        // The decision stops the seat's clock.
        ASSERT_TRUE(advanceUntil([&] { return table->getClockSeconds(seat) < 0; }, 8));
        const float waited = (static_cast<long>(director()->getTotalFrames()) - start) * kFrame;
        if (state == Table::GAME_ROB_LANDLORD) {
            EXPECT_GE(waited, 1.0f - 2 * kFrame);
            EXPECT_LE(waited, 5.0f + 2 * kFrame);
            EXPECT_NEAR(waited, std::round(waited), 2 * kFrame) << "whole seconds";
        } else {
            EXPECT_NEAR(1.0f, waited, 2 * kFrame);
        }
        ++seen;
        advanceUntil([&] { return table->getCurrentSeat() != seat || table->getTableState() != state; }, 2);
    }
    EXPECT_GT(seen, 0);
}

TEST_F(StandAloneLandlordsTest, LeavingCostsByStateAndBackDuringTheEffectsChangesNothing) {
    EXPECT_EQ(300, Table::leavingCost(Table::GAME_DEAL, false));
    EXPECT_EQ(300, Table::leavingCost(Table::GAME_ROB_LANDLORD, true));
    EXPECT_EQ(600, Table::leavingCost(Table::GAME_PLAY_HAND, true));
    EXPECT_EQ(300, Table::leavingCost(Table::GAME_PLAY_HAND, false));
    EXPECT_EQ(0, Table::leavingCost(Table::GAME_END, true));
    EXPECT_EQ(0, Table::leavingCost(Table::GAME_FRONT, true));

    auto inHall = [&] {
        engine::Scene* running = director()->getRunningScene();
        return running && running->getName() == kHall;
    };
    // Leaving while the cards are dealt costs 300.
    engine::UserDefault::getInstance()->setIntegerForKey(Table::moneyKey, 1000);
    table = openFromHall();
    ASSERT_TRUE(table);
    ASSERT_TRUE(advanceUntil([&] { return table->getTableState() == Table::GAME_DEAL; }, 10));
    table->backToHall();
    table->backToHall();  // a second call costs nothing more
    EXPECT_EQ(700, storedMoney());
    ASSERT_TRUE(advanceUntil(inHall, 10));

    // BACK while the end effects run: the hand's money is already stored and stays.
    engine::UserDefault::getInstance()->setIntegerForKey(Table::moneyKey, 5000);
    table = openFromHall();
    ASSERT_TRUE(table);
    playHand(true, true);
    const int stored = storedMoney();
    EXPECT_EQ(5000 + table->handAmount(1), stored);
    table->back_hall();
    EXPECT_EQ(stored, storedMoney());
    ASSERT_TRUE(advanceUntil(inHall, 10));
    EXPECT_EQ(stored, storedMoney());
}

class LeavingTheTable;

struct LeaveCase {
    const char* name;
    // Brings the table to the moment of leaving.
    std::function<void(LeavingTheTable&, Table*)> reach;
};

class LeavingTheTable : public StandAloneLandlordsTest, public testing::WithParamInterface<LeaveCase> {
public:
    bool waitFor(const std::function<bool()>& condition, float seconds) { return advanceUntil(condition, seconds); }
    void wait(float seconds) { advance(seconds); }
};

// Once the player has left, the old table does nothing more while the fade to the hall runs: no
// bidding or turn starts, no clock shows, no card moves.
TEST_P(LeavingTheTable, StopsEverythingTheTableHadGoing) {
    table = openFromHall();
    ASSERT_TRUE(table);
    GetParam().reach(*this, table);
    if (HasFatalFailure()) return;
    table->retain();  // watched through the whole fade, past its scene's end
    std::vector<poker> hands[3];
    for (int view = 0; view < 3; ++view) hands[view] = cardsOf(table->getHandHeap(view));
    table->backToHall();
    bool acted = false;
    const bool reachedHall = advanceUntil(
        [&] {
            for (int seat = 0; seat < 3; ++seat) acted |= table->getClockSeconds(seat) >= 0;
            acted |= table->getTableState() != Table::GAME_FRONT;
            for (int view = 0; view < 3; ++view) acted |= cardsOf(table->getHandHeap(view)) != hands[view];
            engine::Scene* running = director()->getRunningScene();
            return running && running->getName() == kHall;
        },
        10);
    EXPECT_TRUE(reachedHall);
    EXPECT_FALSE(acted);
    table->release();
    table = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingTheTable,
    testing::Values(
        // The last card is in flight: its landing would end the deal and start the bidding.
        LeaveCase{"AsTheDealEnds",
                  [](LeavingTheTable& test, Table* t) {
                      ASSERT_TRUE(test.waitFor(
                          [&] {
                              return t->getHandHeap(Table::VIEW_OWN)->getQuantity() == 17 &&
                                     t->getHandHeap(Table::VIEW_DOWN)->getQuantity() == 16;
                          },
                          30));
                  }},
        // The own call: the landlord's first turn is due once the bottom cards have settled, a
        // moment after leaving.
        LeaveCase{"JustBeforeTheFirstTurn",
                  [](LeavingTheTable& test, Table* t) {
                      ASSERT_TRUE(test.waitFor(
                          [&] {
                              if (t->getTableState() != Table::GAME_ROB_LANDLORD) return false;
                              if (t->getCurrentSeat() != 1) t->nextRobLandlord();  // the computers decline
                              return t->getCurrentSeat() == 1;
                          },
                          30));
                      t->showCallHost();
                      const PokerExercise* motion = PokerExercise::getInstance();
                      test.wait(std::max(0.0f, motion->freezeTime + motion->landlordPokerTime - 0.1f));
                      ASSERT_EQ(Table::GAME_ROB_LANDLORD, t->getTableState());
                  }},
        // A computer seat's turn: its play is due a second after the turn started.
        LeaveCase{"WhileAComputerSeatIsToPlay",
                  [](LeavingTheTable& test, Table* t) {
                      ASSERT_TRUE(test.waitFor(
                          [&] {
                              const Table::GAME_STATE state = t->getTableState();
                              if (state == Table::GAME_ROB_LANDLORD && t->getCurrentSeat() == 1 &&
                                  t->getButton("Btn_call_host")->isVisible())
                                  t->showCallHost();
                              if (state == Table::GAME_PLAY_HAND && t->getCurrentSeat() == 1 &&
                                  t->getButton("Btn_out_card")->isVisible()) {
                                  LandlordPokerSet lowest;
                                  lowest.addPoker(t->getOwnHandHeap()->getPokerSpriteFromIndex(0)->getPoker());
                                  t->getOwnHandHeap()->setSelectPokers(&lowest);
                                  t->onbtnOutCard();
                              }
                              return t->getTableState() == Table::GAME_PLAY_HAND && t->getCurrentSeat() != 1;
                          },
                          40));
                      test.wait(0.5f);
                  }}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

TEST_F(StandAloneLandlordsTest, SoakOfHandsOnAutoPlayGoesBackToTheHallEachTime) {
#ifdef LL_UNDER_SANITIZER
    const int hands = 20;
#else
    const int hands = 1000;
#endif
    for (int hand = 0; hand < hands; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        table = openFromHall();
        ASSERT_TRUE(table);
        playHand(false, hand % 3 == 0);
        if (HasFailure()) return;
        const int stored = storedMoney();
        // Auto-play leaves for the hall after the effects; the money stays what the hand stored
        // (the lobby's hall gives a player whose money reads exactly 0 the starting money again,
        // the stand-in does not).
        ASSERT_TRUE(advanceUntil(
            [&] {
                engine::Scene* running = director()->getRunningScene();
                return running && running->getName() == kHall;
            },
            60));
        EXPECT_EQ(stored, storedMoney());
        table = nullptr;
    }
}

}  // namespace
