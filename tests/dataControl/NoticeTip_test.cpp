// The toast on the stepped frame clock: where it stands, what it says, when it fades and goes.
#include "NoticeTip.h"

#include <gtest/gtest.h>

#include <vector>

#include "ChineseWord.h"
#include "GameTest.h"
#include "TextMixtureColor.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

// Runs each toast test on a live scene with a 640 by 96 plate picture and a word file of two
// texts. The tests get no handle from showNoticeTip, so they find a toast again by searching the
// running scene's children.
class NoticeTipTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        writePicture(kNoticePlatePicture, 640, 96);
        // These two texts belong to toasts 13 and 14, so a test that expects words must use one of
        // those numbers.
        writeResource(kChineseWordsFile,
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array><dict>"
                      "<key>wangluoyichang</key><string>网络异常</string>"
                      "<key>huodongjijiangjieshu</key><string>活动即将结束</string>"
                      "</dict></array></plist>\n");
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }

    // The plates on the running scene, lowest first.
    std::vector<engine::Sprite*> plates() const {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : runningScene()->getChildren()) {
            // The picture name tells a toast's plate from other sprites. The pointers are borrowed
            // and last only until the frame that removes the plate, so call this again after
            // stepping.
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getResourceName() == kNoticePlatePicture) found.push_back(sprite);
        }
        return found;
    }
    // Null means the plate has no text child, which is how the tests see that the text went before
    // its plate.
    static TextMixtureColor* textOf(engine::Sprite* plate) {
        for (engine::Node* child : plate->getChildren())
            if (auto* text = dynamic_cast<TextMixtureColor*>(child)) return text;
        return nullptr;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }

    // Borrowed; after a replacement it serves only for comparing addresses.
    engine::Scene* scene = nullptr;
};

TEST_F(NoticeTipTest, ShowsTheKeyedTextCentredOnThePlateInTheMiddle) {
    showNoticeTip(13);
    ASSERT_EQ(plates().size(), 1u);
    engine::Sprite* plate = plates()[0];
    EXPECT_EQ(plate->getLocalZOrder(), kNoticeTipZOrder);
    EXPECT_EQ(plate->getPosition(), engine::Vec2(640, 360));
    EXPECT_EQ(plate->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    TextMixtureColor* text = textOf(plate);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "网络异常");
    EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // Half of the 640 by 96 plate: the position is in the plate's own coordinates, not the
    // screen's.
    EXPECT_EQ(text->getPosition(), engine::Vec2(320, 48));
    ASSERT_EQ(text->getTextRuns().size(), 1u);
    const engine::Label* run = text->getTextRuns().at(0);
    EXPECT_EQ(run->getSystemFontName(), "Arial");
    EXPECT_FLOAT_EQ(run->getSystemFontSize(), 35);
    EXPECT_EQ(run->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(NoticeTipTest, TextAndPlateFadeTogetherAfterTwoSecondsAndGoAtTheirOwnPace) {
    showNoticeTip(14);
    engine::Sprite* plate = plates()[0];
    TextMixtureColor* text = textOf(plate);
    frames(119);  // 1.983 s: still fully shown
    EXPECT_EQ(text->getOpacity(), 255);
    EXPECT_EQ(plate->getOpacity(), 255);
    frames(28);  // 2.45 s: half of the text's fade, a little less of the plate's
    // Both fades start at 2 s. The text takes 0.9 s, so 0.45 s is half and leaves 127; the plate
    // takes 1 s, so 55 % of 255 leaves 140.
    EXPECT_NEAR(text->getOpacity(), 127, 2);
    EXPECT_NEAR(text->getTextRuns().at(0)->getOpacity(), text->getOpacity(), 0) << "the run fades with its line";
    EXPECT_NEAR(plate->getOpacity(), 140, 2);
    frames(26);  // 2.883 s
    ASSERT_NE(textOf(plate), nullptr);
    // Frame 174 removes the text, so from here the old text pointer must not be read; the plate
    // still stands until frame 180.
    frames(1);  // 2.9 s: the text is gone
    EXPECT_EQ(textOf(plate), nullptr);
    ASSERT_EQ(plates().size(), 1u);
    frames(5);  // 2.983 s
    EXPECT_EQ(plates().size(), 1u);
    frames(1);  // 3.0 s: the plate is gone as well
    EXPECT_TRUE(plates().empty());
}

TEST_F(NoticeTipTest, NumbersWithoutAKeyShowThePlateAloneWithTheSameTiming) {
    // Both numbers lie just outside the keyed range 1 to 18. The first toast has to be gone before
    // the second pass, or the count of one plate would fail.
    for (unsigned n : {0u, 19u}) {
        SCOPED_TRACE(n);
        showNoticeTip(n);
        ASSERT_EQ(plates().size(), 1u);
        TextMixtureColor* text = textOf(plates()[0]);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), "");
        EXPECT_TRUE(text->getTextRuns().empty());
        frames(179);
        EXPECT_EQ(plates().size(), 1u);
        frames(1);
        EXPECT_TRUE(plates().empty());
    }
    EXPECT_TRUE(log().lines().empty()) << "an unknown number is no error";
}

TEST_F(NoticeTipTest, LaterToastsLieAboveEarlierOnes) {
    showNoticeTip(13);
    frames(30);
    showNoticeTip(14);
    const std::vector<engine::Sprite*> shown = plates();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(textOf(shown[0])->getString(), "网络异常");
    EXPECT_EQ(textOf(shown[1])->getString(), "活动即将结束");
    // 30 + 150 frames make 180 for the first toast, its whole life, and 150 for the second.
    frames(150);  // the first has run its 3 s; the second is 2.5 s old and fading
    ASSERT_EQ(plates().size(), 1u);
    ASSERT_NE(textOf(plates()[0]), nullptr);
    EXPECT_EQ(textOf(plates()[0])->getString(), "活动即将结束");
    EXPECT_LT(plates()[0]->getOpacity(), 255);
}

TEST_F(NoticeTipTest, ReplacingTheSceneTakesTheToastAway) {
    showNoticeTip(13);
    frames(30);
    director()->replaceScene(engine::Scene::create());
    // The new scene takes over on the next frame, not inside replaceScene.
    step();
    EXPECT_NE(runningScene(), scene);
    EXPECT_TRUE(plates().empty());
    // The toast had 150 frames left, so 200 carry the clock past the moment its fade would have
    // ended.
    frames(200);
    EXPECT_TRUE(plates().empty());
}

// Kept apart from NoticeTipTest because that fixture's SetUp already starts a scene.
class NoticeTipWithoutSceneTest : public engine::testing::GameTest {};

TEST_F(NoticeTipWithoutSceneTest, ShowsNothingAndSaysSo) {
    ASSERT_EQ(runningScene(), nullptr);
    showNoticeTip(13);
    EXPECT_EQ(log().lines().size(), 1u);
}

// Checks both ends of the range and the null on either side of it; the text is compared, not the
// pointer.
TEST(NoticeTipKeys, NumbersOneToEighteenHaveTheirKeys) {
    EXPECT_STREQ(noticeTipKey(1), "shoujihaomahedizbunengweikong");
    EXPECT_STREQ(noticeTipKey(9), "dengluchenggeng");
    EXPECT_STREQ(noticeTipKey(13), "wangluoyichang");
    EXPECT_STREQ(noticeTipKey(18), "dadaofazhiewufachongz");
    EXPECT_EQ(noticeTipKey(0), nullptr);
    EXPECT_EQ(noticeTipKey(19), nullptr);
}

}  // namespace
