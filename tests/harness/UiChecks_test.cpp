// The focus walk and the layout check themselves, on small screens made for each finding: what
// each reports, and that a screen without the fault passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Area.h"
#include "FocusNodeCallbacks.h"
#include "GameTest.h"
#include "UiChecks.h"
#include "renderer/Image.h"
#include "renderer/TextureCache.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace {

using engine::Vec2;
using Findings = std::vector<std::string>;

// Layer and key handler in one object, so the tests pass the same pointer as the node to look
// under and as the handler to walk. create() hands the new screen to the autorelease pool, and the
// scene's addChild is what keeps it alive.
class CheckedScreen : public engine::Layer, public FocusSpecialDispose {
public:
    static CheckedScreen* create() {
        auto* screen = new CheckedScreen();
        screen->init();
        screen->autorelease();
        return screen;
    }
};

class UiChecksTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        writePicture("other/focus_arrows.png", 30, 20);
        writePicture("ui/button.png", 100, 40);
        // An opaque picture (writePicture's are half transparent).
        engine::Image image;
        // 300 * 100 pixels of 4 bytes, all 255, give full alpha everywhere. The layout check
        // counts opaque pixels, so a half transparent picture could not stand in for this one in
        // the covering tests.
        image.initWithRawData(300, 100, std::vector<unsigned char>(300 * 100 * 4, 255));
        cover = engine::TextureCache::getInstance()->addImage(&image, "ui/cover");
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        screen = CheckedScreen::create();
        screen->setName("screen");
        scene->addChild(screen);
    }
    // With listed false the button is a visible child of the screen that the handler never hears
    // of. That is how a test gets a button no arrow can reach, or one that matters to the layout
    // check alone.
    engine::Button* button(const std::string& name, float x, float y, bool listed = true) {
        engine::Button* b = engine::Button::create("ui/button.png");
        b->setName(name);
        b->setPosition(Vec2(x, y));
        screen->addChild(b);
        if (listed) screen->push(b);
        return b;
    }
    engine::Label* label(engine::Node* parent, const std::string& name, const std::string& text, Vec2 at) {
        engine::Label* l = engine::Label::createWithSystemFont(text, "", 20);
        l->setName(name);
        l->setPosition(at);
        parent->addChild(l);
        return l;
    }
    engine::Sprite* picture(engine::Node* parent, const std::string& name, Vec2 at) {
        engine::Sprite* s = engine::Sprite::createWithTexture(cover);
        s->setName(name);
        s->setPosition(at);
        parent->addChild(s);
        return s;
    }
    // Binds the handler and runs a frame before the walk, so callers set buttons, focus, area and
    // BACK first. It keeps the findings alone; a test that needs the stops calls walkFocus itself.
    Findings walk() {
        screen->bindNode(screen, 0);
        step();
        return engine::testing::walkFocus("s", screen, [this] { step(); }).findings;
    }

    engine::Texture2D* cover = nullptr;
    engine::Scene* scene = nullptr;
    CheckedScreen* screen = nullptr;
};

TEST_F(UiChecksTest, ARowOfButtonsWithAWayOutPasses) {
    engine::Button* a = button("A", 300, 300);
    button("B", 600, 300);
    screen->bindButtonAndReturn(a);
    screen->setFocus(a);
    const engine::testing::FocusWalkResult result = [&] {
        screen->bindNode(screen, 0);
        step();
        return engine::testing::walkFocus("s", screen, [this] { step(); });
    }();
    EXPECT_EQ(result.findings, Findings{});
    EXPECT_EQ(result.stops.size(), 2u);
}

TEST_F(UiChecksTest, AButtonNoArrowReachesIsReported) {
    engine::Button* a = button("A", 300, 300);
    // B is on the screen but not pushed to the handler. A then has no arrow leading away either,
    // and as two buttons show, the exception for a one-button dialog does not apply: the BACK
    // binding is what keeps A from being reported as a trap too.
    button("B", 600, 300, false);
    screen->bindButtonAndReturn(a);
    screen->setFocus(a);
    EXPECT_EQ(walk(), Findings{"s: unreached button B"});
}

