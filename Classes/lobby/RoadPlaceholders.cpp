/*
 * Builds both screens through one helper, so they differ in node name and title text alone.
 */
#include "RoadPlaceholders.h"

#include <string>

#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"

namespace {

// The label is named after its scene, for example "HallPlaceholderScene_title", and centred in the
// visible size: 1280 by 720 puts it at (640, 360).
engine::Scene* titledScene(const char* name, const std::string& title) {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(name);
    engine::Label* label = engine::Label::createWithSystemFont(title, "Arial", 36);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    label->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    label->setName(std::string(name) + "_title");
    scene->addChild(label);
    return scene;
}

}  // namespace

engine::Scene* HallPlaceholderScene::createScene() { return titledScene(kName, "The hall (placeholder)"); }

engine::Scene* TablePlaceholderScene::createScene() {
    return titledScene(kName, "The online table, room 0 (placeholder)");
}
