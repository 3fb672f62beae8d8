#pragma once
// AchievementReachLayer: the table's announcement of reached achievements. Ids pushed into it are
// shown one box at a time, in order: the box grows from nothing in 0.5 s, stands for 1.5 s and
// gives way to the next. It runs only while it has a parent: ids pushed before it is added wait,
// and taking it off its parent stops the boxes (the one on screen finishes). An id the catalogue
// does not hold is skipped. Every id is announced once: clear() takes the boxes off (the result
// closes) and keeps the ids not shown yet for the next start(), and ids still waiting when the
// overlay goes (the table leaves) return to AchieveCheck::unlockedIds for the next table.
//
// Owned by its parent through the reference count (the result layer makes one). Main thread only.
//
//   auto* reach = AchievementReachLayer::create();
//   resultLayer->addChild(reach);
//   for (int id : AchieveCheck::GetInstance()->unlockedIds) reach->push(id);

#include <deque>

#include "scene/Layer.h"

class Achievement;

class AchievementReachLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AchievementReachLayer)
    // A process-wide overlay, kept for the life of the process (no screen uses it).
    static AchievementReachLayer* getInstance();

    ~AchievementReachLayer() override;

    void push(int id);
    void start();
    void stop();
    // Takes the boxes off and stops; the ids not shown yet wait for the next start().
    void clear();
    bool isRunning() const { return running_; }
    size_t queuedCount() const { return queue_.size(); }
    // Boxes announced so far (each id shown at most once).
    int shownCount() const { return shown_; }

    void setParent(engine::Node* parent) override;

    // The box announcing one achievement; autoreleased.
    static engine::Node* createAchievementBox(Achievement* achievement);

private:
    void showNext();

    std::deque<int> queue_;
    bool running_ = false;
    int shown_ = 0;
};
