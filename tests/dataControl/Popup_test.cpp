// The pop-up animations on the stepped frame clock and the generic hint dialog over the packaged
// layout: button row, focus, BACK, and keys only once the dialog has entered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "PopupLayer.h"
#include "RemoteKeyEntry.h"
#include "SceneDiamondsIn.h"
#include "SceneFadeOut.h"
#include "SceneSkipManage.h"
#include "platform/FileUtils.h"
#include "qxHint.h"
#include "qxTransitionScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace {

using engine::Button;
using engine::KeyCode;
using engine::Node;
using engine::Widget;

// Runs pop-ups and dialogs against the packaged resources, with key presses routed through onKey
// as the native entry. Whatever outlives a test, the key entry and a pending scene change, is
// undone in TearDown.
class PopupTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
        // Has to come before a dialog is created, because qxHint reads its layout and pictures
        // from the resource root.
        usePackage();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override {
        engine::testing::setNativeKeyEntry(nullptr);
        // The manager is a singleton, so a replacement left waiting here would reach into the next
        // test.
        SceneSkipManage::getInstance()->cancelPending();
        GameTest::TearDown();
    }
    static void usePackage() {
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        // Lookups cached under the former root would otherwise still answer for the new one.
        files->purgeCachedEntries();
    }
    // A dialog whose buttons record their clicks by name.
    qxHint* dialog(const std::vector<std::string>& names) {
        qxHint* hint = qxHint::create();
        EXPECT_NE(hint, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // and null handed back for the caller to check.
        if (!hint) return nullptr;
        for (const std::string& name : names) {
            Button* button = hint->addButton();
            button->setName(name);
            button->loadTextures("HintUI/btn_sure.png", "HintUI/btn_sure_press.png", "");
            // Reacts to ENDED alone, so one full press adds one name. It captures the fixture, so
            // the dialog must not be pressed after the test object is gone.
            button->addTouchEventListener([this, name](engine::Ref*, Widget::TouchEventType type) {
                if (type == Widget::TouchEventType::ENDED) clicks.push_back(name);
            });
        }
        return hint;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> clicks;
};

// --- animations ------------------------------------------------------------------------------

struct FrameRow {
    int frames;  // 1/60 s frames since the animation began
    float scale;
    int opacity;
};

TEST_F(PopupTest, OpenGrowsAndFadesInOverTwoTenthsOfASecond) {
    Node* panel = Node::create();
    scene->addChild(panel);
    int done = 0;
    EXPECT_EQ(openPopup(panel, [&] { ++done; }), panel);
    const FrameRow rows[] = {{0, 0.8f, 0}, {6, 0.9f, 127}, {11, 0.9833333f, 233}, {12, 1.0f, 255}};
    // Counts on across the rows, so each row steps just the difference from the one before.
    int frames = 0;
    for (const FrameRow& row : rows) {
        while (frames < row.frames) {
            // Checked before every step, so the callback can come no earlier than the twelfth
            // frame.
            EXPECT_EQ(done, 0) << "called back early, frame " << frames;
            step();
            ++frames;
        }
        SCOPED_TRACE(row.frames);
        EXPECT_NEAR(panel->getScaleX(), row.scale, 1e-5);
        EXPECT_NEAR(panel->getScaleY(), row.scale, 1e-5);
        EXPECT_NEAR(panel->getOpacity(), row.opacity, 1);
    }
    EXPECT_EQ(done, 1);
    advance(1);
    EXPECT_EQ(done, 1);
}

TEST_F(PopupTest, CloseShrinksFadesOutThenCallsBackOnce) {
    Node* panel = Node::create();
    scene->addChild(panel);
    int done = 0;
    // The callback removes the panel itself, as a real dialog's would. The panel may be freed on
    // frame 12, so the rows stop at 11 and afterwards the test looks at the scene's child count
    // instead.
    closePopup(panel, [&] {
        ++done;
        panel->removeFromParentAndCleanup(true);
    });
    const FrameRow rows[] = {{0, 1.0f, 255}, {6, 0.9f, 127}, {11, 0.8166667f, 21}};
    int frames = 0;
    for (const FrameRow& row : rows) {
        while (frames < row.frames) {
            step();
            ++frames;
        }
        SCOPED_TRACE(row.frames);
        EXPECT_NEAR(panel->getScaleX(), row.scale, 1e-5);
        EXPECT_NEAR(panel->getOpacity(), row.opacity, 1);
        EXPECT_EQ(done, 0);
    }
    step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Starts a second opening and then a closing, each 0.1 s into a 0.2 s animation. The node must
// keep a single running action, the newest, and a replaced animation must not call back.
TEST_F(PopupTest, OpenWithoutCallbackOnlyAnimatesAndClosingStopsAnOpening) {
    Node* panel = Node::create();
    scene->addChild(panel);
    PopupLayer(panel, 0.2f, 0.8f, 0, nullptr);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 1u);
    advance(0.1f);
    int opened = 0, closed = 0;
    PopupLayer(panel, 0.2f, 0.8f, 0, [&] { ++opened; });
    advance(0.1f);
    DestroyLayer(panel, 0.2f, 0.8f, 0, [&] { ++closed; });
    EXPECT_EQ(panel->getNumberOfRunningActions(), 1u);
    // Well beyond the 0.1 s the interrupted opening had left, so its callback would have shown up
    // by now.
    advance(1);
    EXPECT_EQ(opened, 0) << "the opening went on under the closing";
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.8f);
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_EQ(DestroyLayer(nullptr, 0.2f, 0.8f, 0, nullptr), nullptr);
    EXPECT_TRUE(log().contains("DestroyLayer: the node is null"));
}

