/*
 * Shows queued achievement ids as boxes, one after another. push, start and setParent lead to
 * showNext, which puts up a box whose action sequence calls showNext again. running_ marks that
 * such a chain is under way and keeps push from starting a second one.
 */
#include "AchievementReachLayer.h"

#include <algorithm>
#include <vector>

#include "AchieveCheck.h"
#include "Achievement.h"
#include "AchievementBox.h"
#include "AchievementFactory.h"
#include "TextMixtureColor.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kStandSeconds = 1.5f;

void addPicture(engine::Node* box, const std::string& file, float x, float y) {
    engine::Sprite* picture = engine::Sprite::create(file);
    picture->setPosition(x, y);
    box->addChild(picture);
}

}  // namespace

// create returns an autoreleased layer, so the retain is what keeps it. That reference is never
// given back, so the destructor does not run for this instance.
AchievementReachLayer* AchievementReachLayer::getInstance() {
    static AchievementReachLayer* overlay = [] {
        AchievementReachLayer* layer = create();
        layer->retain();
        return layer;
    }();
    return overlay;
}

AchievementReachLayer::~AchievementReachLayer() {
    std::vector<int>& unannounced = AchieveCheck::GetInstance()->unlockedIds;
    // Walks backwards and inserts at the front, which keeps the order: a queue of 4, 7 and a list
    // holding 9 end as 4, 7, 9. Ids already in the list are not added twice.
    for (auto id = queue_.rbegin(); id != queue_.rend(); ++id)
        if (std::find(unannounced.begin(), unannounced.end(), *id) == unannounced.end())
            unannounced.insert(unannounced.begin(), *id);
}

void AchievementReachLayer::push(int id) {
    queue_.push_back(id);
    start();
}

void AchievementReachLayer::start() {
    if (running_ || !getParent() || queue_.empty()) return;
    running_ = true;
    showNext();
}

// Leaves the queue and the box on screen alone. That box's callback then finds running_ false and
// shows nothing further.
void AchievementReachLayer::stop() { running_ = false; }

void AchievementReachLayer::clear() {
    // The box's own sequence goes with it, so the next box would never be asked for: stopped
    // here, the queue waits for start().
    removeAllChildrenWithCleanup(true);
    running_ = false;
}

void AchievementReachLayer::setParent(engine::Node* parent) {
    // The base class goes first, because start looks at getParent.
    engine::Layer::setParent(parent);
    if (parent)
        start();
    else
        stop();
}

engine::Node* AchievementReachLayer::createAchievementBox(Achievement* achievement) {
    engine::Sprite* box = engine::Sprite::create("AchievementLayer/Achievement_res/AchievementReach.png");
    addPicture(box, achievement->getIconFile(), 72, 72);
    addPicture(box, achievement->getTitleFile(), 357, 112);
    addPicture(box, achievement->getDescribeFile(), 357, 73);
    TextMixtureColor* points = achievementArt::pointsLabel(achievement->getAchievementPointCount());
    points->setPosition(357, 40);
    box->addChild(points);
    return box;
}

void AchievementReachLayer::showNext() {
    if (!running_) return;
    Achievement* achievement = nullptr;
    // Drops unknown ids until one is found: with 99 unknown, a queue of 99, 4 shows 4 at once.
    while (!queue_.empty() && !achievement) {
        achievement = AchievementFactory::getInstance()->findAchievementFromID(queue_.front());
        queue_.pop_front();
    }
    if (!achievement) {
        // The chain ends here, so a later push can start a new one.
        running_ = false;
        return;
    }
    ++shown_;
    engine::Node* box = createAchievementBox(achievement);
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    box->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    box->setScale(0);
    addChild(box);
    // A box lasts 0.5 + 1.5 = 2 seconds. The next box is added before this one removes itself.
    box->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kGrowSeconds, 1.0f), engine::DelayTime::create(kStandSeconds),
                                 engine::CallFunc::create([this] { showNext(); }), engine::RemoveSelf::create()));
}
