// The process-wide pool on the engine's frame loop: its drain runs among the scheduler's timers,
// and built-in notices reach observers through the notification centre.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandRoute.h"
#include "GameTest.h"
#include "Message.h"
#include "ReceiveMessagePool.h"
#include "base/NotificationCenter.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

namespace {

// Deriving from RoutedScreen lets a member function of this class be registered with CommandRoute.
// The handler records each command in arrival order, so a test can check both how many messages
// were delivered and when.
class Listener : public RoutedScreen {
public:
    void offline_Fc(Message* m, void*) { seen.push_back(m->cmd); }
    std::vector<int> seen;
};

class PoolOnTheFrameLoop : public engine::testing::GameTest {};

// Adding a message only queues it: the list stays empty until step() runs a frame, and the drain
// then calls the registered handler.
TEST_F(PoolOnTheFrameLoop, DrainRunsEveryFrame) {
    ReceiveMessagePool* pool = ReceiveMessagePool::GetInstance();
    EXPECT_TRUE(pool->isDrainScheduled());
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
    // Clearing the scheduler takes the drain's timer away while the pool itself lives on. The
    // later GetInstance() call is made for its side effect of scheduling the drain again.
    director()->getScheduler()->unscheduleAll();
    EXPECT_FALSE(pool->isDrainScheduled());
    ReceiveMessagePool::GetInstance();
    EXPECT_TRUE(pool->isDrainScheduled());
}

TEST_F(PoolOnTheFrameLoop, APoolsDrainEndsWithThePool) {
    engine::Scheduler* scheduler = director()->getScheduler();
    ReceiveMessagePool::GetInstance();
    // Counted after GetInstance(), so the shared pool's own timer is already included and the
    // local pool accounts for exactly one more.
    const size_t timers = scheduler->getTimerCount();
    {
        ReceiveMessagePool local;
        local.scheduleDrain();
        EXPECT_TRUE(local.isDrainScheduled());
        EXPECT_EQ(scheduler->getTimerCount(), timers + 1);
    }
    EXPECT_EQ(scheduler->getTimerCount(), timers);
    step();  // the frame never calls into the pool that went
}

TEST_F(PoolOnTheFrameLoop, BuiltInNoticesPostTheirNotificationsInOrder) {
    ReceiveMessagePool* pool = ReceiveMessagePool::GetInstance();
    std::vector<std::string> heard;
    auto* centre = engine::NotificationCenter::getInstance();
    engine::Subscriptions observers;
    // The callback copies name because the loop variable changes on each pass, but refers to
    // heard, which outlives observers by being declared earlier.
    for (const char* name : {"updateOwnMoney", "updateOwnMoney_G", "updateShop"})
        observers.add(centre->observe(name, [&heard, name](engine::Ref*) { heard.push_back(name); }));
    auto money = std::make_unique<Message>();
    // Command 7 posts both money notifications and 226 posts the shop one, so two messages give
    // three entries.
    money->cmd = 7;
    pool->AddRecevieMessage(std::move(money));
    auto shop = std::make_unique<Message>();
    shop->cmd = 226;
    pool->AddRecevieMessage(std::move(shop));
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"updateOwnMoney", "updateOwnMoney_G", "updateShop"}));
}

}  // namespace
