// The GM panel over the hall against the logic-server double: the hall's GM mark by GM level and
// its reach by the remote's GM digit, typing both fields with the remote and the text input, the joined
// command and the double's answers, empty fields, the length limit in characters, and closing
// back to the hall, which has the keys and its focus again while the panel has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConnectedHall.h"
#include "FakeGmDesk.h"
#include "FeatureScreen.h"
#include "gameGM.h"
#include "ui/EditBox.h"
#include "ui/TextInput.h"

namespace {

using featureScreen::child;

constexpr int kCommandCmd = 256;

class GmPanelTest : public lobbyTest::ConnectedHallTest {
protected:
    void SetUp() override {
        ConnectedHallTest::SetUp();
        engine::TextInput::getInstance()->reset();
    }
    void TearDown() override {
        engine::TextInput::getInstance()->reset();
        ConnectedHallTest::TearDown();
    }

    HallScene* openGmHall(int level = 1) {
        RoleControlData::GetInstance()->gmLv = level;
        return openHall();
    }
    engine::Widget* mark() const { return child(hall(), "Image_gm"); }
    gameGM* panel() const {
        for (engine::Node* node : hall()->getChildren())
            if (auto* p = dynamic_cast<gameGM*>(node)) return p;
        return nullptr;
    }
    // The remote's GM digit, which presses the mark.
    gameGM* openPanel() {
        tapKey(engine::KeyCode::KEY_0);
        advance(0.25f);
        return panel();
    }
    // OK on the focused field opens the text input; the text is typed and confirmed.
    void typeInto(gameGM* p, engine::EditBox* field, const std::string& text) {
        p->focus().setFocus(field);
        tapKey(engine::KeyCode::KEY_ENTER);
        engine::TextInput* input = engine::TextInput::getInstance();
        ASSERT_EQ(input->getEditBox(), field);
        input->type(text);
        input->confirm();
    }
    void press(gameGM* p, const char* button) {
        p->focus().setFocus(child(p->getLayout(), button));
        tapKey(engine::KeyCode::KEY_ENTER);
    }
    static std::vector<engine::EditBox*> fieldsIn(gameGM* p) {
        std::vector<engine::EditBox*> fields;
        for (engine::Node* node : child(p->getLayout(), "Image_gm")->getChildren())
            if (auto* box = dynamic_cast<engine::EditBox*>(node)) fields.push_back(box);
        return fields;
    }

    fakes::FakeGmDesk gm{server};
};

TEST_F(GmPanelTest, TheMarkShowsAndTakesTheRemoteOnlyForAGm) {
    const struct {
        int level;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(openGmHall(c.level), nullptr);
        step();  // the replaced hall goes
        EXPECT_EQ(mark()->isVisible(), c.shown);
        EXPECT_EQ(mark()->isTouchEnabled(), c.shown);
        EXPECT_FALSE(hall()->focus.isExist(mark())) << "the digit presses the mark; the focus never rests on it";
        gameGM* p = openPanel();
        ASSERT_EQ(p != nullptr, c.shown);
        if (!p) continue;
        EXPECT_EQ(p->getLocalZOrder(), gameGM::kZOrder);
        EXPECT_EQ(p->focus().getFocus(), p->firstField());
        EXPECT_FALSE(hall()->focus.isEnable());
        click(mark());  // a touch on the mark while the panel shows adds no second panel
        int panels = 0;
        for (engine::Node* node : hall()->getChildren()) panels += dynamic_cast<gameGM*>(node) != nullptr;
        EXPECT_EQ(panels, 1);
        EXPECT_EQ(p->getLayout()->getParent(), p);
    }
}

TEST_F(GmPanelTest, SureSendsBothFieldsJoinedOncePerPress) {
    ASSERT_NE(openGmHall(), nullptr);
    gameGM* p = openPanel();
    ASSERT_NE(p, nullptr);
    typeInto(p, p->firstField(), "add");
    typeInto(p, p->secondField(), "100");
    gm.refuseNext(1);
    press(p, "btn_sure");
    press(p, "btn_sure");
    ASSERT_TRUE(server.waitForFramesWithCmd(kCommandCmd, 2, kWait));
    ASSERT_TRUE(deliverAnswers());
    EXPECT_EQ(gm.commands(), (std::vector<std::string>{"add100", "add100"}));
    // Both answers (one refused) leave the hall and the panel as they were.
    EXPECT_EQ(panel(), p);
    EXPECT_EQ(p->firstField()->getText(), "add");
    EXPECT_EQ(p->secondField()->getText(), "100");
    EXPECT_TRUE(toasts().empty());
    // An edit box's own opacity is only its background's: the text shows with its parents'.
    EXPECT_EQ(p->firstField()->getParent()->getDisplayedOpacity(), 255) << "the typed text shows";
    EXPECT_FALSE(log().contains("add100")) << "the command stays out of the log";
}

TEST_F(GmPanelTest, AnEmptyFieldShowsTheToastAndSendsNothing) {
    const struct {
        const char* first;
        const char* second;
    } cases[] = {{"", "100"}, {"add", ""}, {"", ""}};
    ASSERT_NE(openGmHall(), nullptr);
    gameGM* p = openPanel();
    ASSERT_NE(p, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.second);
        p->firstField()->setText(c.first);
        p->secondField()->setText(c.second);
        const size_t before = toasts().size();
        press(p, "btn_sure");
        ASSERT_EQ(toasts().size(), before + 1);
        EXPECT_EQ(toasts().back(), toast(gameGM::kEmptyFieldToast));
    }
    EXPECT_TRUE(server.waitIdle(kWait));
    EXPECT_TRUE(server.framesWithCmd(kCommandCmd).empty());
}

