// The handlers screens own: buttons pressed by OK, digits and BACK, the focus arrow, per-node
// focus callbacks and edit boxes opened from the remote.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Edit.h"
#include "FocusArrowsButton.h"
#include "FocusNodeCallbacks.h"
#include "GameTest.h"
#include "KeyEditBox.h"
#include "RemoteKeyEntry.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/TextInput.h"

namespace {

using engine::Button;
using engine::KeyCode;
using engine::Node;
using engine::Vec2;
using engine::Widget;

// A screen layer that is its own arrow handler, as the screens of the game are.
class ButtonScreen : public engine::Layer, public FocusSpecialDispose {
public:
    static ButtonScreen* create() {
        auto* screen = new ButtonScreen();
        screen->init();
        screen->autorelease();
        return screen;
    }
};

class ButtonFocusTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
        writePicture("other/focus_arrows.png", 30, 20);
        writePicture("ui/button.png", 100, 40);
        writePicture("other/inlable.png", 20, 20);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        screen = ButtonScreen::create();
        scene->addChild(screen);
        for (const char* name : {"A", "B", "C"}) button(name, 200.0f + 300 * static_cast<float>(buttons.size()), 300);
        screen->findButtonAndPush(screen);
        screen->bindNode(screen, 0);
        step();
    }
    void TearDown() override {
        engine::testing::setNativeKeyEntry(nullptr);
        GameTest::TearDown();
    }
    Button* button(const std::string& name, float x, float y, Node* parent = nullptr) {
        Button* b = Button::create("ui/button.png");
        b->setName(name);
        b->setPosition(x, y);
        b->addTouchEventListener([this, name](engine::Ref*, Widget::TouchEventType type) {
            const char* phase[] = {"began", "moved", "ended", "canceled"};
            touches.push_back(name + ":" + phase[static_cast<int>(type)]);
        });
        (parent ? parent : screen)->addChild(b);
        buttons.push_back(b);
        return b;
    }
    std::string focusName() const { return screen->getFocus() ? screen->getFocus()->getName() : "none"; }

    engine::Scene* scene = nullptr;
    ButtonScreen* screen = nullptr;
    std::vector<Button*> buttons;
    std::vector<std::string> touches;
};

TEST_F(ButtonFocusTest, OkOnTheFocusedButtonClicksItOnceAtTheRelease) {
    screen->setFocus(buttons[1]);
    pressKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(touches, std::vector<std::string>{"B:began"});
    releaseKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(touches, (std::vector<std::string>{"B:began", "B:ended"}));
    EXPECT_TRUE(buttons[1]->isHighlighted()) << "the focus look stays after the click";
}

TEST_F(ButtonFocusTest, MovingTheFocusBetweenPressAndReleaseClicksNothing) {
    screen->setFocus(buttons[0]);
    pressKey(KeyCode::KEY_ENTER);
    pressKey(KeyCode::KEY_RIGHT_ARROW);
    releaseKey(KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(focusName(), "B");
    releaseKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(touches, std::vector<std::string>{"A:began"});
    EXPECT_FALSE(buttons[0]->isHighlighted());
    EXPECT_TRUE(buttons[1]->isHighlighted());
}

TEST_F(ButtonFocusTest, BackPressesItsButtonEvenWhenItIsNotListed) {
    Button* close = button("close", 1200, 650);  // not pushed
    screen->bindButtonAndReturn(close);
    screen->setFocus(buttons[0]);
    tapKey(KeyCode::KEY_BACK);
    EXPECT_EQ(touches, (std::vector<std::string>{"close:began", "close:ended"}));
    EXPECT_EQ(focusName(), "A");
    EXPECT_FALSE(close->isHighlighted());

    touches.clear();
    screen->bindButtonAndReturn(buttons[2]);  // a listed one: the focus moves to it first
    tapKey(KeyCode::KEY_BACK);
    EXPECT_EQ(focusName(), "C");
    EXPECT_EQ(touches, (std::vector<std::string>{"C:began", "C:ended"}));
}

struct DigitCase {
    const char* name;
    unsigned slot;  // what bindButtonAndNumber is given
    KeyCode key;
    bool clicks;
};

TEST_F(ButtonFocusTest, DigitKeysPressOnlyTheirOwnBinding) {
    const DigitCase cases[] = {
        {"boundDigit", 3, KeyCode::KEY_3, true},
        {"otherDigit", 3, KeyCode::KEY_5, false},
        {"slotTenIsNoDigit", 10, KeyCode::KEY_BACK, false},
        {"zero", 0, KeyCode::KEY_0, true},
    };
    for (const DigitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = std::make_unique<FocusButton>();
        Button* target = button(c.name, 640, 100);
        fresh->bindButtonAndNumber(target, c.slot);
        fresh->bindNode(screen, 1);  // above the screen's own handler
        step();
        touches.clear();
        tapKey(c.key);
        EXPECT_EQ(touches.size(), c.clicks ? 2u : 0u);
    }
}

TEST_F(ButtonFocusTest, AWidgetThatCannotBePressedIgnoresItsKey) {
    screen->bindButtonAndNumber(buttons[0], 1);
    buttons[0]->setEnabled(false);
    tapKey(KeyCode::KEY_1);
    buttons[0]->setEnabled(true);
    buttons[0]->setTouchEnabled(false);
    tapKey(KeyCode::KEY_1);
    screen->setFocus(buttons[0]);
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_TRUE(touches.empty());
}

TEST_F(ButtonFocusTest, AClickThatClosesTheScreenIsSafe) {
    buttons[0]->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) screen->removeFromParent();  // destroys the handler too
    });
    screen->setFocus(buttons[0]);
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    tapKey(KeyCode::KEY_ENTER);  // nobody is left to take keys
}

