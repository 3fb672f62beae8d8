// The hall's animated focus look: transparent faces of the button's size and a looping
// animation while the button has the focus.
#include "ButtonAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "FocusNodeCallbacks.h"
#include "GameTest.h"
#include "RemoteKeyEntry.h"
#include "armature/Armature.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "ui/Button.h"

namespace {

using engine::Button;
using engine::KeyCode;

class HallLike : public engine::Layer, public FocusSpecialDispose {
public:
    static HallLike* create() {
        auto* hall = new HallLike();
        hall->init();
        hall->autorelease();
        return hall;
    }
};

class ButtonAnimationTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
        writePicture("other/focus_arrows.png", 30, 20);
        writePicture("hall/room.png", 200, 120);
        writePicture("hall/shop.png", 200, 120);
        writePicture("hall/tall.png", 200, 160);
        writeResource("vexo_action/room/room.ExportJson",
                      R"({"format": "armature", "version": 1, "name": "room", "size": [200, 120],
                          "movements": [{"name": "shine", "duration": 30, "loop": true}]})");
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        hall = HallLike::create();
        scene->addChild(hall);
        room = addButton("hall/room.png", 300);
        shop = addButton("hall/shop.png", 700);
        hall->bindNode(hall, 0);
        step();
    }
    void TearDown() override {
        engine::testing::setNativeKeyEntry(nullptr);
        GameTest::TearDown();
    }
    Button* addButton(const char* picture, float x) {
        Button* b = Button::create(picture);
        b->setPosition(x, 300);
        hall->addChild(b);
        hall->push(b);
        return b;
    }
    engine::Texture2D* cached(const std::string& key) const {
        return engine::TextureCache::getInstance()->getTextureForKey(key);
    }

    engine::Scene* scene = nullptr;
    HallLike* hall = nullptr;
    Button* room = nullptr;
    Button* shop = nullptr;
};

TEST_F(ButtonAnimationTest, AFocusedButtonShowsItsLoopingAnimationOnATransparentFace) {
    ButtonAnimation animation(hall);
    animation.addButtonAnimation(room, "hall/room.png", "room");
    ASSERT_NE(cached("lucency_200_120"), nullptr);
    EXPECT_EQ(room->getChildByName("_animation"), nullptr) << "nothing changes before the focus comes";

    hall->setFocus(room);
    auto* armature = dynamic_cast<engine::Armature*>(room->getChildByName("_animation"));
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getPosition(), engine::Vec2(100, 60));
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "shine");
    EXPECT_EQ(room->getNormalPicture().getTexture(), cached("lucency_200_120"));
    EXPECT_TRUE(room->getDisabledPicture().empty());
    EXPECT_EQ(room->getContentSize(), engine::Size(200, 120));
    advance(1.0f);
    EXPECT_TRUE(armature->getAnimation()->isPlaying()) << "it loops";

    // Focused again: one animation child, not two.
    tapKey(KeyCode::KEY_RIGHT_ARROW);
    tapKey(KeyCode::KEY_LEFT_ARROW);
    int animations = 0;
    for (engine::Node* child : room->getChildren()) animations += child->getName() == "_animation";
    EXPECT_EQ(animations, 1);
}

TEST_F(ButtonAnimationTest, ButtonsOfOneSizeShareOneTransparentTexture) {
    ButtonAnimation animation(hall);
    animation.addButtonAnimation(room, "hall/room.png", "room");
    engine::Texture2D* first = cached("lucency_200_120");
    animation.addButtonAnimation(shop, "hall/shop.png", "room");
    EXPECT_EQ(cached("lucency_200_120"), first);
    Button* tall = addButton("hall/tall.png", 1000);
    animation.addButtonAnimation(tall, "hall/tall.png", "room");
    ASSERT_NE(cached("lucency_200_160"), nullptr);
    EXPECT_NE(cached("lucency_200_160"), first);
}

TEST_F(ButtonAnimationTest, APictureWithoutSizeIsLoggedAndLeavesTheButtonAlone) {
    ButtonAnimation animation(hall);
    log().clear();
    animation.addButtonAnimation(room, "hall/missing.png", "room");
    EXPECT_TRUE(log().contains("Classes/dataControl/ButtonAnimation function:addButtonAnimation line:"));
    hall->setFocus(room);
    EXPECT_EQ(room->getChildByName("_animation"), nullptr);
    EXPECT_EQ(room->getNormalPicture().getName(), "hall/room.png");
}

TEST_F(ButtonAnimationTest, TheCallbacksOutliveTheAnimationObject) {
    {
        ButtonAnimation animation(hall);
        animation.addButtonAnimation(room, "hall/room.png", "room");
    }
    hall->setFocus(room);
    EXPECT_NE(room->getChildByName("_animation"), nullptr);
}

}  // namespace
