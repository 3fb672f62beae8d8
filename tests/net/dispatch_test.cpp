#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "net/BuiltinNotices.h"
#include "net/CommandRoute.h"
#include "net/Message.h"
#include "net/ReceiveMessagePool.h"

namespace {

// What the handlers saw, in call order: "<screen>:<handler>:<cmd>".
std::vector<std::string>* journal = nullptr;

class Screen : public RoutedScreen {
public:
    explicit Screen(std::string name) : name(std::move(name)) {}

    void first_Fc(Message* m, void* self) {
        EXPECT_EQ(self, this);
        note("first", m);
        if (onFirst) onFirst(m);
    }
    void second_Fc(Message* m, void*) { note("second", m); }

    std::string name;
    std::function<void(Message*)> onFirst;

private:
    void note(const char* handler, Message* m) { journal->push_back(name + ":" + handler + ":" + std::to_string(m->cmd)); }
};

std::unique_ptr<Message> messageWith(int cmd) {
    auto m = std::make_unique<Message>();
    m->cmd = cmd;
    m->length = 12;
    return m;
}

class Dispatch : public testing::Test {
protected:
    void SetUp() override {
        journal = &seen;
        ASSERT_EQ(routes()->routeCount(), 0u) << "a test left routes behind";
        pool.setNotificationPoster([this](const std::string& name) { seen.push_back("post:" + name); });
    }
    void TearDown() override {
        journal = nullptr;
        EXPECT_EQ(routes()->routeCount(), 0u);
    }
    static CommandRoute* routes() { return CommandRoute::sharedCommandRoute(); }
    void queue(int cmd) { pool.AddRecevieMessage(messageWith(cmd)); }

    std::vector<std::string> seen;
    ReceiveMessagePool pool;
};

TEST_F(Dispatch, DrainDeliversInArrivalOrderToEveryRegisteredScreen) {
    Screen hall("hall"), table("table");
    routes()->RegistCallback(9, &hall, &Screen::first_Fc);
    routes()->RegistCallback(9, &table, &Screen::first_Fc);
    routes()->RegistCallback(27, &hall, &Screen::second_Fc);
    queue(27);
    queue(9);
    queue(LOCAL_OFFLINE_NOTIFY);  // nobody registered: dropped
    EXPECT_TRUE(seen.empty());    // nothing runs before the drain
    pool.update(0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "hall:second:27");
    // The two screens registered for 9 are both called; their order carries no meaning.
    std::vector<std::string> nine(seen.begin() + 1, seen.end());
    std::sort(nine.begin(), nine.end());
    EXPECT_EQ(nine, (std::vector<std::string>{"hall:first:9", "table:first:9"}));
    EXPECT_EQ(pool.pendingCount(), 0u);
}

TEST_F(Dispatch, ARepeatedRegistrationKeepsTheFirstHandler) {
    Screen hall("hall");
    routes()->RegistCallback(LOCAL_OFFLINE_NOTIFY, &hall, &Screen::first_Fc);
    routes()->RegistCallback(LOCAL_OFFLINE_NOTIFY, &hall, &Screen::second_Fc);
    pool.AddRecevieMessage(Message::makeOutLine());
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"hall:first:520"}));
}

TEST_F(Dispatch, ADestroyedScreenIsNeverCalled) {
    auto hall = std::make_unique<Screen>("hall");
    Screen table("table");
    routes()->RegistCallback(9, hall.get(), &Screen::first_Fc);
    routes()->RegistCallback(9, &table, &Screen::first_Fc);
    hall.reset();
    queue(9);
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"table:first:9"}));
}

