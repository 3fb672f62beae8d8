// Scenes drawn offscreen by the software renderer and compared with reference pictures committed
// beside this file (pictures/NAME.png). The canvas is 640 x 360, so the 1280 x 720 design area is
// drawn at half size through the view's letterbox.
//
// Tolerance: a pixel matches when each of its channels is within 24 of the reference; a picture
// matches when at most 0.5 % of its pixels do not (room for a font engine that rounds glyph
// edges differently). A picture that does not match is written next to the test program as
// NAME.actual.png.
//
// Regenerating the references after a deliberate change of drawing:
//   LL_UPDATE_REFERENCE_PICTURES=1 build/tests/platform/renderer/platform_render_test
// writes every picture into tests/platform/renderer/pictures/; look at them before committing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameTest.h"
#include "ReferencePicture.h"
#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "renderer/Canvas.h"
#include "renderer/Image.h"
#include "renderer/SpriteFrame.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/ClippingNode.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/DrawNode.h"
#include "scene/GLView.h"
#include "scene/Label.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace engine {
namespace {

// at() halves design coordinates with a fixed 2, so these two must stay half of the 1280 x 720
// design area. Another size needs that divisor changed and every reference picture drawn again.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
const Color4B kCloth(30, 40, 50, 255);  // the background of every scene

using Pixels = std::vector<unsigned char>;

// A picture of w x h whose colour at (x, y) (from the top-left) paint gives.
template <class Paint>
void paintImage(Image& image, int w, int h, Paint paint) {
    // Four bytes a pixel, rows from the top. The cast comes first so that the whole product is
    // worked out in size_t and not in int.
    Pixels px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color4B c = paint(x, y);
            unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    image.initWithRawData(w, h, std::move(px));
}

// The key is how later code finds the picture: the nine-slice test passes only "button" to
// Button::create, after adding a texture under that key here.
template <class Paint>
Texture2D* makeTexture(const std::string& key, int w, int h, Paint paint) {
    Image image;
    paintImage(image, w, h, paint);
    return TextureCache::getInstance()->addImage(&image, key);
}

// 64 x 48 with four coloured quarters and a white bar along the top: shows every turn and flip.
Color4B marker(int x, int y) {
    // The bar takes rows 0 to 5 and the quarters meet at x 32 and y 24. No two quarters share a
    // colour, so a mirrored, turned or upside-down drawing differs from the upright one.
    if (y < 6) return Color4B(255, 255, 255, 255);
    bool left = x < 32, top = y < 24;
    if (top) return left ? Color4B(220, 40, 40, 255) : Color4B(40, 200, 60, 255);
    return left ? Color4B(40, 80, 230, 255) : Color4B(240, 210, 30, 255);
}

// Gives each test a running scene over an opaque cloth and a canvas of its own. The texture, frame
// and armature caches are singletons that outlive a test, so they are emptied around it; otherwise
// a key such as "marker", used by two tests, could bring back an earlier test's picture.
class RenderTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        TextureCache::getInstance()->removeAllTextures();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        scene = Scene::create();
        director()->runWithScene(scene);
        // Order -10 puts the cloth below everything the tests add, including the stripes that the
        // opacity test adds at -5.
        scene->addChild(LayerColor::create(kCloth), -10);
    }
    void TearDown() override {
        // The caches are emptied before the base class takes down its part, the reverse of the
        // order in SetUp().
        ArmatureDataManager::getInstance()->removeAllArmatureFileInfo();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        GameTest::TearDown();
    }

    // Draws the scene as it stands, without stepping the director, so a test that needs time to
    // pass calls advance() first. The pixels are returned by value: a later render() does not
    // change a result already held.
    Pixels render() {
        DrawList list;
        director()->drawScene(list);
        canvas.draw(list, director()->getOpenGLView());
        return canvas.pixels();
    }
    // The pixel at a design point.
    Color4B at(const Pixels& px, float x, float y) const {
        // Design y grows upwards while pixel rows count from the top, hence the subtraction.
        // Design point (120, 542) gives column 60 and row 359 - 271 = 88. There is no range check:
        // x must lie in 0 to below 1280 and y in 0 to below 720.
        int col = static_cast<int>(x / 2), row = kHeight - 1 - static_cast<int>(y / 2);
        const unsigned char* p = &px[(static_cast<size_t>(row) * kWidth + col) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    }
    void expectPicture(const std::string& name) {
        // The returned copy is dropped on purpose, since the comparison reads the canvas that this
        // call has just filled.
        render();
        testing::expectCanvasMatchesReference(canvas, LL_PICTURE_DIR, name);
    }

    Scene* scene = nullptr;
    Canvas canvas{kWidth, kHeight};
};

