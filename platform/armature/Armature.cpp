#include "armature/Armature.h"

#include "armature/ArmatureDataManager.h"
#include "base/Log.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    auto* armature = new Armature();
    if (!armature->init(name)) {
        armature->release();
        return nullptr;
    }
    armature->autorelease();
    return armature;
}

Armature::~Armature() = default;

bool Armature::init(const std::string& name) {
    if (!Node::init()) return false;
    data_ = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data_) {
        ENGINE_LOGE("Armature: no animation named [%s] is registered", name.c_str());
        return false;
    }
    animation_ = std::make_unique<ArmatureAnimation>(this, data_);
    setName(name);
    setContentSize(data_->size);
    setAnchorPoint(data_->anchor);
    return true;
}

// The update is tied to being on the screen, so a removal with cleanup (which drops the node's
// timers) does not leave a re-added armature without its clock.
void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void Armature::update(float dt) {
    RefGuard alive(this);  // a movement report may remove the armature from its parent
    animation_->update(dt);
}

std::string Armature::describe() const {
    std::string line = Node::describe() + " armature=\"" + data_->name + "\"";
    if (!animation_->getCurrentMovementID().empty()) {
        line += " movement=\"" + animation_->getCurrentMovementID() + "\" frame=" +
                std::to_string(animation_->getCurrentFrameIndex());
        if (animation_->isComplete()) line += " complete";
        else if (!animation_->isPlaying()) line += " stopped";
    }
    return line;
}

}  // namespace engine