// --- the hint dialog -------------------------------------------------------------------------

TEST_F(PopupTest, ButtonsAreSpreadEvenlyAndTheFirstKeepsTheFocus) {
    qxHint* hint = dialog({"only"});
    ASSERT_NE(hint, nullptr);
    scene->addChild(hint);
    // The packaged layout and its pictures load without a complaint.
    for (const engine::LogLine& line : log().lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << line.text;
    // Saved as a number because the later rows are checked against it after this first dialog has
    // been removed.
    const float width = hint->getBackground()->getContentSize().width;
    ASSERT_GT(width, 0);
    EXPECT_TRUE(hint->getContent()->isVisible());
    Button* only = hint->getButtons().at(0);
    EXPECT_EQ(only->getParent(), hint->getBackground());
    EXPECT_EQ(only->getPosition(), engine::Vec2(width / 2, 60));
    step();  // the focus shows once the dialog's handler has joined
    EXPECT_EQ(hint->getFocusHandler().getFocus(), only);
    hint->removeFromParentAndCleanup(true);

    // Rows of two and three.
    qxHint* three = dialog({"a", "b"});
    EXPECT_EQ(three->getButtons().at(0)->getPosition(), engine::Vec2(width / 4, 60));
    EXPECT_EQ(three->getButtons().at(1)->getPosition(), engine::Vec2(3 * width / 4, 60));
    // Adding a button moves those already there. Button k of n stands at width * (2k + 1) / (2n),
    // so the first goes from width / 4 to width / 6.
    three->addButton();
    const float xs[] = {width / 6, width / 2, 5 * width / 6};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(three->getButtons().at(k)->getPositionX(), xs[k]) << k;
        EXPECT_FLOAT_EQ(three->getButtons().at(k)->getPositionY(), 60) << k;
    }
    scene->addChild(three);
    step();
    EXPECT_EQ(three->getFocusHandler().getFocus(), three->getButtons().at(0));
}

