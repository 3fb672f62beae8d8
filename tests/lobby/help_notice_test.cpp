// The help pop-up and the notice board over a plain screen: the help's pages and its input held
// off until it has opened, the board's pages of ten coloured lines, and closing each back to the
// screen with the keys, the board also moving the hall's pop-up queue on.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "FeatureScreen.h"
#include "GameHelp.h"
#include "GameNotice.h"
#include "HintOrder.h"
#include "LobbyScreens.h"
#include "RoleControlData.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

using featureScreen::child;

class HelpTest : public lobbyTest::LobbyTest {
protected:
    // Gives the name of the picture now shown. The cast is used unchecked, so the name has to
    // belong to an image widget in the help's layout.
    std::string picture(GameHelp* help, const char* name) const {
        return dynamic_cast<engine::ImageView*>(child(help->getLayout(), name))->getPicture().getName();
    }
    // A failed ASSERT returns from this helper but not from the test calling it, so a refused
    // press is reported, the release is skipped and the test runs on.
    void click(GameHelp* help, const char* name) {
        engine::Widget* button = child(help->getLayout(), name);
        ASSERT_TRUE(button->pressFromRemote());
        button->releaseFromRemote();
    }
};

TEST_F(HelpTest, KeysWaitUntilItHasOpenedAndBackClosesIt) {
    GameHelp* help = GameHelp::open(owner);
    ASSERT_NE(help, nullptr);
    // While one help is up, a second open on the same owner gives null.
    EXPECT_EQ(GameHelp::open(owner), nullptr);
    EXPECT_FALSE(inputOn());
    tapKey(engine::KeyCode::KEY_BACK);  // during the opening: no effect
    advance(0.25f);
    ASSERT_EQ(owner->getChildByTag(GameHelp::kTag), help);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(help->focus().getFocus(), child(help->getLayout(), "Btn_iknow"));
    // Fetched before closing, because the help is gone from the owner afterwards while its widget
    // tree stays behind as a hidden child.
    engine::Widget* tree = help->getLayout();
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.25f);
    EXPECT_EQ(owner->getChildByTag(GameHelp::kTag), nullptr);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(tree->getParent(), owner);
    EXPECT_TRUE(okReachesOwner());
}

TEST_F(HelpTest, InputComesBackWhenItGoesBeforeItHasOpened) {
    GameHelp* help = GameHelp::open(owner);
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(inputOn());
    // Removed directly, without the back key, long before the opening could finish. The input held
    // off at opening has to come back on this path too, or the screen below would stay deaf.
    owner->removeChild(help);
    advance(0.05f);
    EXPECT_TRUE(inputOn());
}

TEST_F(HelpTest, PagesRunFromOneToFourAndStopAtTheEnds) {
    GameHelp* help = GameHelp::open(owner);
    ASSERT_NE(help, nullptr);
    advance(0.25f);
    EXPECT_EQ(picture(help, "Image_page_2_0"), "other/page_4.png");
    // Starting on page 0, back stays at 0, three presses of next reach 3, a fourth stays at 3, and
    // back then gives 2.
    const struct {
        const char* button;
        int page;
    } presses[] = {{"Btn_back_0", 0}, {"Btn_next_0", 1}, {"Btn_next_0", 2},
                   {"Btn_next_0", 3}, {"Btn_next_0", 3}, {"Btn_back_0", 2}};
    for (const auto& press : presses) {
        click(help, press.button);
        EXPECT_EQ(help->getPage(), press.page) << press.button;
        // getPage() counts from 0 and the picture files from 1, so page 3 shows help_pic_4 and
        // page_4.
        const std::string number = std::to_string(press.page + 1);
        EXPECT_EQ(picture(help, "Image_help_pic"), "help/help_pic_" + number + ".png");
        EXPECT_EQ(picture(help, "Image_page_1_0"), "other/page_" + number + ".png");
    }
}

class NoticeTest : public lobbyTest::LobbyTest {
protected:
    // The queue is a singleton shared between tests; codes left in it would change what closing a
    // board does.
    void SetUp() override {
        LobbyTest::SetUp();
        HintOrder::GetInstance()->clearPrior();
    }
    void TearDown() override {
        RoleControlData::GetInstance()->notices.clear();
        HintOrder::GetInstance()->clearPrior();
        LobbyTest::TearDown();
    }
    static void setNotices(int n) {
        auto& notices = RoleControlData::GetInstance()->notices;
        notices.clear();
        for (int i = 0; i < n; ++i) notices.push_back({"line " + std::to_string(i + 1), 200, i, 50, 24});
    }
    // May return null, which callers assert themselves: ASSERT macros need a function returning
    // void.
    GameNotice* openBoard() {
        GameNotice* board = GameNotice::open(owner);
        advance(0.25f);
        return board;
    }
    // Collects the texts in tag order from 7001 up. Hidden and empty lines are both skipped, so a
    // part-filled page gives a shorter list whichever way the board blanks its spare lines.
    static std::vector<std::string> shownLines(GameNotice* board) {
        std::vector<std::string> lines;
        for (int i = 0; i < GameNotice::kLines; ++i) {
            auto* line = dynamic_cast<engine::Text*>(engine::Helper::seekWidgetByTag(board->getLayout(), 7001 + i));
            if (line->isVisible() && !line->getString().empty()) lines.push_back(line->getString());
        }
        return lines;
    }
    static void click(GameNotice* board, const char* name) {
        engine::Widget* button = child(board->getLayout(), name);
        ASSERT_TRUE(button->pressFromRemote()) << name;
        button->releaseFromRemote();
    }
};

