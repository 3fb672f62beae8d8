/*
 * Follows received messages from the pool to the screens. A test registers handlers in the shared
 * route table, queues messages and calls the pool's update, which either runs the handlers
 * registered for a code or, for a built-in notice, posts notifications instead. Handlers and the
 * notification poster append to one list, so comparing that list checks the calls, the posts and
 * their order together. The pool and the list are new for each test but the route table is shared,
 * so a test must leave no route behind. Much of the rest concerns lifetime: screens destroyed, or
 * replaced at the same address, before or during a dispatch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>

#include "BuiltinNotices.h"
#include "CommandRoute.h"
#include "Message.h"
#include "ReceiveMessagePool.h"
#include "WireCodec.h"
#include "achievement/AchievementCommand.pb.h"
#include "activity/ActivityCommand.pb.h"
#include "head/HeadCommand.pb.h"
#include "lottery/LotteryCommand.pb.h"
#include "message/MessageCommand.pb.h"
#include "notice/GameNoticeCommand.pb.h"
#include "player/PlayerCommand.pb.h"
#include "rank/RankCommand.pb.h"
#include "shop/ShopCommand.pb.h"
#include "sign/SignCommand.pb.h"
#include "task/TaskCommand.pb.h"

namespace {

// What the handlers saw, in call order: "<screen>:<handler>:<cmd>".
std::vector<std::string>* journal = nullptr;

// A screen that records its calls. Tests mostly let one go out of scope without unregistering it
// and rely on its destruction to end its routes; the fixture's count of zero routes after the test
// depends on that.
class Screen : public RoutedScreen {
public:
    // Inside the parentheses the name is the parameter, which hides the member, so the move
    // empties the argument and not the member.
    explicit Screen(std::string name) : name(std::move(name)) {}

    // The call is recorded before the hook runs, so whatever the hook sets off lands after this
    // entry in the list. The self argument must be the very screen the route was registered with.
    void first_Fc(Message* m, void* self) {
        EXPECT_EQ(self, this);
        note("first", m);
        if (onFirst) onFirst(m);
    }
    void second_Fc(Message* m, void*) { note("second", m); }
    // A route of the screen's own, ending with it.
    void own(int cmd, void (Screen::*handler)(Message*, void*)) { route(cmd, handler); }

    std::string name;
    // Empty unless a test sets it; it lets a test change routes, screens or the pool in the middle
    // of a dispatch.
    std::function<void(Message*)> onFirst;

private:
    // The list pointer is set only between SetUp and TearDown, so a handler run outside that span
    // would dereference null. Screen "hall" handling code 9 in first_Fc gives "hall:first:9".
    void note(const char* handler, Message* m) {
        journal->push_back(name + ":" + handler + ":" + std::to_string(m->cmd));
    }
};

// Builds a message without payload. The code is not checked here, so negative ones can be made for
// the refusal test.
std::unique_ptr<Message> messageWith(int cmd) {
    auto m = std::make_unique<Message>();
    m->cmd = cmd;
    m->length = 12;
    return m;
}

// The tests' screens are locals of the test body, so they are already destroyed when TearDown
// counts the routes. The poster captures the fixture, whose list is declared before the pool and
// therefore outlives it.
class Dispatch : public testing::Test {
protected:
    void SetUp() override {
        journal = &seen;
        // A fatal failure in SetUp keeps the test body from running, so leftovers of one test are
        // reported here and not as a puzzling extra call in the next.
        ASSERT_EQ(routes()->routeCount(), 0u) << "a test left routes behind";
        pool.setNotificationPoster([this](const std::string& name) { seen.push_back("post:" + name); });
    }
    void TearDown() override {
        journal = nullptr;
        EXPECT_EQ(routes()->routeCount(), 0u);
    }
    static CommandRoute* routes() { return CommandRoute::sharedCommandRoute(); }
    // Only puts the message in the pool; no handler runs until the test calls update.
    void queue(int cmd) { pool.AddRecevieMessage(messageWith(cmd)); }

    std::vector<std::string> seen;
    ReceiveMessagePool pool;
};

// Code 27 is queued before 9 and must be served first, which rules out delivery sorted by code.
// Within code 9 the hall precedes the table because it registered first.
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
    EXPECT_EQ(seen[1], "hall:first:9");
    EXPECT_EQ(seen[2], "table:first:9");
    EXPECT_EQ(pool.pendingCount(), 0u);
}

// The two codes are registered in opposite address orders, so a route table sorted by address,
// upwards or downwards, would get one of them wrong. std::less is used because the built-in
// comparison gives no dependable order for pointers to separate objects.
TEST_F(Dispatch, ScreensAreCalledInTheOrderTheyRegisteredWhateverTheirAddresses) {
    auto first = std::make_unique<Screen>("first");
    auto second = std::make_unique<Screen>("second");
    // Registered the other way round to their addresses, then in address order.
    Screen* high = std::less<Screen*>()(first.get(), second.get()) ? second.get() : first.get();
    Screen* low = high == first.get() ? second.get() : first.get();
    routes()->RegistCallback(9, high, &Screen::first_Fc);
    routes()->RegistCallback(9, low, &Screen::first_Fc);
    routes()->RegistCallback(22, low, &Screen::first_Fc);
    routes()->RegistCallback(22, high, &Screen::first_Fc);
    queue(9);
    queue(22);
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{high->name + ":first:9", low->name + ":first:9", low->name + ":first:22",
                                              high->name + ":first:22"}));
    routes()->removeRegistLayer(first.get());
    routes()->removeRegistLayer(second.get());
}

TEST_F(Dispatch, ASubscribedRouteEndsWithItsHandleAndScreenCallsLeaveItAlone) {
    Screen hall("hall");
    routes()->RegistCallback(9, &hall, &Screen::first_Fc);
    // No screen stands behind this route, so the handle is what ends it. It is kept in a local so
    // that the route lasts until cancel.
    engine::Subscription banner =
        routes()->subscribe(9, [&](Message* m) { seen.push_back("banner:" + std::to_string(m->cmd)); });
    // A subscribed route must not count as belonging to the null screen, or this call would
    // silence the banner. The drain below still yields "banner:9" after the hall's entry.
    routes()->removeRegistLayer(nullptr);
    EXPECT_FALSE(routes()->hasRoute(9, nullptr));
    queue(9);
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"hall:first:9", "banner:9"}));
    banner.cancel();
    seen.clear();
    queue(9);
    pool.update(0);
    EXPECT_EQ(seen, std::vector<std::string>{"hall:first:9"});
    routes()->removeRegistLayer(&hall);
}

// The second registration has the same code and screen, so it neither replaces the first handler
// nor adds a call: one message gives one entry, from first_Fc.
TEST_F(Dispatch, ARepeatedRegistrationKeepsTheFirstHandler) {
    Screen hall("hall");
    routes()->RegistCallback(LOCAL_OFFLINE_NOTIFY, &hall, &Screen::first_Fc);
    routes()->RegistCallback(LOCAL_OFFLINE_NOTIFY, &hall, &Screen::second_Fc);
    pool.AddRecevieMessage(Message::makeOutLine());
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"hall:first:520"}));
}

// No route is removed by hand: destroying the hall must be enough, since a route left standing
// would make the drain call through a dangling pointer.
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

// A screen's own routes end with it: a screen made later at the very same address is never
// served the old screen's codes, and its own routes are the only ones it gets.
TEST_F(Dispatch, AScreensOwnRoutesEndWithItEvenWhenANewScreenTakesItsAddress) {
    // Raw storage lets the test choose the address. Objects placed in it are not destroyed
    // automatically, so each needs an explicit destructor call, which is also what ends its
    // routes.
    alignas(Screen) unsigned char storage[sizeof(Screen)];
    Screen table("table");
    Screen* old = new (storage) Screen("old");
    old->own(9, &Screen::first_Fc);
    old->own(9, &Screen::second_Fc);  // a second route for a code keeps the first
    table.own(9, &Screen::first_Fc);
    queue(9);
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"old:first:9", "table:first:9"}));

    old->~Screen();
    Screen* reborn = new (storage) Screen("reborn");
    // The rest of the test means something only if the address really is the same.
    ASSERT_EQ(static_cast<void*>(reborn), static_cast<void*>(old));
    // The new screen asks for 27 only, so an entry "reborn:first:9" below would betray a route
    // surviving from the old screen.
    reborn->own(27, &Screen::second_Fc);
    seen.clear();
    queue(9);
    queue(27);
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"table:first:9", "reborn:second:27"}));
    reborn->~Screen();
}

// A handler destroys the other screen registered for the same code, and a new screen is made in
// the very same storage and registers for that code: neither is called for this message.
TEST_F(Dispatch, AScreenDestroyedDuringTheWalkIsSkippedEvenWhenItsAddressIsReused) {
    alignas(Screen) unsigned char storage[2][sizeof(Screen)];
    Screen* a = new (storage[0]) Screen("a");
    Screen* b = new (storage[1]) Screen("b");
    routes()->RegistCallback(9, a, &Screen::first_Fc);
    routes()->RegistCallback(9, b, &Screen::first_Fc);
    // Both slots belong to one array, so the pointers may be compared directly. The second slot
    // lies higher, which makes b the later screen and a the earlier, matching the order of
    // registration.
    Screen* later = b > a ? b : a;  // the route walked second
    Screen* earlier = later == a ? b : a;
    bool replaced = false;
    // Runs while the routes for code 9 are being walked. The new route has the same code and the
    // same address as the one just ended, so a walk that recognised routes by those two alone
    // would call the new screen for the current message.
    earlier->onFirst = [&](Message*) {
        later->~Screen();
        Screen* reborn = new (later) Screen("reborn");
        routes()->RegistCallback(9, reborn, &Screen::first_Fc);
        replaced = true;
    };
    queue(9);
    pool.update(0);
    // Without this check the test could pass on a walk in which the replacement never happened.
    ASSERT_TRUE(replaced);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], earlier->name + ":first:9");
    // The new screen's route stands and serves the next message.
    earlier->onFirst = nullptr;
    // The hook was cleared first, so this message replaces nothing and reaches both screens: "a"
    // and "reborn".
    seen.clear();
    queue(9);
    pool.update(0);
    EXPECT_EQ(seen.size(), 2u);
    earlier->~Screen();
    // The pointer now leads to the replacement, which was built at the same address, so this
    // destroys "reborn".
    later->~Screen();
}

// Update must hand out only what was queued when it began. The notice added by the handler stays
// pending, count 1, until the second call; the list is not cleared in between, so the last
// comparison shows both entries.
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

// A batch from the wire fills the pool up to its limits and no further; the client's own notice is
// taken whatever the pool holds, and a drain makes room again.
TEST_F(Dispatch, ReceivedBatchesStopAtThePoolsLimits) {
    // Each message counts 1016 bytes. With {4, 1 MiB} the count stops the batch at 4. With 3 *
    // 1016 + 500 = 3548 bytes three messages take 3048 and a fourth would need 4064, so 3 are
    // kept. With {10, 10160} both limits are met exactly and all 10 stay: the limits are
    // inclusive.
    struct Case {
        ReceiveMessagePool::Limits limits;
        size_t kept;
    };
    // Ten messages of 16 + 1000 bytes each.
    for (const Case& c : {Case{{4, 1u << 20}, 4}, Case{{100, 3 * 1016 + 500}, 3}, Case{{10, 10 * 1016}, 10}}) {
        pool.setLimits(c.limits);
        std::vector<std::unique_ptr<Message>> batch;
        for (int i = 0; i < 10; ++i) {
            auto m = messageWith(300 + i);
            // The pool's byte count follows this field and not length, which messageWith leaves at
            // 12 although each message is counted as 16 + 1000.
            m->dataLen = 1000;
            m->data.reset(new char[1000]());
            batch.push_back(std::move(m));
        }
        // The result is true only if the whole batch was taken. The batch is emptied either way,
        // so messages past the limit are gone and the caller cannot offer them again.
        EXPECT_EQ(pool.addMessages(batch), c.kept == 10);
        EXPECT_TRUE(batch.empty());
        EXPECT_EQ(pool.pendingCount(), c.kept);
        EXPECT_EQ(pool.pendingBytes(), c.kept * 1016);
        EXPECT_LE(pool.pendingBytes(), c.limits.maxBytes);
        // In the third case the pool is full by count and by bytes, and the notice still goes in,
        // so the drain returns one message more than was kept.
        pool.AddRecevieMessage(Message::makeOutLine());
        auto taken = pool.takeAll();
        ASSERT_EQ(taken.size(), c.kept + 1);
        // The first message being 300 and the last the notice shows that the start of the batch
        // survives and that arrival order holds.
        EXPECT_EQ(taken.front()->cmd, 300);
        EXPECT_EQ(taken.back()->cmd, LOCAL_OFFLINE_NOTIFY);
        EXPECT_EQ(pool.pendingBytes(), 0u);
    }
}

// The hall registers for 7 and 170 but must not appear in the list. The two posts for 7 come
// before the two for 170, following the queue, and 25 posts nothing.
TEST_F(Dispatch, BuiltInNoticesAreNeverRoutedAndPostTheirNotificationsInOrder) {
    Screen hall("hall");
    routes()->RegistCallback(7, &hall, &Screen::first_Fc);
    routes()->RegistCallback(170, &hall, &Screen::first_Fc);
    queue(7);
    queue(170);
    queue(25);
    pool.update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"post:updateOwnMoney", "post:updateOwnMoney_G",
                                              "post:updateActiveTimeOver_G", "post:updateActiveTimeOver_H"}));
    routes()->removeRegistLayer(&hall);
}

// Both ways into the pool refuse negative codes. In the batch, -5 is dropped without holding back
// the 3 behind it, and the vector still comes back empty.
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

// A route is identified by code and screen together, so ending 9 leaves the same screen's 27 in
// place; that one ends with the hall.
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

// Each of the 24 built-in notices as the screens rely on it: the schema message it carries, the
// parser that decodes it and the notifications posted after it, in order. None is ever routed.
struct BuiltinCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
    // digits or underscores.
    const char* name;
    int cmd;
    // A function and not the descriptor itself, so the descriptor is fetched when the row's test
    // runs and not while the table is being built.
    const google::protobuf::Descriptor* (*message)();
    const char* parser;
    // Names without the "post:" prefix, which the test adds. An empty list means that nothing may
    // be posted.
    std::vector<std::string> posts;
};

class BuiltinRows : public Dispatch, public testing::WithParamInterface<BuiltinCase> {};

// Ties three sources together for one code: the built-in table's row, the schema's own code for
// the message and what a drain really does. A notice whose number or name changes in just one of
// them fails here.
TEST_P(BuiltinRows, NameTheirMessageAndParserAndPostTheirNotificationsUnrouted) {
    const BuiltinCase& c = GetParam();
    const BuiltinNotice* row = findBuiltinNotice(c.cmd);
    // Fatal, because the lines below dereference the row.
    ASSERT_NE(row, nullptr);
    const google::protobuf::Descriptor* message = c.message();
    // A descriptor's name is the short one without the package, so the table must hold
    // "STCRankInfoNotify" and not its qualified form.
    EXPECT_EQ(row->message, message->name());
    EXPECT_EQ(wire::frameCodeOf(message), c.cmd);
    EXPECT_STREQ(row->parser, c.parser);
    // Must be set for code 25 and clear for the other 23.
    EXPECT_EQ(row->marksRoleInfoChanged, c.cmd == 25);

    Screen hall("hall");
    routes()->RegistCallback(c.cmd, &hall, &Screen::first_Fc);
    queue(c.cmd);
    pool.update(0);
    std::vector<std::string> expected;
    for (const std::string& name : c.posts) expected.push_back("post:" + name);
    // The whole list is compared, so a call to the hall's handler would fail the row even where no
    // notification is expected.
    EXPECT_EQ(seen, expected);
    routes()->removeRegistLayer(&hall);
}

// Gives each generated message class a plain function with the signature the table's message field
// wants.
template <class M>
const google::protobuf::Descriptor* typeOf() {
    return M::descriptor();
}

// Seven rows expect notifications, in the order written: a drain of 114 must give exactly
// "post:updateTask", for instance. Each row runs with its own fixture, so the order of the rows
// does not matter.
INSTANTIATE_TEST_SUITE_P(
    TheTwentyFour, BuiltinRows,
    testing::Values(
        BuiltinCase{"Money",
                    7,
                    typeOf<msg::player::STCPlayerGoldChangeNotify>,
                    "PzChangeMoney",
                    {"updateOwnMoney", "updateOwnMoney_G"}},
        BuiltinCase{"RoleSync", 25, typeOf<msg::player::STCSynRoleBaseInfoNotify>, "PzUpdateRoleMessage", {}},
        BuiltinCase{
            "Achievements", 40, typeOf<msg::player::STCPlayerAchievementChangeNotify>, "PzAchieveNumberChange", {}},
        BuiltinCase{"DailyMatch", 43, typeOf<msg::player::STCDayDayMatchInfoNotify>, "PzPersonMessage", {}},
        BuiltinCase{"TitleExp", 49, typeOf<msg::player::STCPlayerTitleExpChangeNotify>, "PzChangeTitle", {}},
        BuiltinCase{"Recharge", 50, typeOf<msg::player::STCPlayerRechargeChangeNotify>, "PzGameMoneyInfor", {}},
        BuiltinCase{"Ranks", 64, typeOf<msg::world::STCRankInfoNotify>, "PzRank", {}},
        BuiltinCase{"GameNotice", 80, typeOf<msg::world::STCGameNoticeNotify>, "PzNotice", {}},
        BuiltinCase{"SystemMessage", 96, typeOf<msg::world::STCSystemMessageNotify>, "PzRollNotice", {}},
        BuiltinCase{"TaskComplete", 113, typeOf<msg::world::STCCompleteTask>, "PzTaskComple", {}},
        BuiltinCase{"Task", 114, typeOf<msg::world::STCReceiveTaskNotify>, "PzTask", {"updateTask"}},
        BuiltinCase{"AchievementInfo", 130, typeOf<msg::world::STCAchievementInfoNotify>, "PzAchieve", {}},
        BuiltinCase{"AchievementUnlock", 132, typeOf<msg::world::STCAchievementUnlock>, "PzUpdataAchieve", {}},
        BuiltinCase{"HeadUnlock", 147, typeOf<msg::world::STCHeadUnlockNotify>, "PzConditions", {}},
        BuiltinCase{"HeadInfo", 148, typeOf<msg::world::STCHeadInfoNotify>, "PzHeadLock", {}},
        BuiltinCase{"Activity", 160, typeOf<msg::world::STCActivityInfoNotify>, "PzActivity", {"updateActivity"}},
        BuiltinCase{"ActivityBonus",
                    167,
                    typeOf<msg::world::STCActivityBonusInfoNotify>,
                    "PzActivityResult",
                    {"showActivityAward"}},
        BuiltinCase{"ActivityPower",
                    169,
                    typeOf<msg::world::STCActivityChangeSpTiketNotify>,
                    "PzActiveChangePower",
                    {"updateActivePower"}},
        BuiltinCase{"ActivityEnd",
                    170,
                    typeOf<msg::world::STCActivityEndNotify>,
                    "PzActivityTimeOver",
                    {"updateActiveTimeOver_G", "updateActiveTimeOver_H"}},
        BuiltinCase{"ActivityBegin", 171, typeOf<msg::world::STCActivityBeginNotify>, "PzActiveNotice", {}},
        BuiltinCase{"LotteryInfo", 194, typeOf<msg::world::STCLotteryInfoNotify>, "PzLotteryInfor", {}},
        BuiltinCase{"Shop", 226, typeOf<msg::world::STCShopInfoNotify>, "PzShopInfor", {"updateShop"}},
        BuiltinCase{"ShoppingCards", 227, typeOf<msg::world::STCShoppingCardNotify>, "PzShopGoodsCard", {}},
        BuiltinCase{"SignInfo", 268, typeOf<msg::world::STCSignInfoNotify>, "PzSignMessage", {}}),
    [](const testing::TestParamInfo<BuiltinCase>& info) { return info.param.name; });

}  // namespace
