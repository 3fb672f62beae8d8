#pragma once
// An achievement of the catalogue: a statistic reaching a threshold (games played, wins, money,
// streaks, bombs, springs, a ranking place, daily tasks, title experience). Its id is its row in
// "json_data/achievement_config.json" counted from 1. It starts locked and is unlocked when the
// server confirms the unlock the client asked for, or when the server's achievement list names it.
//
// Achievements are made and owned by the catalogue (AchievementFactory). Main thread only.
//
//   int games = RoleControlData::GetInstance()->playTime + 1;
//   if (!a->isDeblocking() && a->getType() == Achievement::GAME_TIMES && a->isComplete(&games)) ...

#include <string>

namespace engine {
class Node;
}  // namespace engine

class Achievement {
public:
    // The statistic an achievement tests (the table's "type" column).
    enum TYPE {
        GAME_TIMES = 1,
        WIN_TIMES = 2,
        MONEY = 3,
        WIN_STREAK = 4,
        LOSS_STREAK = 5,
        BOMB_TIMES = 6,
        SPRING_TIMES = 7,
        RANKING = 8,
        DAY_TASK = 9,
        TITLE = 10,
    };

    Achievement() = default;
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;
    virtual ~Achievement() = default;

    // Picture paths.
    virtual std::string getTitleFile() = 0;
    virtual std::string getTitleGreyFile() = 0;
    virtual std::string getTitle2File() = 0;
    virtual std::string getDescribeFile() = 0;
    virtual std::string getIconFile() = 0;
    virtual std::string getGrayIconFile() = 0;
    virtual std::string getAwardFile() = 0;
    // value points to the int the type's statistic has now (null: not complete).
    virtual bool isComplete(void* value) = 0;
    virtual int getAchievementPointCount() = 0;
    virtual void completeAchievement(void* value) = 0;
    virtual int getType() = 0;
    // A box with the icon, title, description and award pictures from the layout
    // "AchievementReach/AchievementReach.json" that fades out after a second and removes itself;
    // autoreleased, null when the layout is missing.
    virtual engine::Node* getAchievementReachPanel();
    virtual bool isDeblocking();
    virtual void setLockStaus(bool unlocked);

    int id = 0;

protected:
    bool unlocked_ = false;
};

// One row of the achievement table.
class Achievement_JSON : public Achievement {
public:
    // Reads row (from 1) of "json_data/achievement_config.json"; a missing row leaves empty
    // pictures and zeros.
    explicit Achievement_JSON(int row);

    std::string getTitleFile() override { return title_; }
    std::string getTitleGreyFile() override { return titleGrey_; }
    std::string getTitle2File() override { return title2_; }
    std::string getDescribeFile() override { return describe_; }
    std::string getIconFile() override { return icon_; }
    std::string getGrayIconFile() override { return greyIcon_; }
    std::string getAwardFile() override { return award_; }
    // A ranking place must be the parameter itself; every other statistic, read as unsigned,
    // at least the parameter (so a negative value counts as very large, as it always has).
    bool isComplete(void* value) override;
    int getAchievementPointCount() override { return points_; }
    void completeAchievement(void*) override {}
    int getType() override { return type_; }

private:
    std::string title_;
    std::string titleGrey_;
    std::string title2_;
    std::string describe_;
    std::string icon_;
    std::string greyIcon_;
    std::string award_;  // no column fills it
    int points_ = 0;
    int type_ = 0;
    int param_ = 0;
};
