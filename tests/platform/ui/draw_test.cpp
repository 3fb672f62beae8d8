// The drawing commands the nodes emit: what a renderer gets for each kind of node, clip scopes
// that survive the sort by global Z, colours with cascaded opacity, and the list comparison that
// lets an unchanged scene skip drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTest.h"
#include "armature/Armature.h"
#include "armature/ArmatureData.h"
#include "renderer/SpriteFrame.h"
#include "renderer/Texture2D.h"
#include "scene/ClippingNode.h"
#include "scene/DrawList.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "scene/LabelAtlas.h"
#include "scene/LayerColor.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/TextAtlas.h"

namespace {

using namespace engine;

// Small node trees are added to the running scene, the director fills a DrawList from them, and
// the tests read the resulting commands by node, with no renderer involved. Source rectangles
// count from the top left of the picture, destination rectangles from the bottom left of the node.
// draw() refills one list that the fixture owns, so commands are fetched again after each call.
// The armature tests first check parsing and poses on their own, then the commands that a pose
// leads to.
class DrawTest : public uitest::UiTest {
protected:
    const DrawList& draw() {
        director()->drawScene(list);
        return list;
    }
    DrawList list;
};

TEST_F(DrawTest, SpriteEmitsOneQuadWithItsRectangleAndFlips) {
    picture("a.png", 64, 32);
    Sprite* sprite = Sprite::create("a.png", Rect(8, 4, 16, 12));
    sprite->setFlippedX(true);
    scene->addChild(sprite);
    auto quads = draw().commandsOf(sprite);
    ASSERT_EQ(quads.size(), 1u);
    const DrawCommand& q = *quads[0];
    EXPECT_EQ(q.kind, DrawCommand::Kind::QUAD);
    EXPECT_EQ(q.texture, sprite->getTexture());
    EXPECT_EQ(q.textureId, sprite->getTexture()->getId());
    EXPECT_EQ(q.source, Rect(8, 4, 16, 12));
    EXPECT_EQ(q.dest, Rect(0, 0, 16, 12));
    // A flip travels as a flag; the source and destination rectangles stay as they would be
    // without it.
    EXPECT_TRUE(q.flipX);
    EXPECT_FALSE(q.flipY);
    EXPECT_FALSE(q.rotated);
}

TEST_F(DrawTest, TurnedFrameNamesItsStoredRegionAndTrimmedOffset) {
    picture("sheet.png", 64, 64);
    Texture2D* texture = TextureCache::getInstance()->addImage("sheet.png");
    // Shown 20 x 10, stored turned in a 10 x 20 region, trimmed from 30 x 20 and moved right by 2.
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(4, 6, 20, 10), true, Vec2(2, 0), Size(30, 20));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    frame->release();
    scene->addChild(sprite);
    auto quads = draw().commandsOf(sprite);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_TRUE(quads[0]->rotated);
    // The region keeps its corner at (4, 6) but swaps its sides, as the 20 x 10 picture lies
    // turned in the sheet.
    EXPECT_EQ(quads[0]->source, Rect(4, 6, 10, 20));
    // The trimmed picture is centred in its untrimmed size and then shifted by the offset: x = (30
    // - 20) / 2 + 2 = 7 and y = (20 - 10) / 2 + 0 = 5.
    EXPECT_EQ(quads[0]->dest, Rect(7, 5, 20, 10));
}

TEST_F(DrawTest, PartsOfATurnedPictureMapToItsStoredRegion) {
    // A 20 x 10 picture stored turned at (100, 50): its left column is the region's top row.
    const Rect shown(100, 50, 20, 10);
    EXPECT_EQ(DrawList::storedPart(shown, true, Rect(0, 0, 20, 10)), Rect(100, 50, 10, 20));
    // The part is given in the picture as shown, from its top left. Its five left columns are the
    // top five rows of the region, so 5 x 10 becomes 10 x 5.
    EXPECT_EQ(DrawList::storedPart(shown, true, Rect(0, 0, 5, 10)), Rect(100, 50, 10, 5));
    // The bottom three rows as shown are the three left columns of the region: x = 100 + (10 - 7 -
    // 3) = 100, with a width of 3.
    EXPECT_EQ(DrawList::storedPart(shown, true, Rect(0, 7, 20, 3)), Rect(100, 50, 3, 20));
    // Without a turn the part is simply moved by the region's corner: 100 + 2 and 50 + 3.
    EXPECT_EQ(DrawList::storedPart(shown, false, Rect(2, 3, 4, 5)), Rect(102, 53, 4, 5));
}

