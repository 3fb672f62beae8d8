// The process-wide pool on the engine's frame loop: its drain runs among the scheduler's timers
// under "recv_data_dispose", and built-in notices reach observers through the notification centre.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "base/NotificationCenter.h"
#include "net/CommandRoute.h"
#include "net/Message.h"
#include "net/ReceiveMessagePool.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

namespace {

class Listener : public RoutedScreen {
public:
    void offline_Fc(Message* m, void*) { seen.push_back(m->cmd); }
    std::vector<int> seen;
};

class PoolOnTheFrameLoop : public engine::testing::GameTest {};

TEST_F(PoolOnTheFrameLoop, DrainRunsEveryFrameUnderItsKey) {
    ReceiveMessagePool* pool = ReceiveMessagePool::GetInstance();
    EXPECT_TRUE(director()->getScheduler()->isScheduled("recv_data_dispose", pool));
    Listener table;
    CommandRoute::sharedCommandRoute()->RegistCallback(LOCAL_OFFLINE_NOTIFY, &table, &Listener::offline_Fc);
    pool->AddRecevieMessage(Message::makeOutLine());
    EXPECT_TRUE(table.seen.empty());
    step();
    EXPECT_EQ(table.seen, (std::vector<int>{LOCAL_OFFLINE_NOTIFY}));
    pool->AddRecevieMessage(Message::makeOutLine());
    step(0);  // a first frame after the background counts as zero time and still drains
    EXPECT_EQ(table.seen.size(), 2u);
}

TEST_F(PoolOnTheFrameLoop, TheDrainIsScheduledAgainAfterTheDirectorForgotIt) {
    ReceiveMessagePool* pool = ReceiveMessagePool::GetInstance();
    director()->getScheduler()->unscheduleAll();
    EXPECT_FALSE(pool->isDrainScheduled());
    ReceiveMessagePool::GetInstance();
    EXPECT_TRUE(pool->isDrainScheduled());
}

TEST_F(PoolOnTheFrameLoop, BuiltInNoticesPostTheirNotificationsInOrder) {
    ReceiveMessagePool* pool = ReceiveMessagePool::GetInstance();
    std::vector<std::string> heard;
    auto* centre = engine::NotificationCenter::getInstance();
    int owner = 0;
    for (const char* name : {"updateOwnMoney", "updateOwnMoney_G", "updateShop"}) {
        centre->addObserver(&owner, [&heard, name](engine::Ref*) { heard.push_back(name); }, name);
    }
    auto money = std::make_unique<Message>();
    money->cmd = 7;
    pool->AddRecevieMessage(std::move(money));
    auto shop = std::make_unique<Message>();
    shop->cmd = 226;
    pool->AddRecevieMessage(std::move(shop));
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"updateOwnMoney", "updateOwnMoney_G", "updateShop"}));
    centre->removeAllObservers(&owner);
}

}  // namespace
