#include "LoadingScene.h"

#include "CallJavaStaticFunctionVoid.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

engine::Scene* LoadingScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (LoadingScene* layer = LoadingScene::create()) scene->addChild(layer);
    return scene;
}

bool LoadingScene::init() {
    if (!engine::Layer::init()) return false;

    engine::Sprite* logo = engine::Sprite::create(logoFile);
    logo->setName(logoName);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    logo->setPosition(engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    addChild(logo);

    // The host answers through its result class's backId entry with the device identifier.
    CallJavaStaticFunctionVoid(appActivityClassPath(), "getSerialNumber", "test_id");
    return true;
}