// A handler destroys the other screen registered for the same code, and a new screen is made in
// the very same storage and registers for that code: neither is called for this message.
TEST_F(Dispatch, AScreenDestroyedDuringTheWalkIsSkippedEvenWhenItsAddressIsReused) {
    alignas(Screen) unsigned char storage[2][sizeof(Screen)];
    Screen* a = new (storage[0]) Screen("a");
    Screen* b = new (storage[1]) Screen("b");
    routes()->RegistCallback(9, a, &Screen::first_Fc);
    routes()->RegistCallback(9, b, &Screen::first_Fc);
    Screen* later = b > a ? b : a;  // the route walked second
    Screen* earlier = later == a ? b : a;
    bool replaced = false;
    earlier->onFirst = [&](Message*) {
        later->~Screen();
        Screen* reborn = new (later) Screen("reborn");
        routes()->RegistCallback(9, reborn, &Screen::first_Fc);
        replaced = true;
    };
    queue(9);
    pool.update(0);
    ASSERT_TRUE(replaced);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], earlier->name + ":first:9");
    // The new screen's route stands and serves the next message.
    earlier->onFirst = nullptr;
    seen.clear();
    queue(9);
    pool.update(0);
    EXPECT_EQ(seen.size(), 2u);
    earlier->~Screen();
    later->~Screen();
}

TEST_F(Dispatch, ANoticeQueuedDuringDispatchArrivesInTheNextFrame) {
    Screen table("table");
    routes()->RegistCallback(22, &table, &Screen::first_Fc);
    routes()->RegistCallback(LOCAL_OFFLINE_NOTIFY, &table, &Screen::second_Fc);
    table.onFirst = [&](Message*) { pool.AddRecevieMessage(Message::makeOutLine()); };
    queue(22);
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"table:first:22"}));
    EXPECT_EQ(pool.pendingCount(), 1u);
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"table:first:22", "table:second:520"}));
}

TEST_F(Dispatch, BuiltInNoticesAreNeverRoutedAndPostTheirNotificationsInOrder) {
    Screen hall("hall");
    routes()->RegistCallback(7, &hall, &Screen::first_Fc);
    routes()->RegistCallback(170, &hall, &Screen::first_Fc);
    queue(7);
    queue(170);
    queue(25);
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"post:updateOwnMoney", "post:updateOwnMoney_G", "post:updateActiveTimeOver_G",
                                              "post:updateActiveTimeOver_H"}));
    routes()->removeRegistLayer(&hall);
}

TEST_F(Dispatch, NegativeCommandCodesAreRefused) {
    queue(-1);
    EXPECT_EQ(pool.pendingCount(), 0u);
    std::vector<std::unique_ptr<Message>> batch;
    batch.push_back(messageWith(-5));
    batch.push_back(messageWith(3));
    pool.addMessages(batch);
    EXPECT_TRUE(batch.empty());
    EXPECT_EQ(pool.pendingCount(), 1u);
}

TEST_F(Dispatch, UnRegistCallbackRemovesOneRoute) {
    Screen hall("hall");
    routes()->RegistCallback(9, &hall, &Screen::first_Fc);
    routes()->RegistCallback(27, &hall, &Screen::second_Fc);
    routes()->unRegistCallback(9, &hall);
    EXPECT_FALSE(routes()->hasRoute(9, &hall));
    EXPECT_TRUE(routes()->hasRoute(27, &hall));
    queue(9);
    queue(27);
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"hall:second:27"}));
}

TEST(BuiltinNotices, TheTableHoldsTheTwentyFourCodesOnce) {
    const std::vector<int> codes = {7,   25,  40,  43,  49,  50,  64,  80,  96,  113, 114, 130,
                                    132, 147, 148, 160, 167, 169, 170, 171, 194, 226, 227, 268};
    ASSERT_EQ(codes.size(), kBuiltinNoticeCount);
    for (size_t i = 0; i < kBuiltinNoticeCount; ++i) {
        EXPECT_EQ(builtinNotices()[i].cmd, codes[i]);
        EXPECT_EQ(findBuiltinNotice(codes[i]), &builtinNotices()[i]);
    }
    for (int routed : {9, 22, 27, 31, 81, 520, 40966, 40967, 34953}) EXPECT_EQ(findBuiltinNotice(routed), nullptr);
    EXPECT_TRUE(findBuiltinNotice(25)->marksRoleInfoChanged);
}

}  // namespace
