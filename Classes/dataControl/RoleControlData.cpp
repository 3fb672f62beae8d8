/*
 * Keeps one player record for the whole process and applies the changes that need a rule, such as
 * clamped money and bounded indexes. A reset assigns a freshly built RoleControlFields over the
 * base part, so a field added to that struct is covered without further code. Unlock flags and the
 * queue of unlocks to announce are separate; changing one leaves the other alone.
 */
#include "RoleControlData.h"

#include <climits>
#include <cstdint>

#include "AppendOnce.h"

RoleControlData* RoleControlData::GetInstance() {
    static RoleControlData* instance = new RoleControlData();
    return instance;
}

void RoleControlData::reset() { static_cast<RoleControlFields&>(*this) = RoleControlFields(); }

void RoleControlData::startNewPlayer() {
    // Taken out before reset() clears every field, and put back after it.
    std::vector<NoticeData> startupNotices = std::move(notices);
    const int startupNoticeVersion = noticeVersion;
    const bool popupsPending = hintOrderPending;
    reset();
    notices = std::move(startupNotices);
    noticeVersion = startupNoticeVersion;
    hintOrderPending = popupsPending;
}

void RoleControlData::updateMoney(int money) { gold = money; }

int RoleControlData::setPayer_Money() const { return gold; }

int RoleControlData::charge_Money(int delta) {
    const int64_t sum = static_cast<int64_t>(gold) + delta;
    // With 100 gold, a delta of -250 sums to -150 and stores 0.
    gold = sum <= 0 ? 0 : (sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
    return gold;
}

void RoleControlData::clearPlayerMoney() {
    seatName.fill(std::string());
    seatGold.fill(0);
}

void RoleControlData::clearLayerMessage() { playerInfoShown.fill(false); }

std::string RoleControlData::getPass() const { return password; }

void RoleControlData::setPass(const std::string& text) { password = text; }

void RoleControlData::addHeadLock(int head) { appendOnce(newHeadLocks, head); }

int RoleControlData::showHeadLock() {
    if (newHeadLocks.empty()) return 0;
    const int head = newHeadLocks.front();
    newHeadLocks.pop_front();
    return head;
}

void RoleControlData::setHeadLock(int head) {
    if (head < 0 || head >= headCapacity) return;
    headUnlocked[static_cast<size_t>(head)] = 1;
}

int RoleControlData::activitySpAt(int index) const {
    if (index < 0 || index >= activitySlotCount) return 0;
    return activitySp[static_cast<size_t>(index)];
}
