#pragma once
// The process-wide record of the logged-in player and of everything the server has told about
// him: seat at the current table, role statistics and money, profile and delivery data,
// exchanged goods, rankings, portrait unlocks, the daily task, sign-in, achievements, activities,
// voucher-store goods, lottery state, room counts, the login queue and the login password.
// The message parsers write it and the screens read it; apart from the operations below its
// fields are read and written directly. reset() starts it afresh for a new login.
//
// Main thread only, no locking (parsers run in the per-frame dispatch, screens in handlers).
// Fixed arrays are sized by the constants below; whoever writes an index that came from outside
// checks it against them first.

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "ParsedRecords.h"

// The record's data: plain values with their initial values, so that the record can be reset as
// a whole (a new login starts from these).
struct RoleControlFields {
    static constexpr int seatCount = 3;
    static constexpr int exchangedShopCapacity = 8;
    static constexpr int rankListCount = 9;  // period (0 week, 1 month, 2 all time) * 3 + kind
    static constexpr int headCapacity = 50;
    static constexpr int activitySlotCount = 24;
    static constexpr int hallRoomCount = 3;

    bool hintOrderPending = false;  // the hall must open its queued pop-ups
    int ownSeat = 0;
    int upSeat = 0;                                 // (own + 2) mod 3: plays just before the player
    int downSeat = 0;                               // (own + 1) mod 3: plays just after
    int roomIndex = 0;                              // hall room 0 to 2; -1 for the single-player table
    std::array<bool, seatCount> playerInfoShown{};  // by view: up, own, down
    int title = 0;                                  // title experience
    std::string name;
    int headIcon = 1;
    int winRate = 0;  // percent
    int playTime = 0;
    int victoryTime = 0;
    int failureTime = 0;
    int maximumWinning = 0;
    int springTime = 0;
    int gold = 0;
    int nowimumWinning = 0;
    int boomNum = 0;
    int nowmumFailed = 0;
    std::string account;  // the device identifier sent with the account login
    int gmLv = 0;
    bool deliveryInfoSet = false;
    int daydayMatchTime = 0;
    int daydayMatchWinTime = 0;
    int historyTopRanking = 0;
    int firstRankingNum = 0;
    int secondRankingNum = 0;
    int thirdRankingNum = 0;
    std::string phoneNumber;
    std::string receivingAddress;
    int exchangeMode = 0;  // 1 opens the profile as the exchange form, 0 as the plain profile
    std::string exchangeGoodsCode;
    int shoppingCardNum = 0;
    std::string shopDescribe;
    std::array<BuyMessage, exchangedShopCapacity> exchangedShops;
    int exchangedShopCount = 0;  // entries received; may exceed the eight kept
    std::array<std::string, seatCount> seatName;
    std::array<int, seatCount> seatHeadIcon{};  // 100 or more: a computer player
    std::array<int, seatCount> seatGold{};
    std::array<bool, seatCount> seatOperaRedouble{};
    std::array<bool, seatCount> seatRedouble{};
    std::string maleName;
    std::string femaleName;
    std::vector<NoticeData> notices;
    int noticeVersion = 0;
    std::array<int, rankListCount> selfRank{};
    std::array<std::vector<LineData>, rankListCount> rankLists;
    std::array<int, headCapacity> headUnlocked{};
    std::deque<int> newHeadLocks;
    std::string taskCode;
    int taskCurrent = 0;
    int taskTarget = 0;
    int taskBonusGold = 0;
    int taskCompleteNum = 0;
    int signDays = 0;
    bool isSign = false;
    int achievementRank = 0;
    std::vector<int> unlockedAchievements;
    std::vector<int> newAchievements;
    bool achievementChanged = false;
    std::string queueId;
    int tiketNum = 0;
    int activitySpTiketPrice = 0;
    std::array<ActivityBeginNotice, activitySlotCount> activityNotices;  // slot = priority - 200
    std::vector<ActiveRankData> activityRankRows;
    int activitySelfScore = 0;
    int activitySelfRank = 0;
    std::vector<NoticeData> activityBonusRankDes;
    std::vector<NoticeData> activityBonusDes;
    std::vector<NoticeData> activityRuleDes;
    int activityScoreInfoNum = 0;
    std::vector<ActivityUpdateNotice> activityScoreInfos;
    double activityEndTime = 0;  // seconds left
    std::array<int, activitySlotCount> activitySp{};
    int activitySpGoldPrice = 0;
    int activityIndex = 0;  // game mode: 0 hall room, -100 single player, else the activity room
    int activityCurrentRank = 0;
    int activityOldRank = -1;  // -1: no earlier rank
    int lastActivityRoom = 0;
    bool activityResultPending = false;
    // The pending activity results, six lists kept index-aligned: entry i of each is result i.
    std::vector<std::string> activityBonusIds;
    std::vector<ActivityResultData> activityBonusTitles;
    std::vector<ActivityResultData> activityBonusRankTexts;
    std::vector<ActivityResultData> activityBonusTexts;
    std::vector<int> activityBonusRanks;
    std::vector<std::string> activityBonusDates;
    std::vector<ShopGoodsInfor> shopGoods;
    int lotteryFreeNum = 0;
    double lotteryFreeCdTime = 0;  // seconds to the next free draw
    int lotteryGoldCost = 0;
    std::array<int, hallRoomCount> roomPlayerNum{};
    std::array<int, activitySlotCount> eventRoomPlayerNum{};  // by server room index
    int queuePos = 0;
    int queueTotal = 1;
    int queueWaitTime = 0;
    bool roleInfoChanged = false;
    int rechargeMaxValue = 0;
    int rechargeValue = 0;
    int canUseAchievement = 0;
    std::string password;  // never logged
};

class RoleControlData : public RoleControlFields {
public:
    static RoleControlData* GetInstance();
    RoleControlData(const RoleControlData&) = delete;
    RoleControlData& operator=(const RoleControlData&) = delete;

    void updateMoney(int money);
    int setPayer_Money() const;  // returns the money, whatever the name says
    // Adds a signed amount in 64 bits and stores the sum clamped to 0 .. INT_MAX, so neither a
    // large loss nor a large win can wrap; returns the new money.
    int charge_Money(int delta);
    void clearPlayerMoney();   // seat names empty, seat money 0
    void clearLayerMessage();  // the three playerInfoShown flags false
    std::string getPass() const;
    void setPass(const std::string& text);
    void addHeadLock(int head);  // queues a new unlock for the hall to announce, once per portrait
    int showHeadLock();          // takes the oldest queued unlock; 0 when none is queued
    void setHeadLock(int head);  // marks a portrait unlocked; a number outside 0 to 49 changes nothing
    // Activity power of an activity index; 0 for an index outside 0 to 23.
    int activitySpAt(int index) const;
    // Every field back to its initial value: called when a new account login starts, so that no
    // one inherits the previous player's data.
    void reset();

protected:
    RoleControlData() = default;  // the process has one instance; tests derive to get a fresh one
};