// ENTER presses the focused button 1, "exit"; BACK presses the return button 0, "download"; LEFT
// then brings the focus to "download" for the last ENTER. The refused indices 5 and 7 must leave
// the earlier choices standing.
TEST_F(PopupTest, OkPressesTheFocusedButtonAndBackTheReturnButton) {
    qxHint* hint = dialog({"download", "exit"});
    hint->setTitle("hint/hint_icon.png");
    hint->setContent("hint/hint_outserver.png");
    hint->setButtonFocus(1);
    hint->setReturnButton(0);
    hint->setReturnButton(5);  // refused
    hint->setButtonFocus(7);   // refused
    EXPECT_TRUE(log().contains("qxHint::setReturnButton: no button 5 of 2"));
    EXPECT_TRUE(log().contains("qxHint::setButtonFocus: no button 7 of 2"));
    EXPECT_EQ(hint->getTitle()->getPicture().getName(), "hint/hint_icon.png");
    EXPECT_EQ(hint->getContent()->getPicture().getName(), "hint/hint_outserver.png");
    scene->addChild(hint);
    step();
    tapKey(KeyCode::KEY_ENTER);
    tapKey(KeyCode::KEY_BACK);
    tapKey(KeyCode::KEY_LEFT_ARROW);
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(clicks, (std::vector<std::string>{"exit", "download", "download"}));
}

TEST_F(PopupTest, KeysReachTheDialogOnlyOnceItHasEntered) {
    qxHint* hint = dialog({"ok"});
    EXPECT_FALSE(hint->getFocusHandler().isCanActivity());
    // On the new scene of a transition the dialog waits for the transition's end.
    engine::Scene* next = engine::Scene::create();
    next->addChild(hint);
    SceneSkipManage::getInstance()->replaceScene(
        qxTransitionScene::create(SceneFadeOut::create(0.1f), SceneDiamondsIn::create(0.1f, 320, 320), next));
    // One frame puts the transition on stage, so the key below arrives while the dialog's scene is
    // still coming in.
    step();
    ASSERT_TRUE(director()->isRunningSceneTransition());
    EXPECT_FALSE(hint->getFocusHandler().isCanActivity());
    tapKey(KeyCode::KEY_ENTER);
    // The early key is dropped, not saved up: the final list holds one "ok", from the press after
    // the transition.
    EXPECT_TRUE(clicks.empty());
    ASSERT_TRUE(advanceUntil([&] { return runningScene() == next; }, 3));
    EXPECT_TRUE(hint->getFocusHandler().isCanActivity());
    // As in the button row test, the focus handler needs a frame to join before it receives keys.
    step();
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
}

// A dialog whose scene is never shown (a replacement that lost to a later one) goes with it.
TEST_F(PopupTest, DialogNeverShownHoldsNoReferenceOnItself) {
    qxHint* hint = dialog({"ok"});
    // Without this reference the next step could free the dialog, and reading its count would
    // touch freed memory.
    hint->retain();
    step();  // the autorelease pool lets go
    // The one reference left is the test's own; a higher count would mean the dialog, or something
    // it owns, keeps it alive.
    EXPECT_EQ(hint->getReferenceCount(), 1u);
    hint->release();
}

TEST_F(PopupTest, MissingLayoutMakesNoDialog) {
    auto* files = engine::FileUtils::getInstance();
    // Back to the test's own resource folder, where no layout exists yet.
    files->setDefaultResourceRootPath(resourceRoot());
    files->purgeCachedEntries();
    EXPECT_EQ(qxHint::create(), nullptr);
    // A well-formed layout without the expected children has to fail as the absent file does, with
    // null and a log line.
    writeResource(qxHint::layoutFile,
                  R"({"format": "layout", "version": 1, "root": {"type": "Layout", "name": "HintUI"}})");
    // Keeps a cached result of the first, failed lookup from hiding the new file.
    files->purgeCachedEntries();
    EXPECT_EQ(qxHint::create(), nullptr);
    EXPECT_TRUE(log().contains("lacks one of Image_recharge_bg"));
}

}  // namespace