TEST_F(DrawTest, OpacityCascadesIntoTheColourOfEachCommand) {
    auto* panel = Layout::create();  // widgets cascade opacity
    panel->setOpacity(128);
    auto* inner = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    inner->setOpacity(128);
    panel->addChild(inner);
    scene->addChild(panel);
    auto fills = draw().commandsOf(inner);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->kind, DrawCommand::Kind::FILL);
    // Two opacities of 128 multiply: 255 * (128 / 255) * (128 / 255) is about 64. Red stays at
    // 255, so the colour is not premultiplied by its alpha.
    EXPECT_NEAR(fills[0]->color.a, 64, 1);
    EXPECT_EQ(fills[0]->color.r, 255);
}

TEST_F(DrawTest, HiddenAndTransparentNodesDrawNothing) {
    auto* hidden = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    hidden->setVisible(false);
    auto* clear = LayerColor::create(Color4B(255, 0, 0, 0), 10, 10);
    scene->addChild(hidden);
    scene->addChild(clear);
    // Both nodes leave the list empty; a fully transparent colour yields no command, not one with
    // alpha 0.
    EXPECT_TRUE(draw().commands().empty());
}

TEST_F(DrawTest, ClipScopeHoldsItsCommandsThroughTheGlobalZSort) {
    auto* stencil = DrawNode::create();
    stencil->drawSolidRect(Vec2(0, 0), Vec2(100, 50), Color4F::WHITE);
    auto* clip = ClippingNode::create(stencil);
    clip->setPosition(10, 20);
    auto* inside = LayerColor::create(Color4B(0, 255, 0, 255), 300, 300);
    inside->setGlobalZOrder(5);  // sorts after the sibling outside the clip
    clip->addChild(inside);
    scene->addChild(clip);
    auto* outside = LayerColor::create(Color4B(0, 0, 255, 255), 300, 300);
    scene->addChild(outside);
    const auto& commands = draw().commands();
    // The clip was added first, but its push and pop move behind the outside layer together with
    // the layer they enclose. If they kept their place in the tree, the inside layer would be
    // drawn unclipped.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].node, outside);
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::CLIP_PUSH);
    EXPECT_EQ(commands[2].node, inside);
    EXPECT_EQ(commands[3].kind, DrawCommand::Kind::CLIP_POP);
    EXPECT_EQ(commands[2].clip, commands[1].clip);
    // Scope 0 stands for no clipping; other numbers index the list's scopes.
    EXPECT_EQ(commands[0].clip, 0);
    // The stencil's 100 x 50 rectangle, moved by the clip node's position of (10, 20). The 300 x
    // 300 layer inside does not widen it.
    EXPECT_EQ(list.scopes()[static_cast<size_t>(commands[2].clip)].world, Rect(10, 20, 100, 50));
}

TEST_F(DrawTest, NestedClipsAreCutToTheirParent) {
    auto* outer = Layout::create();
    outer->setContentSize(Size(100, 100));
    outer->setClippingEnabled(true);
    auto* inner = Layout::create();
    inner->setContentSize(Size(100, 100));
    inner->setPosition(Vec2(50, 60));
    inner->setClippingEnabled(true);
    auto* fill = LayerColor::create(Color4B(0, 0, 0, 255), 10, 10);
    inner->addChild(fill);
    outer->addChild(inner);
    scene->addChild(outer);
    auto fills = draw().commandsOf(fill);
    ASSERT_EQ(fills.size(), 1u);
    // The inner panel reaches from (50, 60) to (150, 160) and the outer one ends at (100, 100), so
    // 50 x 40 remains. The commands need just this one rectangle, with no walk up the parents.
    EXPECT_EQ(list.scopes()[static_cast<size_t>(fills[0]->clip)].world, Rect(50, 60, 50, 40));
}

