#pragma once
// AchieveCheck: notices when a statistic completes a locked achievement and asks the server to
// unlock it (request 131, once per achievement, in catalogue order). The achievement stays locked
// until the server's unlock answer arrives, so a check repeated before the answer asks again.
// unlockedIds holds the ids the server confirmed and the table has not announced yet, each once.
//
// The first seven checks read the player's record: the statistic as it will stand once the hand
// just finished is counted (games, wins, streaks and springs plus one; money and bombs as they
// are). The last three take the caller's value. Each answers whether it sent a request.
//
// Main thread only. One process-wide instance, never destroyed.

#include <functional>
#include <vector>

class AchievementFactory;

class AchieveCheck {
public:
    static AchieveCheck* GetInstance();

    // A checker over a catalogue; the process-wide one uses the shared catalogue and sends through
    // the shared client.
    explicit AchieveCheck(AchievementFactory* catalogue = nullptr);
    AchieveCheck(const AchieveCheck&) = delete;
    AchieveCheck& operator=(const AchieveCheck&) = delete;

    bool checkGameTimes();
    bool checkWinTimes();
    bool checkHuanLeJuan();
    bool checkLianShengTimes();
    bool checkLianLoseTimes();
    bool checkBombTimes();
    bool checkSpriceTimes();
    bool checkRanking(int rank);
    bool checkDayTask(int completed);
    bool checkTitle(int titleExp);

    // Where unlock requests go (the shared client's request 131 by default).
    using UnlockSender = std::function<void(int id)>;
    void setUnlockSender(UnlockSender sender);

    std::vector<int> unlockedIds;

private:
    bool check(int type, int value);

    AchievementFactory* catalogue_;
    UnlockSender send_;
};
