// Widgets: touches and the remote's made-up touches, the looks and pictures they show, text,
// character maps, bars and the edit box with its system text input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTest.h"
#include "base/Utf8.h"
#include "input/EventDispatcher.h"
#include "renderer/SpriteFrame.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextInput.h"

namespace {

using engine::Button;
using engine::EditBox;
using engine::Rect;
using engine::Size;
using engine::TextInput;
using engine::Vec2;
using engine::Widget;
using Type = engine::Widget::TouchEventType;

const char* nameOf(Type t) {
    switch (t) {
        case Type::BEGAN: return "began";
        case Type::MOVED: return "moved";
        case Type::ENDED: return "ended";
        case Type::CANCELED: return "canceled";
    }
    return "?";
}

// A 100 x 50 button centred at (200, 200) (so it covers x 150..250, y 175..225) on the running
// scene, recording its touch events and clicks in the order they come.
class ButtonTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        picture("ui/btn.png", 100, 50);
        button = Button::create("ui/btn.png");
        button->setPosition(200, 200);
        scene->addChild(button);
        button->addTouchEventListener([this](engine::Ref* sender, Type type) {
            EXPECT_EQ(sender, button);
            events.push_back(nameOf(type));
        });
        button->addClickEventListener([this](engine::Ref*) {
            events.push_back("click");
            ++clicks;
        });
    }

    Button* button = nullptr;
    std::vector<std::string> events;
    int clicks = 0;
};

const Vec2 kInside(200, 200);
const Vec2 kInsideEdge(150, 175);
const Vec2 kOutside(400, 400);

struct TouchCase {
    const char* name;
    bool enabled;
    bool touchEnabled;
    std::vector<Vec2> moves;  // between the begin at kInside and the end
    Vec2 end;
    std::vector<std::string> expected;
    int clicks;
};

