/*
 * Plays table effects one at a time, whichever parent node they belong to. A push picks a
 * placement row and an armature name, queueEffect builds the armature with its timed action, and
 * addSpecialEffects queues both with the parent. Playback chains itself: the callback after one
 * effect's action starts the next, until the queue is empty and playing drops to false. pending
 * counts a parent's waiting and showing effects, and serial tells a callback whether its effect is
 * still the current one.
 */
#include "SpecialEffectsManage.h"

#include <string>

#include "TableTuning.h"
#include "actions/CompositeActions.h"
#include "actions/EaseActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "armature/ArmatureDataManager.h"
#include "parseJsonData.h"
#include "scene/Director.h"

using engine::Vec2;

namespace {

// Rows of the placement table.
constexpr int kBombRow = 1;
constexpr int kAircraftRow = 2;
constexpr int kRocketRow = 3;
constexpr int kFirstBannerRow = 4;  // LANDLORD_LOSE; the banners follow in enum order
constexpr int kStraightRow = 9;     // + seat view
constexpr int kPairRunRow = 12;     // + seat view

const char* const kBannerArmatures[] = {"dzsb", "dzsl", "nmsb", "nmsl", "chuntianAnimation"};

}  // namespace

SpecialEffectsManage* SpecialEffectsManage::getInstance() {
    static SpecialEffectsManage instance;
    return &instance;
}

void SpecialEffectsManage::pushSpecialEffects(engine::Node* parent, msg::data::CardType type, int view) {
    switch (type) {
        case msg::data::BOMB_CARD: queueEffect(parent, kBombRow, "zadan", false, true); break;
        case msg::data::AIRCRAFT_CARD:
        case msg::data::AIRCRAFT_SINGLE_CARD:
        case msg::data::AIRCRAFT_DOUBLE_CARD: queueEffect(parent, kAircraftRow, "feiji", true, false); break;
        case msg::data::ROCKET_CARD: queueEffect(parent, kRocketRow, "huojian", true, true); break;
        case msg::data::CONNECT_CARD:
        case msg::data::COMPANY_CARD: {
            const bool straight = type == msg::data::CONNECT_CARD;
            const char* name = straight ? "shuizi" : "lianduiAnimation";
            if (view < 0 || view > 2) {
                // No placement for such a seat: the armature is made and dropped.
                const std::string file = "vexo_action/" + std::string(name) + "/" + name + ".ExportJson";
                engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
                engine::Armature::create(name);
                engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(file);
                return;
            }
            // Each kind has three rows, one per seat view: a pair run for view 2 uses row 12 + 2 =
            // 14.
            queueEffect(parent, (straight ? kStraightRow : kPairRunRow) + view, name, false, false);
            break;
        }
        default: break;
    }
}

void SpecialEffectsManage::pushArmatureAction(engine::Node* parent, int action) {
    if (action < LANDLORD_LOSE || action > SPRING) return;
    queueEffect(parent, kFirstBannerRow + action - LANDLORD_LOSE, kBannerArmatures[action - LANDLORD_LOSE], false,
                false);
}

void SpecialEffectsManage::queueEffect(engine::Node* parent, int row, const char* armatureName, bool moving,
                                       bool shakes) {
    engine::ArmatureDataManager* data = engine::ArmatureDataManager::getInstance();
    const std::string file = "vexo_action/" + std::string(armatureName) + "/" + armatureName + ".ExportJson";
    data->addArmatureFileInfo(file);
    engine::Armature* armature = engine::Armature::create(armatureName);

    const parseJsonData* rows = parseJsonData::GetInstance();
    // Rows count from 1 and the arrays from 0, so the bomb's row 1 reads index 0. Positions are
    // fractions of the visible size: 0.5 on a width of 800 gives 400.
    const size_t i = static_cast<size_t>(row - 1);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const Vec2 start(rows->effectPosStartX[i] * visible.width, rows->effectPosStartY[i] * visible.height);
    const Vec2 end(rows->effectPosEndX[i] * visible.width, rows->effectPosEndY[i] * visible.height);
    const float seconds = rows->effectDelayTime[i];
    // Stays null when the armature could not be made, and addSpecialEffects then queues nothing.
    // Otherwise its length is how long the effect stays on screen.
    engine::FiniteTimeAction* action = nullptr;
    if (armature) {
        armature->setScale(rows->effectScale[i]);
        if (moving) {
            action = engine::Sequence::create(engine::Place::create(start), engine::MoveTo::create(seconds, end));
        } else {
            armature->setPosition(start);
            action = engine::DelayTime::create(seconds);
        }
    }
    // The shake starts at queueing, not when the effect gets its turn.
    if (shakes && parent) shake(parent, Shake::getInstance()->range, kShakeMinimum);
    data->removeArmatureFileInfo(file);
    addSpecialEffects(parent, armature, action);
}

