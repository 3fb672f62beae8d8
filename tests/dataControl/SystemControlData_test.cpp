/*
 * Checks the record that holds the state of a card table, and the queue of roll notices kept in
 * it. The tests on clearMessage first move the fields away from their initial values, so that a
 * field that was reset can be told from one that was kept. The queue tests follow notices from
 * addRollNotice to showRollNotice: oldest first, at most 300 waiting, the oldest dropped beyond
 * that. The last two do so from two threads at once, so both calls and the count have to stand
 * concurrent use.
 */
#include "SystemControlData.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// A record of its own for each test, so nothing carries over from one test to the next.
struct FreshTable : SystemControlData {};

// A notice with a single run; the tests compare only its text, so the numbers play no part.
HCRollNoticeData notice(const std::string& text) { return HCRollNoticeData({RollNoticeData{text, 255, 255, 0}}); }

// A notice may have no runs, so the first one is read only if it exists.
std::string firstText(const std::vector<RollNoticeData>& runs) { return runs.empty() ? std::string() : runs[0].text; }

TEST(SystemControlDataTest, NewRecordStartsWithItsInitialValues) {
    FreshTable table;
    EXPECT_TRUE(table.roleCreationAllowed);
    EXPECT_EQ(table.baseScore, 1);
    EXPECT_EQ(table.multiple, 1);
    EXPECT_EQ(table.roomMultiple, 1);
    EXPECT_EQ(table.grabTimes, 1);
    // Unset positions and states are -1 because 0 is a value in use: the table in play below has
    // outCardPos and chatPos at 0.
    EXPECT_EQ(table.grapTiChuPos, -1);
    EXPECT_EQ(table.passPos, -1);
    EXPECT_EQ(table.landlordPos, -1);
    EXPECT_EQ(table.roomState, -1);
    EXPECT_EQ(table.upState, -1);
    EXPECT_EQ(table.downState, -1);
    EXPECT_EQ(table.currentCardType, 15);
    EXPECT_EQ(table.rollNoticeCount(), 0u);
}

// A table in the middle of a hand, every field away from its initial value.
struct TableInPlay : ::testing::Test {
    FreshTable table;

    void SetUp() override {
        table.roleCreationAllowed = false;
        table.reconnectGameFailed = true;
        table.serverTimeOffset = 12.5;
        table.activityCount = 2;
        table.baseScore = 50;
        // Differs from both 1 and the room multiple of 4, so a reset to either can be told apart.
        table.multiple = 16;
        table.roomMultiple = 4;
        table.grapTiChuPos = 1;
        table.grabTimes = 3;
        table.passPos = 2;
        table.reconnectPending = true;
        table.roomState = 3;
        table.upState = 2;
        table.downState = 1;
        table.grapNum = 2;
        table.boomsNum = {1, 2, 3};
        table.lastOutCards = {std::vector<int>{3}, std::vector<int>{104}, std::vector<int>{412}};
        table.outCardPos = 0;
        table.lastOutPos = 2;
        table.passCount = 1;
        table.landlordPos = 1;
        table.bombPlayed = true;
        table.chatPos = 0;
        table.chatIndex = 5;
        table.currentCardType = 9;
        table.restoredOutCardNum = 7;
        table.restoredRoomIndex = 4;
        table.bottomCards = {1, 2, 3};
        table.seatCards = {std::vector<int>{5}, std::vector<int>{6}, std::vector<int>{7}};
        table.playedCards = {8, 9};
        table.activityInfos[0].index = 4;
        table.hintLayerType = 4;
        table.activityGameOver = true;
        table.addRollNotice(notice("kept"));
    }
};

// The reset values differ by field: positions go to -1, counts to 0, grabTimes to 1, and multiple
// takes the value of roomMultiple, which therefore has to survive the call.
TEST_F(TableInPlay, ClearMessageResetsThePerHandFields) {
    table.clearMessage();
    EXPECT_EQ(table.multiple, 4) << "back to the room multiple";
    EXPECT_EQ(table.grapTiChuPos, -1);
    EXPECT_EQ(table.grabTimes, 1);
    EXPECT_EQ(table.boomsNum, (std::array<int, 3>{0, 0, 0}));
    for (const auto& cards : table.lastOutCards) EXPECT_TRUE(cards.empty());
    EXPECT_EQ(table.outCardPos, -1);
    EXPECT_EQ(table.lastOutPos, -1);
    EXPECT_EQ(table.passCount, 0);
    EXPECT_EQ(table.landlordPos, -1);
    EXPECT_FALSE(table.bombPlayed);
    EXPECT_EQ(table.chatPos, -1);
    EXPECT_EQ(table.chatIndex, -1);
    EXPECT_EQ(table.restoredOutCardNum, 0);
    EXPECT_TRUE(table.bottomCards.empty());
    for (const auto& cards : table.seatCards) EXPECT_TRUE(cards.empty());
    EXPECT_FALSE(table.activityGameOver);
}