TEST_F(RenderTest, SpritesTurnedFlippedAndFromATurnedFrame) {
    Texture2D* texture = makeTexture("marker", 64, 48, marker);
    // The same picture stored a quarter turn clockwise, as a sheet keeps a turned frame.
    Texture2D* turned = makeTexture("marker-turned", 48, 64, [](int x, int y) { return marker(y, 47 - x); });
    // The first and fourth places are read again pixel by pixel below, so moving them means
    // changing those checks. Places that join a turn with a mirror or an uneven scale show the
    // order in which the two are applied.
    struct Place {
        float x, y, rotation, scaleX, scaleY;
        bool flipX, flipY;
    } places[] = {
        {120, 520, 0, 1, 1, false, false},   {320, 520, 90, 1, 1, false, false},
        {520, 520, 30, 1, 1, false, false},  {720, 520, 0, 1, 1, true, false},
        {920, 520, 0, 1, 1, false, true},    {1120, 520, 45, -1, 1, false, false},
        {320, 250, 180, 2, 2, false, false}, {720, 250, -90, 1.5f, 1, true, false},
    };
    for (const Place& p : places) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(p.x, p.y);
        s->setRotation(p.rotation);
        s->setScale(p.scaleX, p.scaleY);
        s->setFlippedX(p.flipX);
        s->setFlippedY(p.flipY);
        scene->addChild(s);
    }
    // The rectangle and size are those of the upright picture, 64 x 48, although the texture is 48
    // x 64. In storage the white bar fills columns 42 to 47 on the right, so drawing the frame
    // without turning it back could not match.
    SpriteFrame* frame = SpriteFrame::create(turned, Rect(0, 0, 64, 48), true, Vec2::ZERO, Size(64, 48));
    Sprite* fromFrame = Sprite::createWithSpriteFrame(frame);
    // Gives back this test's own reference, and only after the sprite has been made from the
    // frame.
    frame->release();
    fromFrame->setPosition(1120, 250);
    scene->addChild(fromFrame);
    expectPicture("sprites");

    // The turned frame shows the picture upright, exactly as the plain sprite does.
    Pixels px = render();
    // The sprites lie 1000 and 270 design units apart, which are whole pixels at half size (500
    // and 135). Both are therefore sampled at the same points of the picture, and the colours can
    // be compared exactly, without a tolerance.
    for (float dx : {-28.f, -4.f, 4.f, 28.f})
        for (float dy : {-20.f, 0.f, 20.f}) EXPECT_EQ(at(px, 1120 + dx, 250 + dy), at(px, 120 + dx, 520 + dy));
    // 22 above the centre is picture row 24 - 22 = 2, inside the bar's rows 0 to 5. In the next
    // check, 16 left of the centre is column 16, red when unflipped; the flip brings column 48
    // there, which is green.
    EXPECT_EQ(at(px, 120, 520 + 22), Color4B(255, 255, 255, 255)) << "the white bar is on top";
    EXPECT_EQ(at(px, 720 - 16, 520 + 12), Color4B(40, 200, 60, 255)) << "flipped: green on the left";
}

// A fan of cards turned about a point below them, cut by a clipping node to the band above y = 380
// (the cards' middle).
class CardFan : public RenderTest {
protected:
    void build(bool clipped) {
        // The patch in one corner shows which way up a card lies. None of the three colours equals
        // kCloth, which the tests rely on when they take "not cloth" to mean "card".
        Texture2D* card = makeTexture("card", 120, 160, [](int x, int y) {
            if (x < 4 || y < 4 || x >= 116 || y >= 156) return Color4B(180, 30, 30, 255);
            if (x < 40 && y < 50) return Color4B(200, 40, 40, 255);
            return Color4B(250, 250, 245, 255);
        });
        auto* stencil = DrawNode::create();
        stencil->drawSolidRect(Vec2(0, 380), Vec2(1280, 720), Color4F::WHITE);
        // A null stencil makes a clipping node that cuts nothing, so both tests build the same
        // tree and differ only in the clip.
        ClippingNode* clip = ClippingNode::create(clipped ? stencil : nullptr);
        scene->addChild(clip);
        for (int i = 0; i < 9; ++i) {
            // The arm's origin is the pivot. Turning the arm swings the card, 260 above it, around
            // (640, 120) instead of about the card's own centre. The fifth arm has angle 0 and
            // puts its card's centre at (640, 380); at 40 degrees the centre is about 167 to the
            // side and at y 319.
            Node* arm = Node::create();
            arm->setPosition(640, 120);
            arm->setRotation(-40 + 10.f * static_cast<float>(i));
            Sprite* s = Sprite::createWithTexture(card);
            s->setPosition(0, 260);
            arm->addChild(s);
            clip->addChild(arm);
        }
    }
};

