/*
 * Replaces a button's pictures with a transparent texture and plays an armature over it once the
 * button gains the focus. Registration measures the picture, prepares the texture and stores a
 * callback. The callback later finds that texture by a key built from the button's own size, so
 * the picture and the button have to agree in whole units.
 */
#include "ButtonAnimation.h"

#include <string>

#include "AssertLog.h"
#include "FocusNodeCallbacks.h"
#include "GeneratedImage.h"
#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "base/Log.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "ui/Button.h"

namespace {

const char* const kSource = "Classes/dataControl/ButtonAnimation";
const char* const kAnimationChild = "_animation";

// Fractions are cut off, so 199.6 by 80 gives "lucency_199_80".
std::string lucencyKey(float width, float height) {
    return "lucency_" + std::to_string(static_cast<int>(width)) + "_" + std::to_string(static_cast<int>(height));
}

}  // namespace

void ButtonAnimation::addButtonAnimation(engine::Button* button, const char* imagePath, const char* animationName) {
    if (!button || !imagePath || !animationName || !focusHandler) return;
    engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage(imagePath);
    const engine::Size size = picture ? picture->getContentSize() : engine::Size();
    const bool hasSize = size.width > 0 && size.height > 0;
    FOCUS_CHECK(hasSize, kSource);
    // Without a size there is no transparent face to show the animation on: the button keeps
    // its own pictures and no animation.
    if (!hasSize) return;
    // Called for its effect: the texture has to exist before the first focus, because the callback
    // refers to it by key alone.
    getLucencyTexture(static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
    // Copied into a string, since the callback can run after the caller's characters are gone.
    const std::string name = animationName;
    focusHandler->addGotFocus(button, [button, name] { btn_got_focus(button, name); });
}

void ButtonAnimation::btn_got_focus(engine::Button* button, const std::string& animationName) {
    const engine::Size& size = button->getContentSize();
    const std::string key = lucencyKey(size.width, size.height);
    // The button keeps its size while its faces turn transparent.
    button->loadTextures(key, key, "");
    const std::string file = "vexo_action/" + animationName + "/" + animationName + ".ExportJson";
    engine::ArmatureDataManager* data = engine::ArmatureDataManager::getInstance();
    data->addArmatureFileInfo(file);
    engine::Armature* armature = engine::Armature::create(animationName);
    data->removeArmatureFileInfo(file);  // the armature keeps what it uses
    if (!armature) return;               // logged by the engine
    armature->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the anchor in its middle, the armature is centred: a 200 by 80 button puts it at (100,
    // 40).
    armature->setPosition(size.width / 2, size.height / 2);
    // Gaining the focus twice without a loss between would otherwise stack two armatures.
    button->removeChildByName(kAnimationChild, true);
    button->addChild(armature, 0, kAnimationChild);
    armature->getAnimation()->playWithIndex(0);
}