// The focus stands on a button outside the screen's regions: no arrow moves it.
TEST_F(UiChecksTest, AStopNoArrowOrBackLeavesIsATrap) {
    button("A", 300, 300);
    engine::Button* stray = button("stray", 900, 650);
    // The region ends at y 500, so A at 300 lies inside it and stray at 650 above it. No BACK
    // button is bound, which makes stray a trap. The lists are compared in order: the trap is
    // found during the walk, the unreached button after it.
    Area* row = Area::createHorizontalArea(engine::Rect(0, 0, 1280, 500));
    screen->setArea(row);
    screen->setFocus(stray);
    EXPECT_EQ(walk(), (Findings{"s: trap at stray", "s: unreached button A"}));
}

TEST_F(UiChecksTest, ADialogOfOneButtonIsLeftByOk) {
    screen->setFocus(button("A", 300, 300));
    EXPECT_EQ(walk(), Findings{});
}

TEST_F(UiChecksTest, AStopWithoutAVisibleMarkerIsReported) {
    engine::Button* a = button("A", 300, 300);
    screen->bindButtonAndReturn(a);
    screen->setFocus(a);
    // The button itself still shows, so the missing marker has to be the sole finding.
    screen->getArrow()->setOpacity(0);
    EXPECT_EQ(walk(), Findings{"s: no marker at stop A"});
}

TEST_F(UiChecksTest, AStopThatShowsNothingIsReported) {
    engine::Button* a = button("A", 300, 300);
    // Opacity 0 leaves the visible flag set, so the stop counts as transparent and not as hidden.
    // The screen beneath draws no picture that could show in its place.
    a->setOpacity(0);
    screen->bindButtonAndReturn(a);
    screen->setFocus(a);
    const Findings found = walk();
    EXPECT_EQ(found, Findings{"s: stop on transparent node A"});
}

TEST_F(UiChecksTest, ATextCoveredByALaterPictureIsReportedNotOneBehindIt) {
    // Siblings of equal z-order are drawn in the order they are added, so the order of these four
    // lines is the test. The two places are 600 apart and the picture is 300 wide, so each picture
    // meets its own text alone.
    picture(screen, "behind", Vec2(300, 500));
    label(screen, "under", "Hello", Vec2(300, 500));
    label(screen, "over", "World", Vec2(900, 500));
    picture(screen, "cover", Vec2(900, 500));
    step();
    EXPECT_EQ(engine::testing::checkLayout("s", screen),
              Findings{"s: text \"World\" of node over covered by picture cover drawn later"});
}

TEST_F(UiChecksTest, AButtonCoveredByALaterPictureIsReported) {
    // The layout check reads the draw list and not the handler, so the button need not be listed.
    // A 300 by 100 picture at the same point hides the 100 by 40 button well past the half that
    // counts as covered.
    button("A", 300, 300, false);
    picture(screen, "cover", Vec2(300, 300));
    step();
    EXPECT_EQ(engine::testing::checkLayout("s", screen), Findings{"s: button A covered by picture cover drawn later"});
}

TEST_F(UiChecksTest, ATextRunWiderThanItsPanelIsReported) {
    // The labels are children of the panel, so their positions are in its 300 by 100 space. The
    // long caption has 49 characters at size 20, far more than 300 can hold. Paths start below the
    // root given to checkLayout, hence "panel/spills".
    engine::Sprite* panel = picture(screen, "panel", Vec2(640, 360));
    label(panel, "fits", "Short", Vec2(150, 70));
    label(panel, "spills", "A caption far too long for the panel it stands on", Vec2(150, 30));
    step();
    EXPECT_EQ(engine::testing::checkLayout("s", screen),
              Findings{"s: text run \"A caption far too long for the panel it stands on\" of node panel/spills leaves "
                       "panel panel"});
}

}  // namespace