TEST_F(DrawTest, NineSliceButtonKeepsItsCornersAndCentresItsTitle) {
    picture("btn.png", 30, 30);
    Button* button = Button::create("btn.png");
    button->setScale9Enabled(true);
    // The insets name the stretching centre of the 30 x 30 picture, which leaves corners of 10 x
    // 10.
    button->setCapInsets(Rect(10, 10, 10, 10));
    button->setContentSize(Size(200, 60));
    button->setTitleText("OK");
    scene->addChild(button);
    auto commands = draw().commandsOf(button);
    // The slices come row by row from the top left, so 0 is the first corner, 4 the middle and 8
    // the last corner. The middle gets what the corners leave: 200 - 20 = 180 by 60 - 20 = 40. The
    // title comes last and so lies on top.
    ASSERT_EQ(commands.size(), 10u) << "nine slices and the title";
    EXPECT_EQ(commands[0]->source, Rect(0, 0, 10, 10)) << "the top-left corner";
    EXPECT_EQ(commands[0]->dest, Rect(0, 50, 10, 10));
    EXPECT_EQ(commands[4]->dest, Rect(10, 10, 180, 40)) << "the middle stretches";
    EXPECT_EQ(commands[8]->dest, Rect(190, 0, 10, 10)) << "the bottom-right corner";
    const DrawCommand& title = *commands[9];
    EXPECT_EQ(title.kind, DrawCommand::Kind::TEXT);
    EXPECT_EQ(title.text, "OK");
    EXPECT_NEAR(title.dest.getMidX(), 100, 0.01);
    EXPECT_NEAR(title.dest.getMidY(), 30, 0.01);
}

TEST_F(DrawTest, LoadingBarShowsItsShareOfThePicture) {
    picture("bar.png", 200, 20);
    LoadingBar* bar = LoadingBar::create("bar.png", 25);
    bar->setContentSize(Size(400, 20));
    // The bar is filled from its right end. 25 percent of the 200-pixel picture is the 50 pixels
    // from x = 150, shown on 25 percent of the 400-point width, which is 100 points from x = 300.
    // Cutting both rectangles by the same share keeps the picture from being squeezed.
    bar->setDirection(LoadingBar::Direction::RIGHT);
    scene->addChild(bar);
    auto quads = draw().commandsOf(bar);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0]->source, Rect(150, 0, 50, 20));
    EXPECT_EQ(quads[0]->dest, Rect(300, 0, 100, 20));
}

TEST_F(DrawTest, CharacterMapsDrawOneCellPerCharacterAndSkipUnknownOnes) {
    picture("digits.png", 120, 20);  // twelve cells of 10 x 20, "0" first
    // A cell's index is the distance of its character from '0', so '1' starts at x = 10 and '5' at
    // x = 50. 'x' lies 72 places after '0', far beyond the twelve cells.
    auto* atlas = LabelAtlas::create("1x5", "digits.png", 10, 20, '0');
    auto* text = TextAtlas::create("91", "digits.png", 10, 20, "0");
    scene->addChild(atlas);
    scene->addChild(text);
    draw();
    auto atlasCells = list.commandsOf(atlas);
    ASSERT_EQ(atlasCells.size(), 2u) << "\"x\" has no cell";
    EXPECT_EQ(atlasCells[0]->source, Rect(10, 0, 10, 20));
    EXPECT_EQ(atlasCells[1]->source, Rect(50, 0, 10, 20));
    EXPECT_EQ(atlasCells[1]->dest, Rect(20, 0, 10, 20)) << "the cell keeps the place of its character";
    auto textCells = list.commandsOf(text);
    ASSERT_EQ(textCells.size(), 2u);
    // '9' is cell 9 and starts at 9 * 10 = 90.
    EXPECT_EQ(textCells[0]->source, Rect(90, 0, 10, 20));
    EXPECT_EQ(textCells[1]->dest, Rect(10, 0, 10, 20));
}

TEST_F(DrawTest, EditBoxShowsItsPlaceholderOrMaskedTextCutToTheBox) {
    picture("box.png", 30, 30);
    EditBox* box = EditBox::create(Size(300, 50), "box.png");
    box->setPlaceHolder("手机号 phone");
    box->setPlaceholderFontColor(Color4B(128, 128, 128, 255));
    scene->addChild(box);
    draw();
    auto commands = list.commandsOf(box);
    ASSERT_EQ(commands.size(), 10u) << "nine slices and the placeholder";
    EXPECT_EQ(commands[9]->text, "手机号 phone");
    EXPECT_EQ(commands[9]->color, Color4B(128, 128, 128, 255));
    EXPECT_NE(commands[9]->clip, 0) << "the text is cut to the box";
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setText("secret");
    draw();
    // One star stands for each of the six characters of "secret".
    EXPECT_EQ(list.commandsOf(box).back()->text, "******") << "a password never reaches the drawing";
}