TEST_F(NoticeTest, LinesTenToAPage) {
    // The counts lie on both sides of each page boundary: 10 lines still fit one page, 11 need a
    // second holding one line. No notices at all still make one page.
    const struct {
        int lines;
        int pages;
        size_t lastPageLines;
    } cases[] = {{0, 1, 0}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {21, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        setNotices(c.lines);
        GameNotice* board = openBoard();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getPageCount(), c.pages);
        const bool paged = c.pages > 1;
        for (const char* control : {"Btn_last", "Btn_next", "Image_18", "Atla_current", "Atla_total"})
            EXPECT_EQ(child(board->getLayout(), control)->isVisible(), paged) << control;
        EXPECT_EQ(shownLines(board).size(), std::min<size_t>(c.lines, 10));
        if (paged) {
            EXPECT_EQ(dynamic_cast<engine::TextAtlas*>(child(board->getLayout(), "Atla_total"))->getString(),
                      std::to_string(c.pages));
            // The board's pages count from 1, so reaching the last takes one press fewer than
            // there are pages. With 21 lines the three presses go 1 to 2, 2 to 3, and then stay at
            // 3, whose first line is (3 - 1) * 10 + 1 = 21.
            for (int i = 0; i < c.pages; ++i) click(board, "Btn_next");  // one past the end
            EXPECT_EQ(board->getPage(), c.pages);
            EXPECT_EQ(shownLines(board).size(), c.lastPageLines);
            EXPECT_EQ(shownLines(board).front(), "line " + std::to_string((c.pages - 1) * 10 + 1));
            click(board, "Btn_last");
            EXPECT_EQ(board->getPage(), c.pages - 1);
        }
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.25f);
        const auto& children = owner->getChildren();
        EXPECT_EQ(std::count_if(children.begin(), children.end(),
                                [](engine::Node* node) { return dynamic_cast<GameNotice*>(node) != nullptr; }),
                  0);
    }
}

TEST_F(NoticeTest, EachLineShowsInItsOwnColour) {
    auto& notices = RoleControlData::GetInstance()->notices;
    notices = {{"red", 255, 0, 0, 24}, {"green", 0, 200, 0, 24}, {"blue", 10, 20, 250, 24}};
    GameNotice* board = openBoard();
    ASSERT_NE(board, nullptr);
    for (int i = 0; i < 3; ++i) {
        auto* line = dynamic_cast<engine::Text*>(engine::Helper::seekWidgetByTag(board->getLayout(), 7001 + i));
        ASSERT_NE(line, nullptr);
        const NoticeData& data = notices[static_cast<size_t>(i)];
        EXPECT_EQ(line->getString(), data.text);
        // Notices carry no alpha, so full opacity is expected. Comparing all four channels at once
        // prints the whole colour when one differs.
        const engine::Color4B colour = line->getTextColor();
        EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b, colour.a}),
                  std::vector<int>({data.red, data.green, data.blue, 255}))
            << data.text;
    }
}

TEST_F(NoticeTest, ClosingMovesTheQueueOnAndKeepsOtherCodes) {
    setNotices(3);
    // Codes enter at the front and the one being shown is at the back. Closing drops the back code
    // if it is the notice's: with the sign-in there both codes stay, and after popPrior() the
    // notice is at the back and goes, leaving the queue empty.
    HintOrder* queue = HintOrder::GetInstance();
    queue->pushPrior(HintOrder::PRIOR_SIGN_IN);
    queue->pushPrior(HintOrder::PRIOR_NOTICE);  // entered at the front: the sign-in is shown first
    int hooks = 0;
    // Opened by the button while the sign-in's code is shown: closing leaves that code.
    GameNotice* board = openBoard();
    ASSERT_NE(board, nullptr);
    board->setClosingHook([&] { ++hooks; });
    tapKey(engine::KeyCode::KEY_ENTER);  // the focused OK
    advance(0.25f);
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(queue->queued(), (std::deque<int>{HintOrder::PRIOR_NOTICE, HintOrder::PRIOR_SIGN_IN}));
    EXPECT_TRUE(okReachesOwner());

    // Opened by the queue: closing drops the notice code, and the hook shows the next pop-up.
    queue->popPrior();
    board = openBoard();
    ASSERT_NE(board, nullptr);
    board->setClosingHook([&] { ++hooks; });
    // The second press comes while the board is closing; a total of 2 hooks below shows that it
    // does not run the hook again.
    tapKey(engine::KeyCode::KEY_BACK);
    tapKey(engine::KeyCode::KEY_BACK);
    advance(0.25f);
    EXPECT_EQ(hooks, 2);
    EXPECT_TRUE(queue->queued().empty());
}

}  // namespace
