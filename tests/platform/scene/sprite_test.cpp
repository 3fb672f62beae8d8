// Sprites and character-map labels over the texture and sprite-frame caches.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "renderer/SpriteFrame.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/Director.h"
#include "scene/LabelAtlas.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace engine {
namespace {

using testing::GameTest;

// Checks the size, rectangle and texture that sprites and character-map labels take from the
// caches, also when a picture or frame is missing. The fixture writes a 60 x 80 card and a strip
// of twelve 34 x 41 cells before each test, and the tests load them by path. Failed loads are
// recognised by the name in the log.
class SpriteTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        writePicture("pics/card.png", 60, 80);
        writePicture("pics/strip.png", 34 * 12, 41);
    }
};

TEST_F(SpriteTest, FromAFileTakesThePicturesSize) {
    Sprite* sprite = Sprite::create("pics/card.png");
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(60, 80));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 60, 80));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Compares pointers: the cache must hold the very texture the sprite shows, not an equal
    // second one.
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("pics/card.png"));
}

TEST_F(SpriteTest, MissingPictureGivesAnEmptySpriteAndALogLine) {
    Sprite* sprite = Sprite::create("pics/none.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    EXPECT_TRUE(log().contains("pics/none.png"));
    Sprite* unknownFrame = Sprite::createWithSpriteFrameName("nothing.png");
    EXPECT_EQ(unknownFrame->getContentSize(), Size::ZERO);
    EXPECT_TRUE(log().contains("nothing.png"));
}

TEST_F(SpriteTest, TextureWithARectangleAndALaterTexture) {
    Texture2D* strip = TextureCache::getInstance()->addImage("pics/strip.png");
    // The last of the twelve cells: it starts at 34 * 11 = 374 and ends at 408, the strip's width.
    Sprite* cell = Sprite::createWithTexture(strip, Rect(34 * 11, 0, 34, 41));
    EXPECT_EQ(cell->getContentSize(), Size(34, 41));
    EXPECT_EQ(cell->getTextureRect().origin.x, 374);
    cell->setTexture("pics/card.png");
    EXPECT_EQ(cell->getContentSize(), Size(60, 80)) << "a file shows its whole picture";
    cell->setTexture("pics/none.png");
    EXPECT_EQ(cell->getContentSize(), Size(60, 80)) << "a missing file changes nothing";
}

TEST_F(SpriteTest, SpriteFrameByNameSetsTextureRectAndOriginalSize) {
    Texture2D* strip = TextureCache::getInstance()->addImage("pics/strip.png");
    // The frame cuts 30 pixels of width out of an original 34. The sprite's texture rectangle
    // follows the cut, its content size the original.
    SpriteFrame* frame = SpriteFrame::create(strip, Rect(34, 0, 30, 41), false, Vec2::ZERO, Size(34, 41));
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "one.png");
    // Gives up the reference held here; the lookups by name below rely on the cache keeping its
    // own.
    frame->release();
    Sprite* sprite = Sprite::createWithSpriteFrameName("one.png");
    EXPECT_EQ(sprite->getTexture(), strip);
    EXPECT_EQ(sprite->getTextureRect(), Rect(34, 0, 30, 41));
    EXPECT_EQ(sprite->getContentSize(), Size(34, 41));
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName("one.png")));
    sprite->setFlippedX(true);
    EXPECT_TRUE(sprite->isFlippedX());
}

TEST_F(SpriteTest, SpriteKeepsItsTextureWhenTheCacheLetsGo) {
    Sprite* sprite = Sprite::create("pics/card.png");
    // The sprite must hold a reference of its own, or its texture pointer would dangle from here
    // on.
    TextureCache::getInstance()->removeAllTextures();
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getContentSize(), Size(60, 80));
}

TEST_F(SpriteTest, LabelAtlasCellsFollowTheStartCharacter) {
    // A cell is the character's code less that of '0': ';' is 59 - 48 = 11, so x = 374, and '1' is
    // cell 1, so x = 34.
    LabelAtlas* money = LabelAtlas::create(";1205", "pics/strip.png", 34, 41, '0');
    EXPECT_EQ(money->getContentSize(), Size(5 * 34, 41));
    EXPECT_EQ(money->getGlyphRect(0), Rect(11 * 34, 0, 34, 41));
    EXPECT_EQ(money->getGlyphRect(1), Rect(34, 0, 34, 41));
    EXPECT_TRUE(money->isGlyphInPicture(0));
    // '/' has code 47, one below '0', so no cell belongs to it. The label still keeps the string,
    // as the lookup by name at the end shows.
    money->setString("/");
    EXPECT_FALSE(money->isGlyphInPicture(0)) << "before the start character";
    director()->runWithScene(Scene::create());
    money->setName("money");
    runningScene()->addChild(money);
    EXPECT_EQ(labelText("money"), "/");
}

TEST_F(SpriteTest, LabelAtlasWithoutItsPictureKeepsItsSize) {
    LabelAtlas* label = LabelAtlas::create("12", "pics/missing.png", 10, 20, '0');
    // Two characters of 10 x 20 give 20 x 20: the size comes from the string and the cell size
    // passed in, so layout holds without the picture.
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_FALSE(label->isGlyphInPicture(0));
    EXPECT_TRUE(log().contains("pics/missing.png"));
}

}  // namespace
}  // namespace engine