TEST_F(ButtonFocusTest, FindButtonAndPushTakesButtonsDepthFirst) {
    auto* panel = engine::Layer::create();
    screen->addChild(panel);
    button("inner", 0, 0, panel);
    button("outer", 0, 0);
    ButtonScreen* other = ButtonScreen::create();
    other->findButtonAndPush(screen);
    std::vector<std::string> order;
    for (Node* n : other->getFocusList()) order.push_back(n->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "inner", "outer"}));
}

TEST_F(ButtonFocusTest, TheArrowStandsOnTheFocusedButtonAndBobs) {
    screen->setFocus(buttons[1]);
    engine::Sprite* arrow = screen->getArrow();
    ASSERT_EQ(arrow->getParent(), buttons[1]);
    EXPECT_EQ(arrow->getRotation(), 0);
    EXPECT_EQ(arrow->getPosition(), Vec2(50, 40));
    EXPECT_EQ(arrow->getGlobalZOrder(), 1000);
    advance(0.25f);
    EXPECT_GT(arrow->getPositionY(), 40);
    advance(0.75f);
    EXPECT_NEAR(arrow->getPositionY(), 40, 1.0f);  // up and back down in one second

    screen->setFocus(buttons[2]);
    EXPECT_EQ(arrow->getParent(), buttons[2]);
    EXPECT_EQ(arrow->getPosition(), Vec2(50, 40));
}

TEST_F(ButtonFocusTest, AtTheTopOfTheScreenTheArrowHangsBelowTurnedRound) {
    Button* top = button("top", 640, 690);  // its top edge at 730: no room above
    screen->push(top);
    screen->setFocus(top);
    engine::Sprite* arrow = screen->getArrow();
    EXPECT_EQ(arrow->getRotation(), 180);
    EXPECT_EQ(arrow->getPosition(), Vec2(50, 0));
    advance(0.25f);
    EXPECT_LT(arrow->getPositionY(), 0);
}