TEST_F(GmPanelTest, AFieldStopsAtItsLengthInCharacters) {
    ASSERT_NE(openGmHall(), nullptr);
    gameGM* p = openPanel();
    ASSERT_NE(p, nullptr);
    std::string text;
    for (int i = 0; i < gameGM::kMaxLength + 1; ++i) text += "\xE5\x91\xBD";  // a three-byte character
    typeInto(p, p->firstField(), text);
    EXPECT_EQ(p->firstField()->getTextLength(), static_cast<size_t>(gameGM::kMaxLength));
    EXPECT_EQ(p->firstField()->getText().size(), 3u * gameGM::kMaxLength);
}

TEST_F(GmPanelTest, ClosingGivesTheHallItsKeysAndTheNextPanelStartsEmpty) {
    ASSERT_NE(openGmHall(), nullptr);
    gameGM* p = openPanel();
    ASSERT_NE(p, nullptr);
    typeInto(p, p->firstField(), "add");
    // While open, OK goes to the panel: the text input opens, nothing of the hall is pressed.
    p->focus().setFocus(p->secondField());
    tapKey(engine::KeyCode::KEY_ENTER);
    EXPECT_EQ(engine::TextInput::getInstance()->getEditBox(), p->secondField());
    engine::TextInput::getInstance()->type("5");

    tapKey(engine::KeyCode::KEY_BACK);  // closes, and the open text input with it
    EXPECT_FALSE(engine::TextInput::getInstance()->isOpen());
    EXPECT_TRUE(p->firstField()->getText().empty());
    EXPECT_TRUE(p->secondField()->getText().empty());
    tapKey(engine::KeyCode::KEY_BACK);                                    // nothing takes keys while it closes
    EXPECT_LT(p->getLayout()->getChildren().front()->getScaleX(), 1.0f);  // the shared closing animation
    advance(0.25f);
    EXPECT_EQ(panel(), nullptr);
    for (engine::Node* node : hall()->getChildren()) EXPECT_EQ(dynamic_cast<HintLayer*>(node), nullptr);
    EXPECT_EQ(hall()->focus.getFocus(), hall()->widget("Btn_quick_start")) << "where the focus was before the digit";
    EXPECT_TRUE(hall()->focus.isEnable());

    // Keys now reach the hall only: its GM digit opens a new panel with two empty fields.
    const int opened = engine::TextInput::getInstance()->getOpenCount();
    gameGM* again = openPanel();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(engine::TextInput::getInstance()->getOpenCount(), opened);
    const std::vector<engine::EditBox*> fields = fieldsIn(again);
    EXPECT_EQ(fields, (std::vector<engine::EditBox*>{again->firstField(), again->secondField()}));
    EXPECT_TRUE(again->firstField()->getText().empty());
    EXPECT_TRUE(again->secondField()->getText().empty());
}

}  // namespace
