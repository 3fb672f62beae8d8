#pragma once
// The process-wide record of the current card table and of a few session facts: the room's
// stakes and the hand's multiple, the bidding, landlord and turn seats, the dealt, bottom and
// played cards, bombs and chat, what a reconnection restored, the clock offset to the server,
// the announced activities, and the queue of scrolling notices. The parsers write it, the tables,
// the hall and the session screens read it; apart from the operations below its fields are read
// and written directly. Seats are 0 to 2 and -1 means none; cards are card codes (colour index
// * 100 + count index).
//
// Threads: everything but the scrolling-notice queue is main-thread data without locks. The
// queue is private and reached only through addRollNotice, showRollNotice and rollNoticeCount,
// which hold its mutex for the whole operation, so they may be called from any thread.

#include <array>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "ParsedRecords.h"

class SystemControlData {
public:
    static constexpr int seatCount = 3;
    static constexpr int activityInfoCapacity = 3;
    // A burst of notices while the banner is slow, or while the application sits in the
    // background, must not grow memory without bound: the oldest give way.
    static constexpr size_t rollNoticeCapacity = 300;
    static constexpr int noCardType = 15;  // the protocol's error card type: nothing to beat

    // One activity announced by the activity-information notice, in the order of the hall's
    // activity buttons: the button carries index; beside it showTime is shown in that colour and
    // font size.
    struct ActivityInfo {
        int index = 0;
        int size = 0;
        std::string showTime;
        int red = 0;
        int green = 0;
        int blue = 0;
    };

    static SystemControlData* GetInstance();
    SystemControlData(const SystemControlData&) = delete;
    SystemControlData& operator=(const SystemControlData&) = delete;

    // Readies the next hand: the per-hand seats -1, counts and card lists empty, the multiple
    // back to the room multiple. Stakes, passPos, currentCardType, playedCards, reconnection and
    // session fields and the notice queue keep their values.
    void clearMessage();

    // Queues a scrolling notice; when the queue is full the oldest one is dropped first.
    void addRollNotice(HCRollNoticeData notice);
    // Takes the oldest queued notice and returns its runs; an empty list when none is queued.
    std::vector<RollNoticeData> showRollNotice();
    size_t rollNoticeCount() const;

    bool roleCreationAllowed = true;
    bool reconnectGameFailed = false;
    double serverTimeOffset = 0;  // seconds, server clock minus local clock
    int activityCount = 0;        // may exceed the three activityInfos kept
    int baseScore = 1;
    int multiple = 1;
    int roomMultiple = 1;
    int grapTiChuPos = -1;  // seat to bid
    int grabTimes = 1;
    int passPos = -1;  // seat that last declined to bid
    bool reconnectPending = false;
    int roomState = -1;
    int upState = -1;
    int downState = -1;
    int grapNum = 0;
    std::array<int, seatCount> boomsNum{};
    std::array<std::vector<int>, seatCount> lastOutCards;
    int outCardPos = -1;  // seat to play
    int lastOutPos = -1;  // seat of the last play
    int passCount = 0;    // passes in a row; two give a free lead
    int landlordPos = -1;
    bool bombPlayed = false;
    int chatPos = -1;
    int chatIndex = -1;
    int currentCardType = noCardType;
    int restoredOutCardNum = 0;
    int restoredRoomIndex = 0;
    std::vector<int> bottomCards;
    std::array<std::vector<int>, seatCount> seatCards;
    std::vector<int> playedCards;
    std::array<ActivityInfo, activityInfoCapacity> activityInfos;
    int hintLayerType = 0;  // the hint pop-up on the screen; 0 none
    bool activityGameOver = false;

protected:
    SystemControlData() = default;  // the process has one instance; tests derive to get a fresh one

private:
    std::deque<HCRollNoticeData> rollNotices;
    mutable std::mutex rollNoticeMutex;
};
