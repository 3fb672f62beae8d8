/*
 * Draws a skeleton of bones, posed by a named set of animation data. init looks the data up and
 * gives it to the ArmatureAnimation, which update moves forward while the node is on the screen.
 * draw asks the animation for its movement and time, works out the pose of each bone from the
 * data, and adds the pictures to the draw list.
 */
#include "armature/Armature.h"

#include <cmath>
#include <vector>
#include "armature/ArmatureDataManager.h"

#include "base/Log.h"
#include "renderer/SpriteFrame.h"
#include "renderer/SpriteFrameCache.h"
#include "scene/DrawList.h"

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

// Fails for a name that is not registered, so the data must be loaded before the armature is made.
// Size and anchor come from the data.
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

namespace {

// Parent space from the bone's: moved, turned clockwise, scaled.
AffineTransform poseTransform(const BonePose& pose) {
    const double radians = pose.rotation * 3.14159265358979323846 / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians)), sine = static_cast<float>(std::sin(radians));
    // The bone's x axis maps to (a, b) and its y axis to (c, d), so scale applies before the turn.
    // At 90 degrees and scale 1 they become about (0, -1) and (1, 0).
    AffineTransform t;
    t.a = cosine * pose.scale.x;
    t.b = -sine * pose.scale.x;
    t.c = sine * pose.scale.y;
    t.d = cosine * pose.scale.y;
    t.tx = pose.position.x;
    t.ty = pose.position.y;
    return t;
}

}  // namespace

void Armature::draw(DrawList& list, const AffineTransform& transform) {
    const ArmatureData& data = *data_;
    const int movement = animation_->getCurrentMovementIndex();
    const double time = animation_->getCurrentTime();
    // Root bones are placed relative to the anchor point, not the node's lower left corner.
    AffineTransform origin;
    origin.tx = getAnchorPointInPoints().x;
    origin.ty = getAnchorPointInPoints().y;
    origin = transform.concat(origin);
    std::vector<AffineTransform> world(data.bones.size());
    std::vector<float> alpha(data.bones.size());
    const Color4B tint = DrawList::tint(*this);
    // A single pass is enough only if parents precede their children in the list, since a child
    // reads its parent's finished transform and alpha.
    for (size_t i = 0; i < data.bones.size(); ++i) {
        const BoneData& bone = data.bones[i];
        const BonePose pose = data.poseAt(movement, i, time);
        const bool root = bone.parentIndex < 0;
        world[i] = (root ? origin : world[static_cast<size_t>(bone.parentIndex)]).concat(poseTransform(pose));
        // Opacity multiplies down the chain: a bone at 255 under a parent with alpha 0.5 is drawn
        // at 0.5.
        alpha[i] = pose.opacity / 255 * (root ? 1.f : alpha[static_cast<size_t>(bone.parentIndex)]);
        // A bone without a picture is skipped only after its transform and alpha are stored,
        // because its children build on them.
        if (bone.picture.empty()) continue;
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(bone.picture);
        if (!frame) continue;
        const Size& size = frame->getRect().size;
        Color4B color = tint;
        color.a = static_cast<uint8_t>(std::lround(tint.a * alpha[i]));
        // The picture is centred on the bone, shifted by the frame's offset: size 40 by 20 with
        // offset (3, 0) spans x -17 to 23 and y -10 to 10.
        list.addPicturePart(*this, world[i], frame->getTexture(), frame->getRect(), frame->isRotated(),
                            Rect(Vec2::ZERO, size),
                            Rect(frame->getOffset().x - size.width / 2, frame->getOffset().y - size.height / 2,
                                 size.width, size.height),
                            color);
    }
}

std::string Armature::describe() const {
    std::string line = Node::describe() + " armature=\"" + data_->name + "\"";
    if (!animation_->getCurrentMovementID().empty()) {
        line += " movement=\"" + animation_->getCurrentMovementID() +
                "\" frame=" + std::to_string(animation_->getCurrentFrameIndex());
        // Completion is tested first, so a finished movement reads as complete, not stopped.
        if (animation_->isComplete())
            line += " complete";
        else if (!animation_->isPlaying())
            line += " stopped";
    }
    return line;
}

}  // namespace engine
