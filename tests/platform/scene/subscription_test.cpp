// Registrations that end with their handle: timers and observers of owners that are no nodes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameTest.h"
#include "base/NotificationCenter.h"
#include "base/Subscription.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

namespace engine {
namespace {

using testing::GameTest;

// Checks timers and observers whose registration lives only as long as the handle returned for it.
// The tests hold such handles directly, in a bag, or inside an owner whose callbacks point back
// into it. They then destroy, cancel, move or clear them and see who is still called. The running
// scene lets step() drive the timers, while observers are reached through postNotification.
class SubscriptionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        director()->runWithScene(Scene::create());
    }
    Scheduler* scheduler() { return director()->getScheduler(); }
    NotificationCenter* centre() { return NotificationCenter::getInstance(); }
};

// A panel that is no node, with a timer and an observer that point into it.
struct Panel {
    // Both callbacks capture `this`, so a panel must not be copied or moved once built; the tests
    // keep it behind a unique_ptr.
    Panel(Scheduler* scheduler, std::vector<std::string>* journal) : journal(journal) {
        subscriptions.add(
            scheduler->scheduleScoped([this](float) { note("tick"); }, 0, kRepeatForever, 0, "Panel::tick"));
        subscriptions.add(NotificationCenter::getInstance()->observe("updateShop", [this](Ref*) { note("shop"); }));
    }
    // Reads the name at call time, so a panel renamed after construction reports under its new
    // name.
    void note(const char* what) { journal->push_back(name + ":" + what); }

    std::vector<std::string>* journal;
    std::string name = "panel";
    Subscriptions subscriptions;  // last: ends before what the callbacks use
};

TEST_F(SubscriptionTest, AnOwnerThatGoesIsNeverCalledAgain) {
    std::vector<std::string> journal;
    auto panel = std::make_unique<Panel>(scheduler(), &journal);
    step();
    centre()->postNotification("updateShop");
    EXPECT_EQ(journal, (std::vector<std::string>{"panel:tick", "panel:shop"}));
    panel.reset();
    journal.clear();
    step();
    centre()->postNotification("updateShop");
    EXPECT_TRUE(journal.empty());
}

TEST_F(SubscriptionTest, TwoOwnersWithTheSameKeyAreTwoRegistrations) {
    std::vector<std::string> journal;
    auto first = std::make_unique<Panel>(scheduler(), &journal);
    auto second = std::make_unique<Panel>(scheduler(), &journal);
    second->name = "second";
    first.reset();  // takes nothing of the second one with it
    step();
    centre()->postNotification("updateShop");
    EXPECT_EQ(journal, (std::vector<std::string>{"second:tick", "second:shop"}));
}

TEST_F(SubscriptionTest, AddressKeyedRemovalNeverEndsAHandlesRegistration) {
    int ticks = 0;
    Subscription timer = scheduler()->scheduleScoped([&](float) { ++ticks; }, 0, kRepeatForever, 0, "tick");
    // None of these three calls may reach the timer: not a null target, not the address of a
    // variable it captures, and not its own key paired with that address.
    scheduler()->unscheduleAllForTarget(nullptr);
    scheduler()->unscheduleAllForTarget(&ticks);
    scheduler()->unschedule("tick", &ticks);
    step();
    EXPECT_EQ(ticks, 1);
}

struct TimerEndCase {
    const char* name;
    // With 0 the only call is made in the first frame, after which the handle must read inactive
    // though nobody cancelled it.
    unsigned int repeat;
    std::function<void(Scheduler*)> after;  // done after the first frame
    bool stands;
};

TEST_F(SubscriptionTest, ATimersHandleTellsWhetherTheTimerStillStands) {
    const TimerEndCase cases[] = {
        {"repeating", kRepeatForever, [](Scheduler*) {}, true},
        {"lastCallMade", 0, [](Scheduler*) {}, false},
        {"engineReset", kRepeatForever, [](Scheduler* s) { s->unscheduleAll(); }, false},
    };
    for (const TimerEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Subscription timer = scheduler()->scheduleScoped([](float) {}, 0, c.repeat, 0, "timer");
        EXPECT_TRUE(timer.active());
        step();
        c.after(scheduler());
        EXPECT_EQ(timer.active(), c.stands);
        // In the last two cases the timer has already ended, so cancelling must also be harmless
        // on a handle with nothing left to end.
        timer.cancel();
        EXPECT_FALSE(timer.active());
    }
}

TEST_F(SubscriptionTest, CancellingFromInsideTheCallbackEndsItAtOnce) {
    int ticks = 0;
    // Declared apart from its assignment so that the callback can capture it by reference and
    // cancel its own registration.
    Subscription timer;
    timer = scheduler()->scheduleScoped(
        [&](float) {
            ++ticks;
            timer.cancel();
        },
        0, kRepeatForever, 0, "once");
    // With interval 0 the timer would run in every frame of this half second, so a single tick
    // shows that the cancel held.
    advance(0.5f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.active());
}

TEST_F(SubscriptionTest, AMovedHandleEndsOnceWhereItWasMovedTo) {
    int heard = 0;
    Subscriptions bag;
    {
        Subscription observer = centre()->observe("updateActivity", [&](Ref*) { ++heard; });
        bag.add(std::move(observer));
    }  // the moved-from handle ends nothing
    centre()->postNotification("updateActivity");
    // Ends the registration that the bag took over, so of the two posts only the one before this
    // is heard.
    bag.clear();
    centre()->postNotification("updateActivity");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(bag.size(), 0u);
}

}  // namespace
}  // namespace engine