// Some kept fields look like those that are cleared: passPos stays while the other positions go to
// -1, and playedCards stays while seatCards and bottomCards are emptied. Code that needs them
// reset for a new hand cannot count on clearMessage.
TEST_F(TableInPlay, ClearMessageKeepsStakesSessionAndRestoredState) {
    table.clearMessage();
    EXPECT_FALSE(table.roleCreationAllowed);
    EXPECT_TRUE(table.reconnectGameFailed);
    EXPECT_EQ(table.serverTimeOffset, 12.5);
    EXPECT_EQ(table.activityCount, 2);
    EXPECT_EQ(table.baseScore, 50);
    EXPECT_EQ(table.roomMultiple, 4);
    EXPECT_EQ(table.passPos, 2);
    EXPECT_TRUE(table.reconnectPending);
    EXPECT_EQ(table.roomState, 3);
    EXPECT_EQ(table.upState, 2);
    EXPECT_EQ(table.downState, 1);
    EXPECT_EQ(table.grapNum, 2);
    EXPECT_EQ(table.currentCardType, 9);
    EXPECT_EQ(table.restoredRoomIndex, 4);
    EXPECT_EQ(table.playedCards, (std::vector<int>{8, 9}));
    EXPECT_EQ(table.activityInfos[0].index, 4);
    EXPECT_EQ(table.hintLayerType, 4);
    EXPECT_EQ(table.rollNoticeCount(), 1u);
}

// Showing a notice also removes it, which is why the second call gives the next one.
TEST(RollNoticeQueueTest, TakesNoticesOldestFirst) {
    FreshTable table;
    table.addRollNotice(notice("one"));
    table.addRollNotice(notice("two"));
    EXPECT_EQ(firstText(table.showRollNotice()), "one");
    EXPECT_EQ(firstText(table.showRollNotice()), "two");
}

TEST(RollNoticeQueueTest, EmptyQueueGivesNoRunsAndStaysEmpty) {
    FreshTable table;
    EXPECT_TRUE(table.showRollNotice().empty());
    EXPECT_EQ(table.rollNoticeCount(), 0u);
}

// The result is the same empty list that an empty queue gives; only the count, going from 1 to 0,
// shows that a notice was taken.
TEST(RollNoticeQueueTest, EmptyNoticeIsQueuedLikeAnyOther) {
    FreshTable table;
    table.addRollNotice(HCRollNoticeData());
    EXPECT_EQ(table.rollNoticeCount(), 1u);
    EXPECT_TRUE(table.showRollNotice().empty());
    EXPECT_EQ(table.rollNoticeCount(), 0u);
}

// The new notice is accepted and the oldest gives way: after 301 additions "1" is gone, and "2" to
// "301" remain.
TEST(RollNoticeQueueTest, The301stNoticeDropsTheOldest) {
    FreshTable table;
    for (int i = 1; i <= 301; ++i) table.addRollNotice(notice(std::to_string(i)));
    EXPECT_EQ(table.rollNoticeCount(), 300u);
    EXPECT_EQ(firstText(table.showRollNotice()), "2");
}

// As the total just fits, the limit drops nothing, and a count below 300 would mean an addition
// lost between the threads.
TEST(RollNoticeQueueTest, TwoThreadsAddingAtOnceLoseNothing) {
    FreshTable table;
    constexpr int perThread = 150;  // together exactly the queue's capacity
    auto add = [&table](const char* who) {
        for (int i = 0; i < perThread; ++i) table.addRollNotice(notice(std::string(who) + std::to_string(i)));
    };
    std::thread a(add, "a");
    std::thread b(add, "b");
    a.join();
    b.join();

    ASSERT_EQ(table.rollNoticeCount(), 300u);
    int nextA = 0, nextB = 0;
    for (int i = 0; i < 300; ++i) {
        std::string text = firstText(table.showRollNotice());
        ASSERT_FALSE(text.empty());
        // The threads may interleave in any way, such as a0, b0, b1, a1, so each has its own
        // counter. The reference makes the increment below advance the one that was chosen.
        int& next = text[0] == 'a' ? nextA : nextB;
        EXPECT_EQ(text.substr(1), std::to_string(next)) << "each thread's notices keep their order";
        ++next;
    }
    EXPECT_EQ(nextA, perThread);
    EXPECT_EQ(nextB, perThread);
}

TEST(RollNoticeQueueTest, BannerTakingWhileParserAddsSeesEveryNoticeOnce) {
    FreshTable table;
    constexpr int total = 2000;
    // The producer waits while the queue is full. It is the only one adding, so the count can only
    // fall between its check and its addition, and no notice is dropped.
    std::thread producer([&table] {
        for (int i = 0; i < total; ++i) {
            while (table.rollNoticeCount() >= SystemControlData::rollNoticeCapacity) std::this_thread::yield();
            table.addRollNotice(notice(std::to_string(i)));
        }
    });
    int expected = 0;
    while (expected < total) {
        std::vector<RollNoticeData> runs = table.showRollNotice();
        // Each notice here has one run, so an empty result can only mean that the queue is empty
        // for the moment; the number expected stays the same for the next try.
        if (runs.empty()) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_EQ(runs[0].text, std::to_string(expected));
        ++expected;
    }
    producer.join();
    EXPECT_EQ(table.rollNoticeCount(), 0u);
}

}  // namespace
