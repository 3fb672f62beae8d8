#pragma once
// A skeletal animation on the screen: a node made from an armature registered with the
// ArmatureDataManager, playing its movements through getAnimation() on the frame clock (the
// node's update, so only while it is in the running scene and not paused; taking it out and
// putting it back, with or without cleanup, picks the clock up again). The armature keeps
// its own share of the data: its file may be unregistered right after it is made. Its node name
// starts as the armature's name, its size and anchor are the file's. It draws each bone's
// picture (a sprite frame, centred on the bone) in the bone's pose at the movement's current
// time; root bones stand relative to the anchor point. Owned by its parent like any node; main
// thread only.
//
//   Armature* star = Armature::create("sg");      // null (logged) for an unknown name
//   star->setPosition(53, 42);
//   icon->addChild(star);
//   star->getAnimation()->playWithIndex(0);

#include <memory>
#include <string>

#include "armature/ArmatureAnimation.h"
#include "scene/Node.h"

namespace engine {

class Armature : public Node {
public:
    static Armature* create(const std::string& name);

    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    const ArmatureData& getArmatureData() const { return *data_; }
    const std::string& getArmatureName() const { return data_->name; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    Armature() = default;
    ~Armature() override;
    using Node::init;
    bool init(const std::string& name);
    const char* typeName() const override { return "Armature"; }

private:
    std::shared_ptr<const ArmatureData> data_;
    std::unique_ptr<ArmatureAnimation> animation_;
};

}  // namespace engine
