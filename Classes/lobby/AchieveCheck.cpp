/*
 * Each public check pairs one achievement type with one number, taken from the player's record or
 * from the caller, and passes both to check. That asks the catalogue which achievements the number
 * reaches and hands each id to send_. Nothing here changes an achievement's lock state or
 * unlockedIds.
 */
#include "AchieveCheck.h"

#include <utility>

#include "Achievement.h"
#include "AchievementFactory.h"
#include "QPKClient.h"
#include "RoleControlData.h"

AchieveCheck* AchieveCheck::GetInstance() {
    static AchieveCheck* checker = new AchieveCheck();
    return checker;
}

// A null catalogue selects the shared one. The default sender looks the client up at each send, so
// constructing a checker does not touch the client.
AchieveCheck::AchieveCheck(AchievementFactory* catalogue)
    : catalogue_(catalogue ? catalogue : AchievementFactory::getInstance()),
      send_([](int id) { QPKClient::GetInstance()->Client_CallMethod_CompliteAchieve(id); }) {}

void AchieveCheck::setUnlockSender(UnlockSender sender) { send_ = std::move(sender); }

bool AchieveCheck::check(int type, int value) {
    std::vector<Achievement*> reached;
    catalogue_->examineCompleteAchievement(reached, type, &value);
    for (Achievement* achievement : reached) {
        // Calling an empty std::function throws, so a checker given an empty sender skips the
        // call.
        if (send_) send_(achievement->id);
    }
    return !reached.empty();
}

namespace {

// The statistic after the hand being settled. A record at the int limit stays there instead of
// wrapping to a negative value, which the unsigned test would read as very large.
int plusOne(int value) { return value == 2147483647 ? value : value + 1; }

const RoleControlData* role() { return RoleControlData::GetInstance(); }

}  // namespace

// With playTime at 99 the number tested is 100, so the hand being settled already meets a
// threshold of 100.
bool AchieveCheck::checkGameTimes() { return check(Achievement::GAME_TIMES, plusOne(role()->playTime)); }

bool AchieveCheck::checkWinTimes() { return check(Achievement::WIN_TIMES, plusOne(role()->victoryTime)); }

// Despite its name, setPayer_Money() is used here as a reader: the value it returns is the number
// tested.
bool AchieveCheck::checkHuanLeJuan() { return check(Achievement::MONEY, role()->setPayer_Money()); }

bool AchieveCheck::checkLianShengTimes() { return check(Achievement::WIN_STREAK, plusOne(role()->maximumWinning)); }

bool AchieveCheck::checkLianLoseTimes() { return check(Achievement::LOSS_STREAK, plusOne(role()->nowmumFailed)); }

bool AchieveCheck::checkBombTimes() { return check(Achievement::BOMB_TIMES, role()->boomNum); }

bool AchieveCheck::checkSpriceTimes() { return check(Achievement::SPRING_TIMES, plusOne(role()->springTime)); }

bool AchieveCheck::checkRanking(int rank) { return check(Achievement::RANKING, rank); }

bool AchieveCheck::checkDayTask(int completed) { return check(Achievement::DAY_TASK, completed); }

bool AchieveCheck::checkTitle(int titleExp) { return check(Achievement::TITLE, titleExp); }
