#pragma once
// AchievementFactory: the achievement catalogue, one achievement per row of
// "json_data/achievement_config.json" in row order, built once at start-up by createAchieves.
// The catalogue owns its achievements: destroyAchievement and the destructor delete them.
// Searches are linear (one entry per table row).
//
// Main thread only, except createAchieves, which the loading worker runs before any screen reads
// the catalogue. One process-wide instance (getInstance), destroyed at exit.

#include <vector>

class Achievement;

class AchievementFactory {
public:
    static AchievementFactory* getInstance();

    AchievementFactory() = default;
    AchievementFactory(const AchievementFactory&) = delete;
    AchievementFactory& operator=(const AchievementFactory&) = delete;

    // Makes the achievement of a table row (from 1) and appends it.
    virtual Achievement* createAchievement(int row);
    // Takes the achievement out of the catalogue and deletes it.
    virtual void destroyAchievement(Achievement* achievement);
    virtual ~AchievementFactory();

    // Builds the catalogue anew from parseJsonData::achievementCount rows, each locked with the
    // id of its row; returns the number of rows (0 for a missing or broken table).
    int createAchieves();

    void addAchievement(Achievement* achievement);     // takes ownership
    void removeAchievement(Achievement* achievement);  // the first equal entry; ownership back to the caller
    void clear();                                      // deletes every achievement

    Achievement* findAchievementFromID(int id) const;  // null when none has that id
    // The locked achievements of the type that value completes, in catalogue order.
    void examineCompleteAchievement(std::vector<Achievement*>& out, int type, void* value) const;

    const std::vector<Achievement*>& achievements() const { return achievements_; }
    int unlockedCount() const;
    int unlockedPoints() const;  // the point counts of the unlocked achievements added up

private:
    std::vector<Achievement*> achievements_;
};