TEST_F(DrawTest, EditBoxOpacityHidesItsBackgroundButNotItsText) {
    picture("box.png", 30, 30);
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    scene->addChild(parent);
    EditBox* box = EditBox::create(Size(300, 50), "box.png");
    box->setText("13800000000");
    // The box's own opacity of 0 removes its nine background slices, which leaves a single
    // command.
    box->setOpacity(0);
    parent->addChild(box);
    struct Case {
        uint8_t parentOpacity;
        uint8_t textAlpha;
    };
    // The expected alpha equals the parent's opacity. If the box's own 0 were multiplied in as
    // well, the text would disappear in both cases.
    for (const Case& c : {Case{255, 255}, Case{128, 128}}) {
        parent->setOpacity(c.parentOpacity);
        draw();
        auto commands = list.commandsOf(box);
        ASSERT_EQ(commands.size(), 1u) << "no background slices, only the text";
        EXPECT_EQ(commands[0]->text, "13800000000");
        EXPECT_EQ(commands[0]->color.a, c.textAlpha) << "the text fades with the parent only";
    }
}

TEST_F(DrawTest, LabelEmitsOneRunPerLineAligned) {
    // No fixed size is given, so the label is as wide as its longest line. The short line
    // therefore ends at the label's right edge, while the long one begins at 0.
    Label* label = Label::createWithSystemFont("ab\nlonger line", "Arial", 20, Size::ZERO, TextHAlignment::RIGHT);
    scene->addChild(label);
    auto runs = draw().commandsOf(label);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->text, "ab");
    EXPECT_NEAR(runs[0]->dest.getMaxX(), label->getContentSize().width, 0.01) << "right-aligned";
    EXPECT_NEAR(runs[1]->dest.getMinX(), 0, 0.01);
    EXPECT_GT(runs[0]->dest.getMinY(), runs[1]->dest.getMinY()) << "the first line is on top";
}

TEST_F(DrawTest, UnchangedSceneGivesAnEqualListAndAChangeDoesNot) {
    picture("a.png", 8, 8);
    Sprite* sprite = Sprite::create("a.png");
    scene->addChild(sprite);
    // A separate list is needed, since draw() overwrites the fixture's own and would leave nothing
    // to compare with.
    DrawList before;
    director()->drawScene(before);
    EXPECT_EQ(draw(), before);
    // A move by a single point is enough to make the lists differ, so a skipped drawing cannot
    // hide it.
    sprite->setPositionX(1);
    EXPECT_NE(draw(), before);
}

// One bone, 10 points right of the anchor, turning a quarter over 60 frames and fading out.
const char* kSpinFile = R"({"format": "armature", "version": 1, "name": "spin", "frameRate": 60, "size": [40, 40],
  "bones": [{"name": "root", "picture": "star.png", "x": 10},
            {"name": "tip", "parent": "root", "picture": "star.png", "y": 5, "opacity": 128}],
  "movements": [{"name": "turn", "duration": 60,
                 "frames": {"root": [{"frame": 0}, {"frame": 60, "rotation": 90, "opacity": 0}]}}]})";

TEST(ArmaturePose, KeysInterpolateAndHoldAtTheEnds) {
    std::string error;
    auto data = parseArmature(kSpinFile, error);
    ASSERT_TRUE(data) << error;
    // The parent is named in the file and resolved to its position in the bone list, where "root"
    // is 0.
    EXPECT_EQ(data->bones[1].parentIndex, 0);
    // The arguments are movement, bone and frame. Frame 30 lies halfway between the keys at 0 and
    // 60, so the rotation is 90 / 2 = 45 and the opacity 255 / 2 = 127.5.
    EXPECT_FLOAT_EQ(data->poseAt(0, 0, 30).rotation, 45);
    EXPECT_FLOAT_EQ(data->poseAt(0, 0, 30).position.x, 10) << "the rest position stays";
    EXPECT_FLOAT_EQ(data->poseAt(0, 0, 30).opacity, 127.5f);
    EXPECT_FLOAT_EQ(data->poseAt(0, 0, 90).rotation, 90) << "held after the last key";
    EXPECT_FLOAT_EQ(data->poseAt(-1, 0, 30).rotation, 0) << "no movement: the rest pose";
    // "tip" has no keys in this movement, so it keeps the 128 from its own entry in the bone list.
    EXPECT_FLOAT_EQ(data->poseAt(0, 1, 30).opacity, 128) << "a bone without a track rests";
}

