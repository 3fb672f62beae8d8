#pragma once
// The fixture of the widget, layout and armature tests: the engine fixture with a running empty
// scene, FileUtils reading the test's own resource folder, and the picture, sprite-frame and
// animation caches and the text input emptied on both ends, so nothing carries over between
// tests. picture() writes a real PNG of a given size, so sizes come from decoding as in the game.

#include <string>

#include "../media/PngMaker.h"
#include "GameTest.h"
#include "armature/ArmatureDataManager.h"
#include "platform/FileUtils.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/TextureCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/TextInput.h"

namespace uitest {

class UiTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* fu = engine::FileUtils::getInstance();
        fu->setDefaultResourceRootPath(resourceRoot());
        fu->setSearchPaths({});
        fu->purgeCachedEntries();
        clearCaches();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override {
        clearCaches();
        GameTest::TearDown();
    }

    void picture(const std::string& path, int width, int height) const {
        auto png = testutil::makeFlatPng(width, height);
        writeResource(path, std::string(png.begin(), png.end()));
    }

    engine::Scene* scene = nullptr;

private:
    static void clearCaches() {
        engine::TextInput::getInstance()->reset();
        engine::ArmatureDataManager::getInstance()->removeAllArmatureFileInfo();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
};

}  // namespace uitest