TEST_F(ButtonTest, ClicksOnlyForATouchThatEndsOnThePressableButton) {
    const TouchCase cases[] = {
        {"pressed and released inside", true, true, {}, kInside, {"began", "ended", "click"}, 1},
        {"released on the edge", true, true, {}, kInsideEdge, {"began", "ended", "click"}, 1},
        {"released outside", true, true, {}, kOutside, {"began", "canceled"}, 0},
        {"moved out and released outside", true, true, {kOutside}, kOutside, {"began", "moved", "canceled"}, 0},
        {"moved out and back in",
         true,
         true,
         {kOutside, kInside},
         kInside,
         {"began", "moved", "moved", "ended", "click"},
         1},
        {"disabled", false, true, {}, kInside, {}, 0},
        {"not touch-enabled", true, false, {}, kInside, {}, 0},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        clicks = 0;
        button->setEnabled(c.enabled);
        button->setTouchEnabled(c.touchEnabled);
        touchBegin(kInside);
        for (const Vec2& p : c.moves) touchMove(p);
        EXPECT_EQ(clicks, 0) << "no click before the release";
        touchEnd(c.end);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(ButtonTest, ATouchBesideOrUnderAHiddenAncestorIsNotClaimed) {
    EXPECT_FALSE(touchAt(kOutside));
    auto* panel = engine::Layout::create();
    scene->addChild(panel);
    button->removeFromParent();
    panel->addChild(button);
    panel->setVisible(false);
    EXPECT_FALSE(touchAt(kInside));
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, AClippingPanelCutsTouchesToItself) {
    auto* panel = engine::Layout::create();
    panel->setContentSize(Size(200, 200));  // x 0..200: the right half of the button sticks out
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    button->removeFromParent();
    panel->addChild(button);
    EXPECT_FALSE(touchAt(Vec2(230, 200)));
    EXPECT_TRUE(touchAt(Vec2(170, 200)));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheTopmostOfTwoOverlappingButtonsTakesTheTouch) {
    Button* over = Button::create("ui/btn.png");
    over->setPosition(200, 200);
    int overClicks = 0;
    over->addClickEventListener([&](engine::Ref*) { ++overClicks; });
    scene->addChild(over, 1);
    touchAt(kInside);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, EnablingTouchesAgainBringsBackARemovedListener) {
    director()->getEventDispatcher()->removeEventListenersForTarget(button);
    EXPECT_FALSE(touchAt(kInside));
    button->setTouchEnabled(true);
    EXPECT_TRUE(touchAt(kInside));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AHandlerMayRemoveItsButton) {
    button->addTouchEventListener([this](engine::Ref*, Type type) {
        if (type == Type::ENDED) button->removeFromParent();
    });
    touchAt(kInside);
    EXPECT_EQ(button->getParent(), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheRemoteMakesUpATouchWithoutALocation) {
    EXPECT_TRUE(button->pressFromRemote());
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(clicks, 0);
    button->releaseFromRemote();
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended", "click"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHighlighted());

    // A release whose press was taken away (the highlight cleared meanwhile) clicks nothing.
    events.clear();
    button->pressFromRemote();
    button->setHighlighted(false);
    button->releaseFromRemote();
    EXPECT_EQ(events, (std::vector<std::string>{"began", "canceled"}));
    EXPECT_EQ(clicks, 1);

    // The focus code highlights the focused button before the release.
    events.clear();
    button->setHighlighted(true);
    button->releaseFromRemote();
    EXPECT_EQ(clicks, 2);

    events.clear();
    button->setEnabled(false);
    EXPECT_FALSE(button->pressFromRemote());
    button->setHighlighted(true);
    button->releaseFromRemote();
    EXPECT_EQ(events, (std::vector<std::string>{"canceled"}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ShowsThePictureItsStateCallsFor) {
    picture("ui/btn_2.png", 100, 50);
    picture("ui/btn_3.png", 100, 50);
    struct Case {
        const char* name;
        const char* pressed;
        const char* disabled;
        bool enabled;
        bool bright;
        bool highlighted;
        Button::Look look;
        const char* shown;
    };
    const Case cases[] = {
        {"normal", "ui/btn_2.png", "ui/btn_3.png", true, true, false, Button::Look::NORMAL, "ui/btn.png"},
        {"pressed", "ui/btn_2.png", "ui/btn_3.png", true, true, true, Button::Look::PRESSED, "ui/btn_2.png"},
        {"disabled", "ui/btn_2.png", "ui/btn_3.png", false, false, false, Button::Look::DISABLED, "ui/btn_3.png"},
        {"dim but enabled", "ui/btn_2.png", "ui/btn_3.png", true, false, false, Button::Look::DISABLED, "ui/btn_3.png"},
        {"pressed without a pressed picture", "", "", true, true, true, Button::Look::PRESSED, "ui/btn.png"},
        {"disabled without a disabled picture", "", "", false, false, false, Button::Look::DISABLED, "ui/btn.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->loadTextures("ui/btn.png", c.pressed, c.disabled);
        button->setEnabled(c.enabled);
        button->setBright(c.bright);
        button->setHighlighted(c.highlighted);
        EXPECT_EQ(button->getLook(), c.look);
        EXPECT_EQ(button->getShownPicture().getName(), c.shown);
    }
}

TEST_F(ButtonTest, PicturesComeByFileByTextureKeyOrBySpriteFrame) {
    // A key added in memory, as the hall's transparent focus pictures are.
    engine::Texture2D* made = engine::TextureCache::getInstance()->addImage("ui/btn.png");
    ASSERT_NE(made, nullptr);
    button->loadTextures("ui/btn.png", "ui/btn.png", "");
    EXPECT_EQ(button->getPressedPicture().getTexture(), made);
    EXPECT_TRUE(button->getDisabledPicture().empty());

    picture("sheet/cards.png", 64, 32);
    auto* frame = engine::SpriteFrame::create(engine::TextureCache::getInstance()->addImage("sheet/cards.png"),
                                              Rect(32, 0, 32, 32));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "card_1.png");
    frame->release();
    Button* card = Button::create("card_1.png", "", "", engine::TextureResType::PLIST);
    EXPECT_EQ(card->getNormalPicture().getRect(), Rect(32, 0, 32, 32));
    EXPECT_EQ(card->getContentSize(), Size(32, 32));
}

TEST_F(ButtonTest, AMissingPictureIsLoggedAndLeavesAnEmptyButton) {
    Button* ghost = Button::create("ui/nothing.png", "nothing", "", engine::TextureResType::LOCAL);
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->getNormalPicture().empty());
    EXPECT_EQ(ghost->getNormalPicture().getName(), "ui/nothing.png");
    EXPECT_EQ(ghost->getContentSize(), Size(0, 0));
    EXPECT_TRUE(log().contains("ui/nothing.png"));
    Button* noFrame = Button::create("no_frame.png", "", "", engine::TextureResType::PLIST);
    EXPECT_TRUE(noFrame->getNormalPicture().empty());
    EXPECT_TRUE(log().contains("no_frame.png"));
}

class PictureWidgetTest : public uitest::UiTest {};

TEST_F(PictureWidgetTest, AnImageTakesItsPicturesSizeUntilItHasOneOfItsOwn) {
    picture("a.png", 30, 40);
    picture("b.png", 70, 10);
    auto* image = engine::ImageView::create("a.png");
    EXPECT_EQ(image->getContentSize(), Size(30, 40));
    image->loadTexture("b.png");
    EXPECT_EQ(image->getContentSize(), Size(70, 10));
    image->setContentSize(Size(100, 100));
    image->loadTexture("a.png");
    EXPECT_EQ(image->getContentSize(), Size(100, 100));
    image->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(image->getContentSize(), Size(30, 40));
    image->loadTexture("");
    EXPECT_TRUE(image->getPicture().empty());
    EXPECT_EQ(image->getContentSize(), Size(0, 0));
}

TEST_F(PictureWidgetTest, ALoadingBarShowsItsShareFromEitherSide) {
    picture("bar.png", 200, 20);
    struct Case {
        const char* name;
        float percent;
        engine::LoadingBar::Direction direction;
        float shownPercent;
        Rect shown;
    };
    const Case cases[] = {
        {"a quarter from the left", 25, engine::LoadingBar::Direction::LEFT, 25, Rect(0, 0, 50, 20)},
        {"a quarter from the right", 25, engine::LoadingBar::Direction::RIGHT, 25, Rect(150, 0, 50, 20)},
        {"below zero", -5, engine::LoadingBar::Direction::LEFT, 0, Rect(0, 0, 0, 20)},
        {"above full", 150, engine::LoadingBar::Direction::LEFT, 100, Rect(0, 0, 200, 20)},
        {"not a number", std::nanf(""), engine::LoadingBar::Direction::LEFT, 0, Rect(0, 0, 0, 20)},
    };
    auto* bar = engine::LoadingBar::create("bar.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        EXPECT_EQ(bar->getPercent(), c.shownPercent);
        EXPECT_EQ(bar->getShownRect(), c.shown);
    }
}

TEST_F(PictureWidgetTest, ACharacterMapCutsOneCellPerCharacter) {
    // The table's money font: 12 cells of 34 x 41 in one row, "0" to "9", ":" and ";".
    picture("other/+-number.png", 408, 41);
    auto* money = engine::TextAtlas::create(";1205", "other/+-number.png", 34, 41, "0");
    EXPECT_EQ(money->getContentSize(), Size(5 * 34, 41));
    auto cells = money->getCells();
    ASSERT_EQ(cells.size(), 5u);
    const float expectedX[] = {11 * 34, 1 * 34, 2 * 34, 0, 5 * 34};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(cells[i].shown);
        EXPECT_EQ(cells[i].rect, Rect(expectedX[i], 0, 34, 41)) << "cell " << i;
    }
    money->setString("/<");  // just before "0" and just past ";"
    for (const auto& cell : money->getCells()) EXPECT_FALSE(cell.shown);
    EXPECT_EQ(money->getContentSize(), Size(2 * 34, 41));
}

TEST_F(PictureWidgetTest, ACharacterMapOfSeveralRowsWrapsItsCells) {
    picture("grid.png", 60, 40);  // 3 columns of 20, 2 rows of 20
    auto* atlas = engine::TextAtlas::create("ACDG", "grid.png", 20, 20, "A");
    auto cells = atlas->getCells();
    EXPECT_EQ(cells[0].rect, Rect(0, 0, 20, 20));
    EXPECT_EQ(cells[1].rect, Rect(40, 0, 20, 20));
    EXPECT_EQ(cells[2].rect, Rect(0, 20, 20, 20));
    EXPECT_TRUE(cells[2].shown);
    EXPECT_FALSE(cells[3].shown);  // "G" would be the seventh cell of six
}

TEST_F(PictureWidgetTest, TextTakesTheMetricsSizeOrWrapsInItsArea) {
    using engine::textmetric::lineHeight;
    using engine::textmetric::width;
    auto* text = engine::Text::create("abcd", "Arial", 20);
    EXPECT_EQ(text->getContentSize(), Size(width("abcd", 20), lineHeight(20)));
    text->setString("张三");
    EXPECT_EQ(text->getStringLength(), 2u);
    EXPECT_EQ(text->getContentSize(), Size(width("张三", 20), lineHeight(20)));
    text->setString("abcd efgh");
    text->setTextAreaSize(Size(width("abcd ef", 20), 100));
    EXPECT_EQ(text->getContentSize(), Size(width("abcd ef", 20), 100));
    text->setTextAreaSize(Size(60, 100));
    EXPECT_EQ(text->getContentSize(), Size(60, 100));
    EXPECT_EQ(text->getLayout().lines.size(), 2u);
}

// ---------------------------------------------------------------- edit box and text input

// Records the delegate's reports in order.
class RecordingDelegate : public engine::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { reports.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { reports.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { reports.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { reports.push_back("return"); }
    std::vector<std::string> reports;
};

class EditBoxTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        picture("other/inlable.png", 30, 30);
        box = EditBox::create(Size(300, 50), "other/inlable.png");
        box->setPosition(640, 360);  // covers x 490..790, y 335..385
        box->setDelegate(&delegate);
        scene->addChild(box);
    }

    RecordingDelegate delegate;
    EditBox* box = nullptr;
    TextInput* input = TextInput::getInstance();
};

TEST_F(EditBoxTest, StopsAtItsMaximumLengthInCharactersNotBytes) {
    struct Case {
        const char* name;
        int maxLength;
        std::string typed;
        std::string kept;
    };
    const std::string eleven = "一二三四五六七八九十百";  // 11 characters, 33 bytes
    const Case cases[] = {
        {"11 Chinese characters fit a limit of 11", 11, eleven, eleven},
        {"a 12th Chinese character is refused", 11, eleven + "千", eleven},
        {"a limit counts characters, not bytes", 3, eleven, "一二三"},
        {"mixed text", 4, "ab中文cd", "ab中文"},
        {"ascii", 5, "13800138000", "13800"},
        {"no limit", 0, eleven + eleven, eleven + eleven},
        {"a stray byte counts as one character", 3, std::string("a\xFF") + "中文", std::string("a\xFF") + "中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->setText("");
        box->setMaxLength(c.maxLength);
        box->openKeyboard();
        for (size_t i = 0; i < c.typed.size();) {  // one character at a time, as a keyboard does
            size_t n = engine::utf8CharLength(c.typed, i);
            input->type(c.typed.substr(i, n));
            i += n;
        }
        input->confirm();
        EXPECT_EQ(box->getText(), c.kept);
        box->setText(c.typed);  // setting it in code obeys the same limit
        EXPECT_EQ(box->getText(), c.kept);
    }
    EXPECT_EQ(eleven.size(), 33u);
}

TEST_F(EditBoxTest, ALowerLimitShortensTheText) {
    box->setText("一二三四五");
    box->setMaxLength(2);
    EXPECT_EQ(box->getText(), "一二");
    EXPECT_EQ(box->getTextLength(), 2u);
}

TEST_F(EditBoxTest, ReportsTheInputsStepsToItsDelegateInOrder) {
    box->setMaxLength(2);
    box->openKeyboard();
    EXPECT_TRUE(input->isOpen());
    EXPECT_EQ(input->getEditBox(), box);
    input->type("a");
    input->type("b");
    input->type("c");  // refused: no change, no report
    input->backspace();
    input->setText("xy");
    input->confirm();
    EXPECT_FALSE(input->isOpen());
    EXPECT_EQ(delegate.reports, (std::vector<std::string>{"began", "changed:a", "changed:ab", "changed:a", "changed:xy",
                                                          "ended", "return"}));
}

TEST_F(EditBoxTest, DismissingTheInputEndsWithoutAReturn) {
    box->openKeyboard();
    input->type("1");
    input->dismiss();
    EXPECT_EQ(delegate.reports, (std::vector<std::string>{"began", "changed:1", "ended"}));
    EXPECT_EQ(box->getText(), "1");
    input->type("2");  // typing into a closed input goes nowhere
    EXPECT_EQ(box->getText(), "1");
}

TEST_F(EditBoxTest, OpensAtTheReleaseOfATouchOrOfTheRemotesPress) {
    touchBegin(Vec2(640, 360));
    EXPECT_FALSE(input->isOpen()) << "not at the press";
    touchEnd(Vec2(640, 360));
    EXPECT_TRUE(box->isEditing());
    input->dismiss();

    touchBegin(Vec2(640, 360));
    touchEnd(Vec2(100, 100));
    EXPECT_FALSE(input->isOpen()) << "a touch that ends outside opens nothing";

    box->setHighlighted(true);  // the focus look
    box->pressFromRemote();
    EXPECT_FALSE(input->isOpen());
    box->releaseFromRemote();
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(input->getOpenCount(), 2);
}

TEST_F(EditBoxTest, OpeningAnotherBoxClosesTheFirst) {
    RecordingDelegate second;
    EditBox* other = EditBox::create(Size(100, 40), "other/inlable.png");
    other->setDelegate(&second);
    scene->addChild(other);
    box->openKeyboard();
    other->openKeyboard();
    EXPECT_EQ(delegate.reports, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(second.reports, (std::vector<std::string>{"began"}));
    EXPECT_EQ(input->getEditBox(), other);
}

TEST_F(EditBoxTest, ABoxThatLeavesTheSceneWhileEditedClosesTheInput) {
    box->openKeyboard();
    box->removeFromParent();
    EXPECT_FALSE(input->isOpen());
    EXPECT_EQ(delegate.reports.back(), "ended");
    step();  // the box is freed with the frame's pool; nothing may point at it
}

TEST_F(EditBoxTest, ADelegateThatDiesFirstIsForgotten) {
    auto* shortLived = new RecordingDelegate();
    box->setDelegate(shortLived);
    delete shortLived;
    EXPECT_EQ(box->getDelegate(), nullptr);
    box->openKeyboard();
    input->type("x");
    input->confirm();
    EXPECT_EQ(box->getText(), "x");
}

TEST_F(EditBoxTest, KeepsTheSettingsTheInputOpensWith) {
    box->setInputMode(EditBox::InputMode::PHONE_NUMBER);
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setFont("Arial", 24);
    box->setFontColor(engine::Color3B::WHITE);
    box->setPlaceHolder("phone");
    box->setPlaceholderFontColor(engine::Color3B(200, 200, 200));
    EXPECT_EQ(static_cast<int>(box->getReturnType()), 1);
    EXPECT_EQ(box->getDisplayedText(), "phone");
    EXPECT_TRUE(box->isShowingPlaceholder());
    box->setText("一二3");
    EXPECT_EQ(box->getDisplayedText(), "***");
    EXPECT_TRUE(box->getNormalBackground().isScale9Enabled());
    EXPECT_EQ(box->getContentSize(), Size(300, 50));
    EXPECT_EQ(box->describe().find("一二3"), std::string::npos) << "a scene dump never shows the text";
}

}  // namespace
