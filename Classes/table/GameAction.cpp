/*
 * Loads the sprite sheets of the animations and makes armatures by name. The show functions work
 * in two ways: the faces and the clock are created by name alone, so their animation files must
 * already be registered, while the others go through makeOnce, which registers the file for just
 * that one creation. init fills the sprite-frame cache for both kinds.
 */
#include "GameAction.h"

#include <string>

#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "base/Log.h"
#include "renderer/SpriteFrameCache.h"
#include "scene/Node.h"

namespace {

// Bounds both the preloading loop and the check in showFaceAction, so the two ranges change
// together.
constexpr int kFaceCount = 12;

// The animations whose sheets are preloaded, each "vexo_action/NAME/NAME0.plist".
const char* const kAnimationSheets[] = {"awardpicbg",
                                        "chuntianAnimation",
                                        "cj",
                                        "cpcz",
                                        "dlgx2",
                                        "dzsb",
                                        "dzsl",
                                        "event_bg_l",
                                        "feiji",
                                        "gameloding",
                                        "gg",
                                        "ggxhd",
                                        "huojian",
                                        "jjks",
                                        "ksks",
                                        "lb-tx",
                                        "lianduiAnimation",
                                        "lxc",
                                        "naozhongx",
                                        "NewAnimation",
                                        "nmsb",
                                        "nmsl",
                                        "normal_BG_l",
                                        "phb02",
                                        "shuizi",
                                        "touzi_02",
                                        "yqd",
                                        "zadan"};

// The name "jjks" gives "vexo_action/jjks/jjks"; the callers append "0.plist", "0.png" or
// ".ExportJson".
std::string actionFolder(const std::string& name) { return "vexo_action/" + name + "/" + name; }

// Registers the animation file (with its picture and sheet when given), makes the armature and
// unregisters the file again.
engine::Armature* makeOnce(const std::string& name, bool withSheet) {
    engine::ArmatureDataManager* data = engine::ArmatureDataManager::getInstance();
    const std::string file = actionFolder(name) + ".ExportJson";
    if (withSheet)
        data->addArmatureFileInfo(actionFolder(name) + "0.png", actionFolder(name) + "0.plist", file);
    else
        data->addArmatureFileInfo(file);
    engine::Armature* armature = engine::Armature::create(name);
    // This has to follow the creation, which looks the animation up by name. It also runs when the
    // creation gave null, so a failed attempt leaves no registration behind, and each later call
    // registers the file anew.
    data->removeArmatureFileInfo(file);
    return armature;
}

}  // namespace

GameAction* GameAction::GetInstance() {
    static GameAction* instance = new GameAction();
    return instance;
}

void GameAction::init() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (int n = 1; n <= kFaceCount; ++n) {
        const std::string face = "face" + std::to_string(n);
        // The 0 is a suffix of the file name and not part of the number: face 1 loads
        // "vexo_face/face1/face10.plist", face 12 loads "vexo_face/face12/face120.plist".
        frames->addSpriteFramesWithFile("vexo_face/" + face + "/" + face + "0.plist");
    }
    for (const char* name : kAnimationSheets) {
        const std::string sheet =
            std::string(name) == "nmsb" ? "vexo_action/nmsb/nmsbg0.plist" : actionFolder(name) + "0.plist";
        frames->addSpriteFramesWithFile(sheet);
    }
    // Unlike the files that makeOnce handles, this one is not unregistered here.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("vexo_action/sg/sg.ExportJson");
}

engine::Armature* GameAction::showFaceAction(int n) {
    if (n < 1 || n > kFaceCount) {
        ENGINE_LOGE("GameAction: there is no face %d", n);
        return nullptr;
    }
    return engine::Armature::create("face" + std::to_string(n));
}

engine::Armature* GameAction::showClockAction() { return engine::Armature::create("naozhongx"); }

engine::Armature* GameAction::showAwardAction() { return makeOnce("awardpicbg", true); }

engine::Armature* GameAction::showNormalAction() { return makeOnce("normal_BG_l", false); }

engine::Armature* GameAction::showEventAction() { return makeOnce("event_bg_l", false); }

engine::Armature* GameAction::showGameStartAction() { return makeOnce("jjks", true); }

// A null node is ignored, and so is the data pointer.
void GameAction::moveFaceActionCallFun(engine::Node* node, void*) {
    if (node) node->removeFromParentAndCleanup(true);
}