// Bounces the node up and back, then calls itself with half the amplitude until that no longer
// exceeds minimum: amplitude 20 with minimum 3 bounces by 20, 10 and 5, and stops at 2.5. Each
// bounce takes twice Shake's time.
void SpecialEffectsManage::shake(engine::Node* node, float amplitude, float minimum) {
    if (!node) return;
    // A bounce cut short leaves the node off its place, so it is put back at the origin first. The
    // node must therefore be one that rests at (0, 0).
    node->stopActionByTag(kShakeActionTag);
    node->setPosition(Vec2::ZERO);
    if (!(amplitude > minimum)) return;
    const float seconds = Shake::getInstance()->time;
    auto* bounce = engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveBy::create(seconds, Vec2(0, amplitude))),
        engine::EaseExponentialIn::create(engine::MoveBy::create(seconds, Vec2(0, -amplitude))),
        engine::CallFunc::create([this, node, amplitude, minimum] { shake(node, amplitude / 2, minimum); }));
    bounce->setTag(kShakeActionTag);
    node->runAction(bounce);
}

void SpecialEffectsManage::addSpecialEffects(engine::Node* parent, engine::Armature* armature,
                                             engine::FiniteTimeAction* action) {
    if (!parent || !armature || !action) return;
    // The queue holds its own references, as autoreleased objects could otherwise be gone before
    // their turn; releaseEntry gives back all three.
    parent->retain();
    armature->retain();
    action->retain();
    queue.push_back({parent, armature, action});
    ++pending[parent];
    if (!playing) {
        playing = true;
        playSpecialEffects();
    }
}

void SpecialEffectsManage::run() {
    if (playing || queue.empty()) return;
    playing = true;
    playSpecialEffects();
}

void SpecialEffectsManage::releaseEntry(const Entry& entry) {
    entry.action->release();
    entry.armature->release();
    entry.parent->release();
}

void SpecialEffectsManage::finishShowing() {
    if (!showing) return;
    auto it = pending.find(showing);
    // The entry is erased at zero because isPlaying tests for the key, not the count.
    if (it != pending.end() && --it->second <= 0) pending.erase(it);
    showing = nullptr;
}

void SpecialEffectsManage::playSpecialEffects() {
    if (queue.empty()) {
        playing = false;
        return;
    }
    const Entry entry = queue.front();
    queue.pop_front();
    showing = entry.parent;
    // The callback keeps this number. Clearing raises serial, so a late callback from an effect
    // shown as 5 finds 6 or more and leaves the chain alone.
    const unsigned shown = ++serial;
    entry.parent->addChild(entry.armature, kEffectZOrder);
    entry.armature->runAction(engine::Sequence::create(entry.action, engine::CallFunc::create([this, shown] {
                                                           // An effect forgotten by clear() ends unheard.
                                                           if (shown != serial) return;
                                                           finishShowing();
                                                           playSpecialEffects();
                                                       }),
                                                       engine::RemoveSelf::create(true)));
    entry.armature->getAnimation()->playWithIndex(0);
    // The queue's references can go only now that addChild and runAction have taken their own.
    releaseEntry(entry);
}

bool SpecialEffectsManage::isPlaying(const engine::Node* parent) const { return pending.count(parent) > 0; }

void SpecialEffectsManage::clear() {
    // Nothing waits while playing is false, since addSpecialEffects starts playback at once, so
    // the early return leaves no entry behind.
    if (!playing) return;
    playing = false;
    for (const Entry& entry : queue) releaseEntry(entry);
    queue.clear();
    pending.clear();
    showing = nullptr;
    ++serial;
}

void SpecialEffectsManage::clear(engine::Node* parent) {
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->parent != parent) {
            ++it;
            continue;
        }
        releaseEntry(*it);
        it = queue.erase(it);
    }
    pending.erase(parent);
    if (showing != parent || !playing) return;
    // The parent's effect on screen goes with it; the other tables' effects go on at once.
    showing = nullptr;
    // playSpecialEffects raises serial too, but with an empty queue it returns before doing so,
    // and the old callback would still count as current.
    ++serial;
    playSpecialEffects();
}
