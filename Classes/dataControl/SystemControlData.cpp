/*
 * Resets the state of one hand in place and runs a bounded first-in, first-out queue, where a
 * notice is moved in whole and only its runs are handed out.
 */
#include "SystemControlData.h"

#include <utility>

SystemControlData* SystemControlData::GetInstance() {
    static SystemControlData* instance = new SystemControlData();
    return instance;
}

void SystemControlData::clearMessage() {
    // Copied at this moment: a roomMultiple set afterwards does not reach multiple until the next
    // reset.
    multiple = roomMultiple;
    grapTiChuPos = -1;
    grabTimes = 1;
    boomsNum.fill(0);
    for (std::vector<int>& cards : lastOutCards) cards.clear();
    outCardPos = -1;
    lastOutPos = -1;
    passCount = 0;
    landlordPos = -1;
    bombPlayed = false;
    chatPos = -1;
    chatIndex = -1;
    restoredOutCardNum = 0;
    bottomCards.clear();
    for (std::vector<int>& cards : seatCards) cards.clear();
    activityGameOver = false;
}

void SystemControlData::addRollNotice(HCRollNoticeData notice) {
    std::lock_guard<std::mutex> lock(rollNoticeMutex);
    // With 300 queued, the pop leaves 299 and the push restores 300.
    if (rollNotices.size() >= rollNoticeCapacity) rollNotices.pop_front();
    rollNotices.push_back(std::move(notice));
}

std::vector<RollNoticeData> SystemControlData::showRollNotice() {
    std::lock_guard<std::mutex> lock(rollNoticeMutex);
    if (rollNotices.empty()) return {};
    // Moved out first, because pop_front destroys the notice that holds them.
    std::vector<RollNoticeData> runs = std::move(rollNotices.front().runs);
    rollNotices.pop_front();
    return runs;
}

size_t SystemControlData::rollNoticeCount() const {
    std::lock_guard<std::mutex> lock(rollNoticeMutex);
    return rollNotices.size();
}
