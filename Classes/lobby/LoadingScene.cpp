/*
 * Shows the logo, runs the startup downloads after a short delay and then either moves on to the
 * update screen or shows the version hint. It also holds the native entry points:
 * nativeInitApplication hands createScene to the application object, and backId stores the
 * identifier the Java side returns.
 */
#include "LoadingScene.h"

#include "AppDelegate.h"
#include "CallJavaStaticFunctionVoid.h"
#include "SceneSkipManage.h"
#include "StartupDownloads.h"
#include "UpdatePreloadLayer.h"
#include "base/Log.h"
#include "parseJsonData.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

engine::Scene* LoadingScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (LoadingScene* layer = LoadingScene::create()) scene->addChild(layer);
    return scene;
}

bool LoadingScene::init() {
    if (!RegistLayer::init()) return false;

    engine::Sprite* logo = engine::Sprite::create(logoFile);
    logo->setName(logoName);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    // The origin is added because the visible area need not start at 0: with origin 20 and width
    // 1280 the centre is at 660.
    logo->setPosition(engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    addChild(logo, 10);

    // The host answers through its result class's backId entry with the device identifier.
    CallJavaStaticFunctionVoid(appActivityClassPath(), "getSerialNumber", "test_id");
    // Scheduled rather than called here, so init returns before the downloads begin.
    scheduleOnce([this](float dt) { loading(dt); }, downloadDelay, "LoadingScene::loading");
    return true;
}

int LoadingScene::readIpPort() { return downloadIpPort(); }

int LoadingScene::readNotice() { return downloadNotice(); }

void LoadingScene::loading(float) {
    // The notice is fetched only if the first download gave a non-zero result.
    if (readIpPort() && readNotice()) {
        SceneSkipManage::getInstance()->replaceScene(
            SceneSkipManage::firstScreenFade(UpdatePreloadLayer::createScene()));
    } else {
        showVersionHint();
    }
}

void backId(const std::string& id) { parseJsonData::GetInstance()->buildId = id; }

extern "C" void JNI_FUNCTION(ResultCPP, backId)(engine::JNIEnv* env, engine::jobject, engine::jstring id) {
    const char* text = env ? env->GetStringUTFChars(id, nullptr) : nullptr;
    // A null environment or failed string access stores an empty identifier. The characters are
    // copied before they are released.
    backId(text ? std::string(text) : std::string());
    if (text) env->ReleaseStringUTFChars(id, text);
}

engine::Application* nativeInitApplication() {
    engine::log(engine::LogLevel::Debug, "main", "native side started");
    return new AppDelegate(&LoadingScene::createScene);
}
