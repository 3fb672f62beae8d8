// Every screen of the hall is usable with the remote alone and readable: the focus walk and the
// layout check (tests/harness/UiChecks.h) over the hall and each screen it opens, against the
// logic-server double, and BACK from each opened screen gives the focus back to its opener.
// Findings that other work still has to mend are listed in the harness's one table of known
// findings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ConnectedHall.h"
#include "FakeGmDesk.h"
#include "HallPopups.h"
#include "HallScene.h"
#include "HintLayer.h"
#include "ReferencePicture.h"
#include "ScreenDemo.h"
#include "TelecontrolBoardEventManage.h"
#include "UiChecks.h"
#include "ui/Helper.h"

namespace {

using engine::testing::append;
using engine::testing::checkLayout;
using engine::testing::walkFocus;

class ScreenChecks : public lobbyTest::ConnectedHallTest {
protected:
    static constexpr int kPopupZ = 10;  // where the hall adds its feature pop-ups

    void SetUp() override {
        ConnectedHallTest::SetUp();
        RoleControlData* role = RoleControlData::GetInstance();
        role->name = "Player One";
        role->headIcon = 1;
        role->headUnlocked.fill(0);
    }

    // The hall, its opening pop-ups and timers run.
    HallScene* settledHall() {
        HallScene* h = openHall();
        advance(0.5f);
        return h;
    }
    engine::Widget* hallWidget(const std::string& name) const { return engine::Helper::seekWidgetByName(hall(), name); }
    FocusButton* activeHandler() const {
        return dynamic_cast<FocusButton*>(TelecontrolBoardEventManage::getInstance()->getActivity());
    }
    // OK on a hall button, as the remote presses it; the pop-up's opening animation runs.
    void pressOnHall(const std::string& button) {
        HallScene* h = hall();
        ASSERT_NE(h, nullptr);
        h->focus.setFocus(hallWidget(button));
        ASSERT_EQ(h->focus.getFocus(), hallWidget(button)) << button;
        tapKey(engine::KeyCode::KEY_ENTER);
        advance(0.6f);
    }
    // Both checks of the screen whose handler has the keys, over the node it draws.
    std::vector<std::string> checkScreen(const std::string& screen) {
        FocusButton* handler = activeHandler();
        if (!handler) return {screen + ": no active button handler"};
        const engine::Node* root = handler->getBindNode();
        std::vector<std::string> layout;
        std::vector<std::string> found = walkFocus(
                                             screen, handler, [this] { step(); }, nullptr,
                                             [&](engine::Node*) {
                                                 for (const std::string& f : checkLayout(screen, root))
                                                     if (std::find(layout.begin(), layout.end(), f) == layout.end())
                                                         layout.push_back(f);
                                             })
                                             .findings;
        append(found, layout);
        return found;
    }
    // The look of the screen as it opened, against its reference picture.
    void picture(const std::string& screen) {
        ASSERT_TRUE(deliverAnswers());
        engine::testing::expectReferencePicture(LL_PICTURE_DIR, screen);
    }
    // BACK closes the opened screen and the hall's focus is on the opener again.
    void expectBackReturnsTo(const std::string& screen, const std::string& opener, std::vector<std::string>* found) {
        FocusButton* popup = activeHandler();
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.6f);
        if (activeHandler() == popup && popup != &hall()->focus) {
            found->push_back(screen + ": BACK left the screen open");
            return;
        }
        engine::Node* focused = hall()->focus.getFocus();
        if (focused != hallWidget(opener))
            found->push_back(screen + ": BACK returned focus to " +
                             (focused ? engine::testing::nodePath(focused, hall()) : std::string("nothing")) +
                             " instead of " + opener);
    }
};

TEST_F(ScreenChecks, Hall) {
    ASSERT_NE(settledHall(), nullptr);
    picture("hall");
    engine::testing::expectNoFindings("hall", checkScreen("hall"));
}

TEST_F(ScreenChecks, PopUpsOfTheHall) {
    const struct {
        const char* screen;
        const char* opener;
    } popups[] = {
        {"help", "Btn_help"},
        {"ranking", "Btn_rank"},
        {"notice", "Btn_notice"},
        {"recharge", "Btn_recharge"},
        {"achievements", "Btn_achievement"},
        {"profile", "Btn_seach"},
        {"quit-hint", "Btn_exit"},
    };
    for (const auto& p : popups) {
        SCOPED_TRACE(p.screen);
        ASSERT_NE(settledHall(), nullptr);
        pressOnHall(p.opener);
        ASSERT_NE(activeHandler(), &hall()->focus) << p.screen << " did not open";
        picture(p.screen);
        std::vector<std::string> found = checkScreen(p.screen);
        expectBackReturnsTo(p.screen, p.opener, &found);
        engine::testing::expectNoFindings(p.screen, found);
    }
}