TEST_F(CardFan, IsCutToItsClip) {
    build(true);
    expectPicture("card_fan");
    Pixels px = render();
    // The upright middle card covers x 580 to 700 and y 300 to 460, so all these points lie on it,
    // at 340 below the cut and at 420 above.
    for (float x : {600.f, 640.f, 680.f}) {
        EXPECT_EQ(at(px, x, 340), kCloth) << "the cards' lower halves are cut away at x " << x;
        EXPECT_NE(at(px, x, 420), kCloth) << "the fan shows above the cut at x " << x;
    }
}

TEST_F(CardFan, WithoutItsClipReachesBelowTheCut) {
    build(false);
    Pixels px = render();
    // The counterpart of the test before: cards do reach these points, so the cloth seen there
    // comes from the clip and not from a fan that misses them.
    for (float x : {600.f, 640.f, 680.f}) EXPECT_NE(at(px, x, 340), kCloth) << x;
}

TEST_F(RenderTest, MixedChineseAndLatinLabelsCentredAndRightAligned) {
    auto* guide = DrawNode::create();
    // The frame runs from x 240 to 1040, exactly the 800 wide box of the labels centred on 640,
    // and the line marks the middle. A wrongly aligned text shows against them.
    guide->drawRect(Vec2(240, 100), Vec2(1040, 650), Color4F(0.6f, 0.6f, 0.6f, 1));
    guide->drawLine(Vec2(640, 100), Vec2(640, 650), Color4F(0.6f, 0.6f, 0.6f, 1));
    scene->addChild(guide);
    auto add = [&](const std::string& text, float size, TextHAlignment h, float y, const Color4B& color) {
        Label* label = Label::createWithSystemFont(text, "Arial", size, Size(800, 0), h);
        label->setTextColor(color);
        label->setPosition(640, y);
        scene->addChild(label);
    };
    add("斗地主 Landlords 2026", 48, TextHAlignment::CENTER, 580, Color4B(255, 220, 80, 255));
    add("右对齐 Right aligned 12:30", 32, TextHAlignment::RIGHT, 480, Color4B::WHITE);
    add("居中的两行文字\nTwo centred lines", 28, TextHAlignment::CENTER, 360, Color4B(120, 220, 255, 255));
    add("左 left 底", 24, TextHAlignment::LEFT, 250, Color4B(200, 255, 200, 255));
    Text* text = Text::create("金币 1,205", "Arial", 40);
    text->setTextColor(Color4B(255, 200, 0, 255));
    text->setPosition(Vec2(640, 160));
    scene->addChild(text);
    expectPicture("labels");
}

TEST_F(RenderTest, NineSliceButtonsKeepTheirCorners) {
    // The corner blocks are 8 x 8, the same as the caps left by the insets below: 8 + 14 = 22, and
    // 30 - 22 = 8. Stretching that reaches into a corner would spread its pale colour.
    makeTexture("button", 30, 30, [](int x, int y) {
        bool edge = x < 4 || y < 4 || x >= 26 || y >= 26;
        bool corner = (x < 8 || x >= 22) && (y < 8 || y >= 22);
        if (corner) return Color4B(255, 240, 120, 255);
        return edge ? Color4B(120, 60, 10, 255) : Color4B(210, 120, 30, 255);
    });
    float y = 560;
    for (Size size : {Size(400, 100), Size(200, 60), Size(600, 140)}) {
        Button* b = Button::create("button");
        b->setScale9Enabled(true);
        b->setCapInsets(Rect(8, 8, 14, 14));
        b->setContentSize(size);
        b->setTitleText("开始 Start");
        b->setTitleFontSize(size.height / 3);
        b->setPosition(Vec2(640, y));
        scene->addChild(b);
        // Moves down by the height of the button just placed plus 60, giving centres at 560, 400
        // and 280. The buttons do not overlap.
        y -= size.height + 60;
    }
    expectPicture("nine_slice_button");
}

