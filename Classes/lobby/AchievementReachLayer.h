#pragma once
// AchievementReachLayer: the table's announcement of reached achievements. Ids pushed into it are
// shown one box at a time, in order: the box grows from nothing in 0.5 s, stands for 1.5 s and
// gives way to the next. It runs only while it has a parent: ids pushed before it is added wait,
// and taking it off its parent stops the boxes (the one on screen finishes). An id the catalogue
// does not hold is skipped.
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

    void push(int id);
    void start();
    void stop();
    bool isRunning() const { return running_; }
    size_t queuedCount() const { return queue_.size(); }

    void setParent(engine::Node* parent) override;

    // The box announcing one achievement; autoreleased.
    static engine::Node* createAchievementBox(Achievement* achievement);

private:
    void showNext();

    std::deque<int> queue_;
    bool running_ = false;
};
