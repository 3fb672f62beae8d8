/*
 * Slides a plate with hearts for the current activity's power in from above the screen, holds it
 * and slides it out again. initUI builds the plate and starts the whole run, whose last steps
 * clear the pointers and remove the plate, after which initUI can show a new one.
 */
#include "ActiveResiduePower.h"

#include "RoleControlData.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "base/Log.h"
#include "qpkConfiguration.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

void ActiveResiduePower::initUI() {
    // While a plate is still on its way, another call changes nothing.
    if (plate_) return;
    plate_ = engine::Sprite::create(kPlate);
    if (!plate_) {
        ENGINE_LOGE("ActiveResiduePower: the plate %s is missing", kPlate);
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The centre starts half a plate above the visible top: at height 720 and a plate 60 high, y
    // is 750, just out of sight.
    plate_->setPosition(visible.width / 2, visible.height + plate_->getContentSize().height / 2);
    addChild(plate_);
    const float xs[kHearts] = {240, 320, 400};
    for (int i = 0; i < kHearts; ++i) {
        hearts_[i] = engine::Sprite::create(kEmptyHeart);
        if (!hearts_[i]) continue;
        hearts_[i]->setPosition(xs[i], 31);
        plate_->addChild(hearts_[i], 5);
    }
    const RoleControlData* role = RoleControlData::GetInstance();
    updateResiduePower(role->activitySpAt(role->activityIndex));
    const qpkConfiguration* config = qpkConfiguration::getInstance();
    // forgetPlate must run before RemoveSelf, or plate_ and the hearts would point to released
    // sprites.
    plate_->runAction(engine::Sequence::create(
        engine::MoveBy::create(config->moveTime, engine::Vec2(0, -kSlide)),
        engine::DelayTime::create(config->delayTime), engine::MoveBy::create(config->moveTime, engine::Vec2(0, kSlide)),
        engine::CallFunc::create([this] { forgetPlate(); }), engine::RemoveSelf::create(), nullptr));
}

// A power of 2 fills hearts 0 and 1 and empties the third; 0 or less empties all.
void ActiveResiduePower::updateResiduePower(int power) {
    const int full = power >= 1 && power <= kHearts ? power : 0;
    for (int i = 0; i < kHearts; ++i)
        if (hearts_[i]) hearts_[i]->setTexture(i < full ? kFullHeart : kEmptyHeart);
}

void ActiveResiduePower::forgetPlate() {
    plate_ = nullptr;
    for (engine::Sprite*& heart : hearts_) heart = nullptr;
}