TEST(ArmaturePose, FaultyKeysAreRefused) {
    struct Case {
        const char* name;
        const char* frames;
        const char* fault;
    } cases[] = {
        {"unknown_bone", R"({"nose": [{"frame": 0}]})", "no such bone"},
        {"no_keys", R"({"root": []})", "list of keys"},
        {"out_of_order", R"({"root": [{"frame": 5}, {"frame": 5}]})", "before the key above"},
        {"past_the_end", R"({"root": [{"frame": 61}]})", "frame"},
        {"unknown_key", R"({"root": [{"frame": 0, "skew": 3}]})", "skew"},
    };
    // The frame numbers of a track must strictly increase, so two keys at 5 are refused. They may
    // reach the duration but not pass it: 61 fails here, while the spin file above has a valid key
    // at 60. An unknown field is an error too, and is not skipped.
    for (const Case& c : cases) {
        std::string file = std::string(R"({"format": "armature", "version": 1, "name": "x", "bones": [{"name": "root"}],
          "movements": [{"name": "m", "duration": 60, "frames": )") +
                           c.frames + "}]}";
        std::string error;
        EXPECT_FALSE(parseArmature(file, error)) << c.name;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(DrawTest, ArmatureDrawsItsBonesInThePoseOfTheCurrentTime) {
    picture("vexo_action/spin/spin0.png", 16, 16);
    writeResource(
        "vexo_action/spin/spin0.plist",
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)"
        R"(<key>star.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>)"
        R"(<key>width</key><integer>8</integer><key>height</key><integer>8</integer></dict></dict></dict></plist>)");
    writeResource("vexo_action/spin/spin.ExportJson", kSpinFile);
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "vexo_action/spin/spin0.png", "vexo_action/spin/spin0.plist", "vexo_action/spin/spin.ExportJson"));
    Armature* armature = Armature::create("spin");
    ASSERT_NE(armature, nullptr);
    armature->setPosition(100, 100);  // anchored in its middle
    scene->addChild(armature);
    armature->getAnimation()->play("turn");
    // Half a second at 60 frames per second is frame 30, the middle of the turn.
    advance(0.5f);
    auto quads = draw().commandsOf(armature);
    ASSERT_EQ(quads.size(), 2u);
    const DrawCommand& root = *quads[0];
    // The node's middle lies at (100, 100) and the root bone rests 10 to the right of it.
    EXPECT_NEAR(root.transform.tx, 110, 0.01) << "10 right of the anchor";
    // The y axis points up, so a clockwise turn gives a negative b, here -sin(45 degrees).
    EXPECT_NEAR(root.transform.b, -std::sin(3.14159265 / 4), 1e-4) << "turned 45 degrees clockwise";
    EXPECT_EQ(root.dest, Rect(-4, -4, 8, 8)) << "the picture is centred on the bone";
    EXPECT_NEAR(root.color.a, 128, 1);
    // The tip's own 128 is multiplied by the root's 127.5 at this frame: 128 * 127.5 / 255 = 64.
    EXPECT_NEAR(quads[1]->color.a, 64, 1) << "a child fades with its parent";
}

// Collects the ids it is told about, in the order in which the textures are freed.
class FreedRecorder : public Texture2D::Observer {
public:
    void textureFreed(uint64_t id) override { freed.push_back(id); }
    std::vector<uint64_t> freed;
};

TEST_F(DrawTest, TexturesTellObserversWhenFreedAndIdsAreNeverReused) {
    FreedRecorder recorder;
    Texture2D::addObserver(&recorder);
    picture("a.png", 8, 8);
    picture("b.png", 8, 8);
    uint64_t first = TextureCache::getInstance()->addImage("a.png")->getId();
    // The cache holds the last reference to the texture, so removing the key frees it at once and
    // the recorder hears of it.
    TextureCache::getInstance()->removeTextureForKey("a.png");
    // Loaded after the first texture is gone, so its memory may well be reused; an id that differs
    // even then can serve as a key for whatever is kept per texture.
    uint64_t second = TextureCache::getInstance()->addImage("b.png")->getId();
    // The recorder is a local object and must be taken off the list before it is destroyed.
    // Otherwise the fixture's clearing of the cache, which frees "b.png" later, would call an
    // object that no longer exists.
    Texture2D::removeObserver(&recorder);
    EXPECT_EQ(recorder.freed, std::vector<uint64_t>{first});
    EXPECT_NE(first, second);
}

}  // namespace