// Where the arrow would lie over another listed node, it seems to mark that one: it moves to the
// next free side (below turned round, then left, then right of the node).
TEST_F(ButtonFocusTest, TheArrowTakesTheFirstSideThatCoversNoOtherListedNode) {
    struct Case {
        const char* what;
        Vec2 focused;
        std::vector<Vec2> neighbours;
        float rotation;
        Vec2 tip;
    };
    const Case cases[] = {
        {"a button just above", Vec2(640, 300), {Vec2(640, 350)}, 180, Vec2(50, 0)},
        {"top of the screen, a button just below", Vec2(640, 690), {Vec2(640, 640)}, 270, Vec2(10, 20)},
        {"buttons above, below and on the left",
         Vec2(640, 300),
         {Vec2(640, 350), Vec2(640, 250), Vec2(540, 300)},
         90,
         Vec2(90, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* panel = engine::Layer::create();
        screen->addChild(panel);
        Button* focused = button("focused", c.focused.x, c.focused.y, panel);
        screen->push(focused);
        for (const Vec2& at : c.neighbours) screen->push(button("neighbour", at.x, at.y, panel));
        screen->setFocus(focused);
        engine::Sprite* arrow = screen->getArrow();
        EXPECT_EQ(arrow->getRotation(), c.rotation);
        EXPECT_EQ(arrow->getPosition(), c.tip);
        screen->setFocus(buttons[0]);
        for (Node* n : std::vector<Node*>(screen->getFocusList()))
            if (n->getParent() == panel) screen->remove(n);
        panel->removeFromParent();
    }
}

TEST_F(ButtonFocusTest, TheArrowLeavesShownTextsReadableButMayCoverItsOwnCaption) {
    Button* focused = button("focused", 640, 300);
    screen->push(focused);
    engine::Label* caption = engine::Label::createWithSystemFont("caption", "Arial", 20);
    caption->setPosition(640, 340);  // just over the button's top edge
    screen->addChild(caption);
    screen->setFocus(focused);
    EXPECT_EQ(screen->getArrow()->getRotation(), 180);

    screen->setFocus(buttons[0]);
    caption->setVisible(false);
    screen->setFocus(focused);
    EXPECT_EQ(screen->getArrow()->getRotation(), 0);

    // A text inside the focused node is its own: the arrow stands above as usual.
    screen->setFocus(buttons[0]);
    caption->removeFromParent();
    engine::Label* own = engine::Label::createWithSystemFont("own", "Arial", 20);
    own->setPosition(50, 40);
    focused->addChild(own);
    screen->setFocus(focused);
    EXPECT_EQ(screen->getArrow()->getRotation(), 0);
}

TEST_F(ButtonFocusTest, AnArrowBesideItsNodeBobsIntoTheNodeNotOntoTheNeighbour) {
    Button* top = button("top", 640, 690);
    screen->push(top);
    screen->push(button("under", 640, 640));
    screen->setFocus(top);
    engine::Sprite* arrow = screen->getArrow();
    ASSERT_EQ(arrow->getRotation(), 270);
    advance(0.25f);
    EXPECT_GT(arrow->getPositionX(), 10);
    EXPECT_EQ(arrow->getPositionY(), 20);
    advance(0.75f);
    EXPECT_NEAR(arrow->getPositionX(), 10, 1.0f);
}

TEST_F(ButtonFocusTest, TheFocusedWidgetIsHighlightedAndLosesItWithTheFocus) {
    screen->setFocus(buttons[0]);
    EXPECT_TRUE(buttons[0]->isHighlighted());
    screen->setCanActivity(false);
    EXPECT_FALSE(buttons[0]->isHighlighted());
    EXPECT_EQ(screen->getArrow()->getParent(), nullptr);
    screen->setCanActivity(true);
    EXPECT_TRUE(buttons[0]->isHighlighted());
    EXPECT_EQ(screen->getArrow()->getParent(), buttons[0]);
}

TEST_F(ButtonFocusTest, TheLastFocusedNodeLosesTheArrowWhenTheHandlerGoes) {
    auto handler = std::make_unique<FocusArrowsButton>();
    Button* lone = button("lone", 640, 100);
    handler->push(lone);
    handler->bindNode(screen, 1);
    handler->setFocus(lone);
    ASSERT_EQ(lone->getChildrenCount(), 1u);
    handler.reset();
    EXPECT_EQ(lone->getChildrenCount(), 0u);
    EXPECT_FALSE(lone->isHighlighted());
}

TEST_F(ButtonFocusTest, AButtonHandlerThatGoesTakesItsHighlightAlong) {
    auto handler = std::make_unique<FocusButton>();
    handler->push(buttons[0]);
    handler->bindNode(screen, 1);
    handler->setFocus(buttons[0]);
    ASSERT_TRUE(buttons[0]->isHighlighted());
    handler.reset();
    EXPECT_FALSE(buttons[0]->isHighlighted());
}

TEST_F(ButtonFocusTest, FocusCallbacksRunAfterTheArrowHasMoved) {
    std::vector<std::string> seen;
    screen->addGotFocus(buttons[1], [&] {
        seen.push_back(std::string("got B, arrow on ") + screen->getArrow()->getParent()->getName());
    });
    screen->addLostFocus(buttons[1], [&] {
        seen.push_back("lost B");
        screen->removeLostFocus(buttons[1]);  // a callback may remove itself
    });
    screen->setFocus(buttons[0]);
    tapKey(KeyCode::KEY_RIGHT_ARROW);
    tapKey(KeyCode::KEY_RIGHT_ARROW);
    tapKey(KeyCode::KEY_LEFT_ARROW);
    tapKey(KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(seen, (std::vector<std::string>{"got B, arrow on B", "lost B", "got B, arrow on B"}));
}

TEST_F(ButtonFocusTest, ACallbackMaySendTheFocusOn) {
    screen->addGotFocus(buttons[1], [&] { screen->setFocus(buttons[2]); });
    screen->setFocus(buttons[0]);
    tapKey(KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(focusName(), "C");
    EXPECT_EQ(screen->getArrow()->getParent(), buttons[2]);
    EXPECT_FALSE(buttons[1]->isHighlighted());
}

class EditBoxFocusTest : public ButtonFocusTest {};

// An edit box draws no background (opacity 0): the arrow on it must show all the same, and still
// fade with the pop-up that holds the box.
TEST_F(EditBoxFocusTest, TheArrowShowsOnAnEditBoxAndFadesWithItsHolder) {
    Edit edit;
    auto form = std::make_unique<KeyEditBox>();
    engine::Node* holder = engine::Node::create();
    holder->setCascadeOpacityEnabled(true);
    screen->addChild(holder);
    engine::EditBox* phone = edit.create(300, 50, 24, 11, Vec2(640, 500), "");
    holder->addChild(phone);
    ASSERT_EQ(phone->getDisplayedOpacity(), 0);
    form->push(phone);
    form->bindNode(screen, 1);
    form->setFocus(phone);
    step();
    engine::Sprite* arrow = form->getArrow();
    ASSERT_EQ(arrow->getParent(), phone);
    EXPECT_EQ(arrow->getDisplayedOpacity(), 255);
    holder->setOpacity(100);
    EXPECT_EQ(arrow->getDisplayedOpacity(), 100);
    // On an opaque button the arrow is as it always was.
    form->push(buttons[0]);
    form->setFocus(buttons[0]);
    EXPECT_EQ(arrow->getDisplayedOpacity(), 255);
    form.reset();
}

TEST_F(EditBoxFocusTest, OkOpensTheFocusedBoxAtTheReleaseNotThePress) {
    Edit edit;
    auto form = std::make_unique<KeyEditBox>();
    engine::EditBox* phone = edit.create(300, 50, 24, 11, Vec2(640, 500), "");
    screen->addChild(phone);
    form->push(phone);
    form->push(buttons[0]);
    form->bindNode(screen, 1);
    form->setFocus(phone);
    step();
    pressKey(KeyCode::KEY_ENTER);
    EXPECT_FALSE(phone->isEditing());
    releaseKey(KeyCode::KEY_ENTER);
    EXPECT_TRUE(phone->isEditing());
    engine::TextInput::getInstance()->dismiss();

    // Pressed on the box, released on a button: neither opens nor clicks.
    pressKey(KeyCode::KEY_ENTER);
    form->setFocus(buttons[0]);
    releaseKey(KeyCode::KEY_ENTER);
    EXPECT_FALSE(phone->isEditing());
    EXPECT_TRUE(touches.empty());
    tapKey(KeyCode::KEY_ENTER);  // buttons still work in the form
    EXPECT_EQ(touches, (std::vector<std::string>{"A:began", "A:ended"}));
    form.reset();
}

TEST_F(EditBoxFocusTest, EditBoxesHaveTheFormsStyleAndNeverLogTheirText) {
    Edit edit;
    engine::EditBox* box = edit.create(300, 50, 24, 11, Vec2(640, 500), "start");
    screen->addChild(box);
    EXPECT_EQ(edit.getEditBox(), box);
    EXPECT_EQ(box->getText(), "start");
    EXPECT_EQ(box->getMaxLength(), 11);
    EXPECT_EQ(box->getFontSize(), 24);
    EXPECT_EQ(box->getOpacity(), 0);
    EXPECT_EQ(box->getReturnType(), engine::EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getDelegate(), &edit);
    log().clear();
    edit.editBoxTextChanged(box, "13800138000");
    EXPECT_FALSE(log().contains("13800138000"));
    EXPECT_TRUE(log().contains("TextChanged"));
}

}  // namespace