TEST_F(RenderTest, ArmatureFrameAtTheCurrentTime) {
    std::filesystem::create_directories(resourceRoot() + "/vexo_action/wheel");
    Image sheet;
    // The hub's two halves differ so that its turn can be seen, and the spoke has alpha 200 so
    // that blending is drawn too.
    paintImage(sheet, 64, 32, [](int x, int y) {
        if (x < 32) return y < 16 ? Color4B(255, 80, 80, 255) : Color4B(255, 160, 160, 255);
        return Color4B(80, 160, 255, 200);
    });
    sheet.saveToFile(resourceRoot() + "/vexo_action/wheel/wheel0.png");
    writeResource("vexo_action/wheel/wheel0.plist",
                  R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)"
                  R"(<key>hub.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>)"
                  R"(<key>width</key><integer>32</integer><key>height</key><integer>32</integer></dict>)"
                  R"(<key>spoke.png</key><dict><key>x</key><integer>32</integer><key>y</key><integer>0</integer>)"
                  R"(<key>width</key><integer>32</integer><key>height</key><integer>32</integer></dict>)"
                  R"(</dict></dict></plist>)");
    // 60 frames at 60 a second make one turn last a second. The tip has no frames of its own and
    // so moves only with its parent, the arm.
    writeResource("vexo_action/wheel/wheel.ExportJson", R"({"format": "armature", "version": 1, "name": "wheel",
      "frameRate": 60, "size": [300, 300],
      "bones": [{"name": "hub", "picture": "hub.png", "scale": 2},
                {"name": "arm", "parent": "hub", "picture": "spoke.png", "x": 40},
                {"name": "tip", "parent": "arm", "picture": "spoke.png", "x": 40, "scale": 0.5}],
      "movements": [{"name": "spin", "duration": 60, "loop": true,
        "frames": {"hub": [{"frame": 0}, {"frame": 60, "rotation": 360}],
                   "arm": [{"frame": 0, "rotation": 0}, {"frame": 60, "rotation": -180, "opacity": 64}]}}]})");
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "vexo_action/wheel/wheel0.png", "vexo_action/wheel/wheel0.plist", "vexo_action/wheel/wheel.ExportJson"));
    Armature* wheel = Armature::create("wheel");
    ASSERT_NE(wheel, nullptr);
    wheel->setPosition(640, 360);
    scene->addChild(wheel);
    wheel->getAnimation()->play("spin");
    advance(0.25f);  // frame 15: the hub a quarter round, the arm back by 45 degrees
    expectPicture("armature");
}

TEST_F(RenderTest, OpacityCascadesThroughAPanel) {
    Texture2D* texture = makeTexture("marker", 64, 48, marker);
    // Eight stripes of 160 fill the 1280 width. Black beside white behind each panel makes its
    // translucency plain to see.
    for (int i = 0; i < 8; ++i) {
        auto* stripe = LayerColor::create(i % 2 ? Color4B(255, 255, 255, 255) : Color4B(0, 0, 0, 255), 160, 720);
        stripe->setPosition(static_cast<float>(i) * 160, 0);
        scene->addChild(stripe, -5);
    }
    auto* gradient = Layout::create();
    gradient->setContentSize(Size(1280, 120));
    gradient->setBackGroundColorType(Layout::BackGroundColorType::GRADIENT);
    gradient->setBackGroundColor(Color3B(255, 0, 0), Color3B(0, 0, 255));
    scene->addChild(gradient);
    float x = 200;
    for (uint8_t opacity : {255, 128, 40}) {
        auto* panel = Layout::create();
        panel->setContentSize(Size(300, 400));
        // x is the panel's middle, so the left edges fall at 50, 490 and 930. The panel at 255 is
        // the opaque one to compare with.
        panel->setPosition(Vec2(x - 150, 180));
        panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(Color3B(20, 120, 60));
        panel->setOpacity(opacity);
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(150, 260);
        s->setScale(2);
        panel->addChild(s);
        // to_string takes the uint8_t as an int, so the caption shows the number and not a
        // character.
        Label* label = Label::createWithSystemFont("透明 " + std::to_string(opacity), "Arial", 40);
        label->setPosition(150, 90);
        panel->addChild(label);
        // A label keeps its own opacity unless its parent cascades: the panel (a widget) does.
        scene->addChild(panel);
        x += 440;
    }
    expectPicture("opacity");
}

}  // namespace
}  // namespace engine
