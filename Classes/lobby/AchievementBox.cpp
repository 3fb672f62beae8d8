/*
 * Assembles the centred points label used in both achievement displays, and makes armatures
 * without leaving their files registered as a side effect.
 */
#include "AchievementBox.h"

#include <string>

#include "NumberLabel.h"
#include "TextMixtureColor.h"
#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "scene/Sprite.h"

namespace achievementArt {

TextMixtureColor* pointsLabel(int points) {
    TextMixtureColor* label = TextMixtureColor::create();
    label->addSprite(engine::Sprite::create("AchievementLayer/Achievement_res/AchievementPoint+.png"), 0);
    const char* const font = "AchievementLayer/Achievement_res/Achievement_number.png";
    label->addSprite(NumberLabel::create(std::to_string(points), font, 14, 17, "0"), 0);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return label;
}

engine::Armature* armature(const std::string& name) {
    const std::string file = "vexo_action/" + name + "/" + name + ".ExportJson";
    engine::ArmatureDataManager* data = engine::ArmatureDataManager::getInstance();
    // Asked before the add, because afterwards the answer would be yes in either case. A file that
    // was registered earlier stays registered, so the removal below does not take it from its
    // other user.
    const bool registeredBefore = data->isArmatureFileInfoLoaded(file);
    data->addArmatureFileInfo(file);
    engine::Armature* made = engine::Armature::create(name);
    if (!registeredBefore) data->removeArmatureFileInfo(file);
    return made;
}

}  // namespace achievementArt
