/*
 * Holds the achievements as owning raw pointers in one vector and answers questions about them by
 * walking it. createAchieves fills the vector through the virtual createAchievement, and the
 * counts are worked out afresh on each call, so a changed lock state shows at once.
 */
#include "AchievementFactory.h"

#include <algorithm>

#include "Achievement.h"
#include "parseJsonData.h"

AchievementFactory* AchievementFactory::getInstance() {
    static AchievementFactory factory;
    return &factory;
}

AchievementFactory::~AchievementFactory() { clear(); }

Achievement* AchievementFactory::createAchievement(int row) {
    Achievement* achievement = new Achievement_JSON(row);
    addAchievement(achievement);
    return achievement;
}

void AchievementFactory::destroyAchievement(Achievement* achievement) {
    auto at = std::find(achievements_.begin(), achievements_.end(), achievement);
    if (at == achievements_.end()) return;
    achievements_.erase(at);
    delete achievement;
}

int AchievementFactory::createAchieves() {
    // Deletes the earlier objects, so no pointer obtained from the catalogue may be used after a
    // rebuild.
    clear();
    const int count = parseJsonData::GetInstance()->achievementCount;
    for (int row = 1; row <= count; ++row) {
        Achievement* achievement = createAchievement(row);
        achievement->setLockStaus(false);
        // Ids follow the rows: a table of 3 rows gives ids 1, 2 and 3 at indices 0, 1 and 2.
        achievement->id = row;
    }
    return count > 0 ? count : 0;
}

void AchievementFactory::addAchievement(Achievement* achievement) {
    if (achievement) achievements_.push_back(achievement);
}

void AchievementFactory::removeAchievement(Achievement* achievement) {
    auto at = std::find(achievements_.begin(), achievements_.end(), achievement);
    if (at != achievements_.end()) achievements_.erase(at);
}

void AchievementFactory::clear() {
    for (Achievement* achievement : achievements_) delete achievement;
    achievements_.clear();
}

Achievement* AchievementFactory::findAchievementFromID(int id) const {
    for (Achievement* achievement : achievements_) {
        if (achievement->id == id) return achievement;
    }
    return nullptr;
}

// Reports matches without unlocking them. The type is compared before isComplete is called, so the
// untyped value reaches only achievements of the type it was given for.
void AchievementFactory::examineCompleteAchievement(std::vector<Achievement*>& out, int type, void* value) const {
    out.clear();
    for (Achievement* achievement : achievements_) {
        if (achievement->isDeblocking() || achievement->getType() != type) continue;
        if (achievement->isComplete(value)) out.push_back(achievement);
    }
}

int AchievementFactory::unlockedCount() const {
    return static_cast<int>(
        std::count_if(achievements_.begin(), achievements_.end(), [](Achievement* a) { return a->isDeblocking(); }));
}

int AchievementFactory::unlockedPoints() const {
    int points = 0;
    for (Achievement* achievement : achievements_) {
        if (achievement->isDeblocking()) points += achievement->getAchievementPointCount();
    }
    return points;
}
