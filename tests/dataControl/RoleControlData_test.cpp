/*
 * Checks the player's record: its starting values, the money arithmetic, portrait unlocks,
 * activity power, the fields per seat and the password. Most tests work on a FreshRole of their
 * own, so they see initial values and leave nothing behind. GetInstance hands out one shared
 * record, and the single test that writes to it looks only at the money it has just set.
 */
#include "RoleControlData.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A record as the process has it before its first use.
struct FreshRole : RoleControlData {};

TEST(RoleControlDataTest, NewRecordStartsWithItsInitialValues) {
    FreshRole role;
    EXPECT_EQ(role.headIcon, 1);
    EXPECT_EQ(role.queueTotal, 1);
    EXPECT_EQ(role.activityOldRank, -1);
    EXPECT_EQ(role.gold, 0);
    EXPECT_EQ(role.roomIndex, 0);
    EXPECT_TRUE(role.name.empty());
    EXPECT_TRUE(role.newHeadLocks.empty());
    for (int unlocked : role.headUnlocked) EXPECT_EQ(unlocked, 0);
    for (bool shown : role.playerInfoShown) EXPECT_FALSE(shown);
    EXPECT_FALSE(role.exchangedShops[7].isExchanged);
}

// The amount set through one pointer is read through a second call. It stays in the shared record
// after the test, so other tests should not count on that record being new.
TEST(RoleControlDataTest, GetInstanceIsOneRecord) {
    RoleControlData* role = RoleControlData::GetInstance();
    EXPECT_EQ(role, RoleControlData::GetInstance());
    role->updateMoney(1234);
    // setPayer_Money takes no argument and returns the stored money.
    EXPECT_EQ(RoleControlData::GetInstance()->setPayer_Money(), 1234);
}

struct ChargeCase {
    const char* name;
    int money;
    int delta;
    int expected;
};

class ChargeMoneyTest : public ::testing::TestWithParam<ChargeCase> {};

// The sum is held between 0 and INT_MAX: 100 - 101 gives 0, and INT_MAX + INT_MAX stays INT_MAX
// where plain int addition would overflow. The value returned must also be the one stored.
TEST_P(ChargeMoneyTest, AddsClampedToZeroAndTheIntRange) {
    FreshRole role;
    role.updateMoney(GetParam().money);
    EXPECT_EQ(role.charge_Money(GetParam().delta), GetParam().expected);
    EXPECT_EQ(role.setPayer_Money(), GetParam().expected);
}

// A negative stored amount is added as it is, -50 + 70 = 20, not raised to 0 first. The names
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ChargeMoneyTest,
                         ::testing::Values(ChargeCase{"gain", 100, 50, 150}, ChargeCase{"loss", 100, -40, 60},
                                           ChargeCase{"lossToExactlyZero", 100, -100, 0},
                                           ChargeCase{"lossLargerThanMoney", 100, -101, 0},
                                           ChargeCase{"zeroOnZero", 0, 0, 0},
                                           ChargeCase{"gainReachingIntMax", INT_MAX - 1, 1, INT_MAX},
                                           ChargeCase{"gainPastIntMaxIsCapped", INT_MAX, INT_MAX, INT_MAX},
                                           ChargeCase{"largestLossFromLargestMoney", INT_MAX, INT_MIN, 0},
                                           ChargeCase{"negativeStoredMoneyRecovers", -50, 70, 20},
                                           ChargeCase{"intMinLossOnZero", 0, INT_MIN, 0}),
                         [](const ::testing::TestParamInfo<ChargeCase>& info) { return std::string(info.param.name); });

// The unlocks form a queue: each showHeadLock takes the oldest off, and 0 says that none is left.
TEST(RoleControlDataTest, HeadUnlocksAreAnnouncedOnceInUnlockOrder) {
    FreshRole role;
    role.addHeadLock(7);
    role.addHeadLock(3);
    role.addHeadLock(12);
    EXPECT_EQ(role.showHeadLock(), 7);
    EXPECT_EQ(role.showHeadLock(), 3);
    EXPECT_EQ(role.showHeadLock(), 12);
    EXPECT_EQ(role.showHeadLock(), 0);
    EXPECT_TRUE(role.newHeadLocks.empty());
}

struct HeadLockCase {
    const char* name;
    int head;
    int markedIndex;  // -1: nothing may change
};

class SetHeadLockTest : public ::testing::TestWithParam<HeadLockCase> {};

TEST_P(SetHeadLockTest, MarksOnlyPortraitsThatExist) {
    FreshRole role;
    role.setHeadLock(GetParam().head);
    for (int i = 0; i < RoleControlData::headCapacity; ++i) {
        // Looks at all entries, so a write to a wrong place shows too. A markedIndex of -1 matches
        // no i, so every entry must still be 0.
        EXPECT_EQ(role.headUnlocked[static_cast<size_t>(i)], i == GetParam().markedIndex ? 1 : 0) << "entry " << i;
    }
}

// Valid portraits are 0 to 49; the cases stand on both sides of each bound and at the int
// extremes.
INSTANTIATE_TEST_SUITE_P(Cases, SetHeadLockTest,
                         ::testing::Values(HeadLockCase{"first", 0, 0}, HeadLockCase{"last", 49, 49},
                                           HeadLockCase{"pastTheLast", 50, -1}, HeadLockCase{"negative", -1, -1},
                                           HeadLockCase{"intMin", INT_MIN, -1}, HeadLockCase{"intMax", INT_MAX, -1}),
                         [](const ::testing::TestParamInfo<HeadLockCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RoleControlDataTest, ActivityPowerOutsideTheSlotsReadsZero) {
    FreshRole role;
    // Filled with a value other than 0, so a 0 read back can only come from the range check and
    // not from an empty slot.
    role.activitySp.fill(4);
    EXPECT_EQ(role.activitySpAt(0), 4);
    EXPECT_EQ(role.activitySpAt(23), 4);
    EXPECT_EQ(role.activitySpAt(24), 0);
    EXPECT_EQ(role.activitySpAt(-1), 0);
    EXPECT_EQ(role.activitySpAt(-100), 0);  // the single-player table's game mode
}

// clearPlayerMoney empties names and gold but leaves portraits and the shown flags;
// clearLayerMessage resets the flags. Code that clears a table and needs both has to call both.
TEST(RoleControlDataTest, ClearingSeatsTouchesOnlyTheirFields) {
    FreshRole role;
    role.seatName = {"a", "b", "c"};
    role.seatGold = {1, 2, 3};
    role.seatHeadIcon = {4, 5, 106};
    role.playerInfoShown = {true, true, true};

    role.clearPlayerMoney();
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(role.seatName[static_cast<size_t>(s)].empty());
        EXPECT_EQ(role.seatGold[static_cast<size_t>(s)], 0);
        EXPECT_TRUE(role.playerInfoShown[static_cast<size_t>(s)]);
    }
    // A value unlike the default, so a portrait that had been reset would be noticed.
    EXPECT_EQ(role.seatHeadIcon[2], 106);

    role.clearLayerMessage();
    for (bool shown : role.playerInfoShown) EXPECT_FALSE(shown);
}

// The text must come back unchanged, through the getter and from the field alike.
TEST(RoleControlDataTest, PasswordIsKeptForLoggingInAgain) {
    FreshRole role;
    role.setPass("ABCD");
    EXPECT_EQ(role.getPass(), "ABCD");
    EXPECT_EQ(role.password, "ABCD");
}

}  // namespace