TEST_F(ScreenChecks, HeadPanel) {
    ASSERT_NE(settledHall(), nullptr);
    pressOnHall("Btn_change_head");
    picture("head");
    std::vector<std::string> found = checkScreen("head");
    expectBackReturnsTo("head", "Btn_change_head", &found);
    engine::testing::expectNoFindings("head", found);
}

TEST_F(ScreenChecks, GmPanel) {
    fakes::FakeGmDesk gm{server};
    RoleControlData::GetInstance()->gmLv = 1;
    HallScene* h = settledHall();
    ASSERT_NE(h, nullptr);
    engine::Node* before = h->focus.getFocus();
    tapKey(engine::KeyCode::KEY_0);
    advance(0.6f);
    ASSERT_NE(activeHandler(), &h->focus) << "the GM panel did not open";
    picture("gm");
    std::vector<std::string> found = checkScreen("gm");
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.6f);
    // The digit opened the panel: the focus is where it was before.
    if (h->focus.getFocus() != before)
        found.push_back("gm: BACK returned focus to " + engine::testing::nodePath(h->focus.getFocus(), h) +
                        " instead of " + engine::testing::nodePath(before, h));
    engine::testing::expectNoFindings("gm", found);
    // And the hall is not caught where the digit left it.
    engine::testing::expectNoFindings("gm-closed",
                                             walkFocus("gm-closed", &h->focus, [this] { step(); }).findings);
}

// Every screen of the host's --screen list, opened over the hall with its demonstration data: BACK
// closes it and the hall's focus is where it was.
TEST_F(ScreenChecks, TheHostsScreenList) {
    for (const std::string& name : engine::desktop::demoScreens()) {
        SCOPED_TRACE(name);
        const std::string screen = "list-" + name;
        HallScene* h = settledHall();
        ASSERT_NE(h, nullptr);
        engine::Node* before = h->focus.getFocus();
        // Over the hall where its feature pop-ups go.
        engine::Node* holder = engine::Node::create();
        h->addChild(holder, kPopupZ);
        ASSERT_TRUE(engine::desktop::openDemoScreen(name, holder));
        advance(0.6f);
        ASSERT_NE(activeHandler(), &h->focus) << name << " did not take the keys";
        picture(screen);
        std::vector<std::string> found = checkScreen(screen);
        FocusButton* opened = activeHandler();
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.6f);
        if (activeHandler() == opened)
            found.push_back(screen + ": BACK left the screen open");
        else if (h->focus.getFocus() != before)
            found.push_back(screen + ": BACK returned focus to " +
                            (h->focus.getFocus() ? engine::testing::nodePath(h->focus.getFocus(), h) : "nothing") +
                            " instead of " + engine::testing::nodePath(before, h));
        engine::testing::expectNoFindings(screen, found);
    }
}

// Each kind of hint pop-up over the hall, and the sign-in board of the hall's pop-up queue.
TEST_F(ScreenChecks, HintPopUpsAndTheSignInBoard) {
    struct Case {
        std::string screen;
        std::function<engine::Node*(HallScene*)> make;
        int z;
    };
    std::vector<Case> cases;
    for (int type = HintLayer::HINT_RECHARGE; type <= HintLayer::HINT_CONTINUE_GAME; ++type)
        cases.push_back({"hint-" + std::to_string(type),
                         [type](HallScene* h) { return HintLayer::createLayer(type, 0, h, ""); }, 80000});
    cases.push_back({"sign-in",
                     [](HallScene*) -> engine::Node* {
                         SignIn* board = SignIn::create();
                         if (board) board->setYetSignIn(2);
                         return board;
                     },
                     5000});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        HallScene* h = settledHall();
        ASSERT_NE(h, nullptr);
        engine::Node* node = c.make(h);
        ASSERT_NE(node, nullptr);
        h->addChild(node, c.z);
        advance(0.6f);
        ASSERT_NE(activeHandler(), &h->focus) << c.screen << " did not take the keys";
        picture(c.screen);
        engine::testing::expectNoFindings(c.screen, checkScreen(c.screen));
    }
}

}  // namespace
