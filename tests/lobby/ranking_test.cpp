// The ranking list over a plain screen: the opening list, pages of five, own place, kinds and
// ranges with the drop-down, win-rate values, and closing back to the screen with the keys.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "FeatureScreen.h"
#include "LobbyScreens.h"
#include "RankingListLayer.h"
#include "RoleControlData.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

using featureScreen::child;

// Entries are named P1 to Pn in list order and all carry the same values, so a test recognises a
// page by its names alone. With n at 0 the list is empty.
std::vector<LineData> players(int n, int value = 100, int value2 = 200) {
    std::vector<LineData> list;
    for (int i = 0; i < n; ++i) list.push_back({"P" + std::to_string(i + 1), value, value2});
    return list;
}

// The lists live in the RoleControlData singleton, which outlasts a test. The fixture therefore
// fills every slot before each test and empties it afterwards. The helpers look widgets up by name
// in the open list's layout.
class RankingTest : public lobbyTest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        RoleControlData* role = RoleControlData::GetInstance();
        for (int slot = 0; slot < RankingListLayer::kLists; ++slot) {
            role->rankLists[slot] = players(slot + 1);  // slot s holds s + 1 entries
            // With an own place of 0 the screen shows "Image_wsb" and hides
            // "AtlasLabel_myranking". A test that wants a number sets one before opening the list.
            role->selfRank[slot] = 0;
        }
    }
    void TearDown() override {
        RoleControlData* role = RoleControlData::GetInstance();
        for (auto& list : role->rankLists) list.clear();
        role->selfRank.fill(0);
        LobbyTest::TearDown();
    }
    // Each range takes three neighbouring slots, one per kind. All-time money is 2 * 3 + 0 = slot
    // 6, all-time win rate is slot 7, and this week's achievement list is 0 * 3 + 2 = slot 2.
    static int slotOf(int range, int kind) { return range * 3 + kind; }
    // Lists and own places must be set before this call, because the layer shows the copy it takes
    // on opening. The result is null while another list is still open under the owner.
    RankingListLayer* openList() {
        RankingListLayer* list = RankingListLayer::open(owner);
        advance(0.25f);
        return list;
    }
    engine::Widget* widget(RankingListLayer* list, const std::string& name) const {
        return child(list->getLayout(), name);
    }
    // Presses and releases without moving through the focus. The ASSERT macros need a void
    // function, and a failure in one leaves only this helper; the calling test runs on.
    void click(RankingListLayer* list, const std::string& name) {
        engine::Widget* button = widget(list, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->pressFromRemote()) << name;
        button->releaseFromRemote();
    }
    std::string atlas(RankingListLayer* list, const std::string& name) const {
        return dynamic_cast<engine::TextAtlas*>(widget(list, name))->getString();
    }
    // Walks the rows from 1, as the widget names count them, and skips hidden ones. The size of
    // the result is thus the number of rows shown, at most kRows.
    std::vector<std::string> names(RankingListLayer* list) const {
        std::vector<std::string> shown;
        for (int r = 1; r <= RankingListLayer::kRows; ++r) {
            const std::string n = std::to_string(r);
            if (widget(list, "Image_ranking_" + n)->isVisible())
                shown.push_back(dynamic_cast<engine::Text*>(widget(list, "Label_name_" + n))->getString());
        }
        return shown;
    }
    // The child pointer converts to bool, so this tells whether the row has an animation node at
    // all, not whether the node is visible.
    bool sparkles(RankingListLayer* list, int row) const {
        return widget(list, "Image_ranking_" + std::to_string(row))->getChildByTag(RankingListLayer::kSparkleTag);
    }
    // The picture name shows a button's state: the kind on show has a "2" before its extension,
    // and "Button_Time" wears the picture of the current range.
    std::string normalPicture(RankingListLayer* list, const std::string& name) const {
        return dynamic_cast<engine::Button*>(widget(list, name))->getNormalPicture().getName();
    }
};

TEST_F(RankingTest, OpensOnTheAllTimeMoneyListWithReturnFocused) {
    RoleControlData::GetInstance()->rankLists[slotOf(2, 0)] = players(7);
    // Place 12 lies beyond the seven entries, so the number shown has to come from selfRank and
    // not from a search of the list.
    RoleControlData::GetInstance()->selfRank[slotOf(2, 0)] = 12;
    RankingListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(owner->getChildByTag(RankingListLayer::kTag), list);
    // A second open while the list is up returns null and leaves the first one in place.
    EXPECT_EQ(RankingListLayer::open(owner), nullptr);
    EXPECT_EQ(list->getRankingType(), RankingListLayer::RANKING_MONEY);
    EXPECT_EQ(list->getTimeType(), RankingListLayer::TIME_ALWAYS);
    EXPECT_EQ(normalPicture(list, "Button_treasure"), "treasure2.png");
    EXPECT_EQ(normalPicture(list, "Button_match"), "match.png");
    EXPECT_EQ(normalPicture(list, "Button_Time"), "all_ranked.png");
    EXPECT_EQ(names(list), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
    // Seven entries at five a page make one full page and one of two rows.
    EXPECT_EQ(atlas(list, "AtlasLabel_page_2"), "2");
    EXPECT_EQ(atlas(list, "AtlasLabel_myranking"), "12");
    EXPECT_TRUE(widget(list, "AtlasLabel_myranking")->isVisible());
    EXPECT_FALSE(widget(list, "Image_wsb")->isVisible());
    EXPECT_FALSE(widget(list, "menu_ves")->isVisible());
    EXPECT_EQ(list->focus().getFocus(), widget(list, "Button_Return"));
    EXPECT_FALSE(okReachesOwner());
}

TEST_F(RankingTest, PagesOfFiveWithTheTopThreeSparkling) {
    // The sizes sit around the page limit: 5 fills one page exactly, 6 starts a second, 11 leaves
    // one row on a third. An empty list still counts as one page.
    const struct {
        const char* name;
        int entries;
        int pages;
        std::vector<std::string> lastPage;
    } cases[] = {{"empty", 0, 1, {}},
                 {"five", 5, 1, {"P1", "P2", "P3", "P4", "P5"}},
                 {"six", 6, 2, {"P6"}},
                 {"eleven", 11, 3, {"P11"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoleControlData::GetInstance()->rankLists[slotOf(2, 0)] = players(c.entries);
        RankingListLayer* list = openList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(atlas(list, "AtlasLabel_page_2"), std::to_string(c.pages));
        if (c.entries) {
            EXPECT_TRUE(sparkles(list, 1) && sparkles(list, 3));
        }
        EXPECT_FALSE(sparkles(list, 4));
        // This makes pages + 1 presses. With three pages that is four: two reach page 3, and the
        // others must leave it there.
        for (int i = 1; i < c.pages + 2; ++i) click(list, "Button_Next");  // one press past the end
        EXPECT_EQ(list->getPage(), c.pages);
        EXPECT_EQ(atlas(list, "AtlasLabel_page_1"), std::to_string(c.pages));
        EXPECT_EQ(names(list), c.lastPage);
        if (c.pages > 1) {
            EXPECT_FALSE(sparkles(list, 1));  // place 6 or 11: its old animation is gone
        }
        click(list, "Button_Last");
        // From page 3 this leads to page 2. With a single page the press must stay on 1 and not
        // reach 0.
        EXPECT_EQ(list->getPage(), c.pages > 1 ? c.pages - 1 : 1);
        // Each case has to close its list completely, or the next openList would get null.
        tapKey(engine::KeyCode::KEY_BACK);
        advance(0.25f);
        ASSERT_EQ(owner->getChildByTag(RankingListLayer::kTag), nullptr);
    }
}

TEST_F(RankingTest, KindsAndRangesPickTheirListAndGoBackToPageOne) {
    // Twelve entries give the money list three pages, so there is a page 2 to leave, and its page
    // count differs from that of the achievement list picked below.
    RoleControlData::GetInstance()->rankLists[slotOf(2, 0)] = players(12);
    RankingListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    click(list, "Button_Next");
    click(list, "Button_treasure");  // the kind shown: the page stays
    EXPECT_EQ(list->getPage(), 2);

    click(list, "Button_achievement");
    EXPECT_EQ(list->getPage(), 1);
    EXPECT_EQ(normalPicture(list, "Button_achievement"), "achievement2.png");
    EXPECT_EQ(normalPicture(list, "Button_treasure"), "treasure.png");
    EXPECT_EQ(names(list).size(), 5u);  // slot 8 holds nine entries
    EXPECT_EQ(atlas(list, "AtlasLabel_page_2"), "2");

    // The drop-down opens with its marker on the shown range, closes on a second press, and a
    // range button closes it and picks its list.
    click(list, "Button_Time");
    EXPECT_TRUE(widget(list, "menu_ves")->isVisible());
    // The marker sits 27 units above the position of the button for the current range.
    EXPECT_EQ(widget(list, "Image_select")->getPosition(),
              widget(list, "Button_Always")->getPosition() + engine::Vec2(0, 27));
    click(list, "Button_Time");
    EXPECT_FALSE(widget(list, "menu_ves")->isVisible());
    click(list, "Button_Time");
    click(list, "Button_Always");  // the range shown: closes, changes nothing
    EXPECT_FALSE(widget(list, "menu_ves")->isVisible());
    click(list, "Button_Time");
    click(list, "Button_ThisWeek");
    EXPECT_FALSE(widget(list, "menu_ves")->isVisible());
    EXPECT_EQ(list->getTimeType(), RankingListLayer::TIME_WEEK);
    EXPECT_EQ(normalPicture(list, "Button_Time"), "this_week.png");
    // Changing the range keeps the achievement kind, so range 0 and kind 2 lead to slot 2 with its
    // three entries.
    EXPECT_EQ(names(list).size(), 3u);  // slot 2
    EXPECT_TRUE(widget(list, "Image_wsb")->isVisible());
    EXPECT_FALSE(widget(list, "AtlasLabel_myranking")->isVisible());
    // A kind button hides an open drop-down.
    click(list, "Button_Time");
    click(list, "Button_match");
    EXPECT_FALSE(widget(list, "menu_ves")->isVisible());
    EXPECT_TRUE(widget(list, "Image_title_4")->isVisible());
}

// By the remote: the drop-down opens right under "Button_Time" with the focus on the range shown;
// a range picked, or BACK, closes it and gives the focus back to "Button_Time".
TEST_F(RankingTest, TheDropDownOpensUnderItsButtonAndGivesTheFocusBack) {
    using engine::KeyCode;
    RankingListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    engine::Widget* time = widget(list, "Button_Time");
    // Gives a node's box in world coordinates, since positions relative to different parents could
    // not be compared. The size is the content size, without any scale.
    auto box = [](const engine::Node* n) {
        const engine::Vec2 a = n->convertToWorldSpace(engine::Vec2(0, 0));
        return engine::Rect(a.x, a.y, n->getContentSize().width, n->getContentSize().height);
    };
    list->focus().setFocus(time);
    tapKey(KeyCode::KEY_ENTER);
    ASSERT_TRUE(widget(list, "menu_ves")->isVisible());
    EXPECT_EQ(list->focus().getFocus(), widget(list, "Button_Always"));
    const engine::Rect button = box(time);
    const engine::Rect first = box(widget(list, "Button_ThisWeek"));
    // The y axis points up, so "under" means that the top edge of the first range button is lower
    // than the bottom edge of "Button_Time".
    EXPECT_LT(first.getMaxY(), button.getMinY());
    EXPECT_LT(button.getMinY() - first.getMaxY(), 60);  // right under its button
    EXPECT_LT(std::abs(first.getMidX() - button.getMidX()), 1);

    // All-time is range 2 and this week is range 0, hence two steps up.
    tapKey(KeyCode::KEY_UP_ARROW);
    tapKey(KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(list->focus().getFocus(), widget(list, "Button_ThisWeek"));
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_FALSE(widget(list, "menu_ves")->isVisible());
    EXPECT_EQ(list->getTimeType(), RankingListLayer::TIME_WEEK);
    EXPECT_EQ(list->focus().getFocus(), time);

    tapKey(KeyCode::KEY_ENTER);
    ASSERT_TRUE(widget(list, "menu_ves")->isVisible());
    // The focus follows the range now shown, so reopening starts on the week button and no longer
    // on "Button_Always".
    EXPECT_EQ(list->focus().getFocus(), widget(list, "Button_ThisWeek"));
    // An open drop-down takes BACK for itself. Only the next BACK, with the drop-down gone, begins
    // to close the list.
    tapKey(KeyCode::KEY_BACK);
    EXPECT_FALSE(widget(list, "menu_ves")->isVisible());
    EXPECT_EQ(list->focus().getFocus(), time);
    EXPECT_FALSE(list->isClosing());
    tapKey(KeyCode::KEY_BACK);
    EXPECT_TRUE(list->isClosing());
}

// valueText is static and works from the kind and the entry alone, so this needs neither the
// fixture nor an open list.
TEST(RankingValueText, WinRateIsWinsOverGames) {
    // For a win rate the first value is the wins and the second the games: 30 of 40 gives 75. Zero
    // games must give 0 without dividing. In the large case wins times 100 would not fit in 32
    // bits, and 95.2 is cut to 95.
    const struct {
        const char* name;
        int kind;
        LineData entry;
        const char* text;
    } cases[] = {{"money", RankingListLayer::RANKING_MONEY, {"a", 123456, 0}, "123456"},
                 {"money shown unsigned", RankingListLayer::RANKING_MONEY, {"a", -1, 0}, "4294967295"},
                 {"points", RankingListLayer::RANKING_ACHIEVEMENT, {"a", 75, 9}, "75"},
                 {"three of four", RankingListLayer::RANKING_WIN_RATE, {"a", 30, 40}, "75"},
                 {"all won", RankingListLayer::RANKING_WIN_RATE, {"a", 40, 40}, "100"},
                 {"none won", RankingListLayer::RANKING_WIN_RATE, {"a", 0, 40}, "0"},
                 {"no games", RankingListLayer::RANKING_WIN_RATE, {"a", 0, 0}, "0"},
                 {"wins without games", RankingListLayer::RANKING_WIN_RATE, {"a", 5, 0}, "0"},
                 {"large counts", RankingListLayer::RANKING_WIN_RATE, {"a", 2000000000, 2100000000}, "95"}};
    for (const auto& c : cases) EXPECT_EQ(RankingListLayer::valueText(c.kind, c.entry), c.text) << c.name;
}

TEST_F(RankingTest, WinRateRowsCarryThePercentSignAndTheWins) {
    RoleControlData::GetInstance()->rankLists[slotOf(2, 1)] = players(2, 30, 40);
    RankingListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    click(list, "Button_match");
    EXPECT_EQ(atlas(list, "AtlasLabel_happy_1"), "75");
    // The percent sign is a child node of the number, and there must be exactly one.
    EXPECT_EQ(widget(list, "AtlasLabel_happy_1")->getChildren().size(), 1u);
    EXPECT_EQ(atlas(list, "AtlasLabel_title_4_1"), "30");
    // Row 1 is reused for the money list, so both the percent sign and the wins have to be taken
    // off it again.
    click(list, "Button_treasure");
    EXPECT_TRUE(widget(list, "AtlasLabel_happy_1")->getChildren().empty());
    EXPECT_EQ(atlas(list, "AtlasLabel_title_4_1"), "");
}

TEST_F(RankingTest, ReturnClosesItAndKeepsTheTreeAndTheCopy) {
    RoleControlData::GetInstance()->rankLists[slotOf(2, 0)] = players(3);
    RankingListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    // The pointer remains usable after closing because the tree stays a child of the owner,
    // hidden, and the next list takes it over.
    engine::Widget* tree = list->getLayout();
    // A notice arriving while it is open changes nothing shown.
    RoleControlData::GetInstance()->rankLists[slotOf(2, 0)] = players(8);
    EXPECT_EQ(names(list).size(), 3u);
    tapKey(engine::KeyCode::KEY_ENTER);  // the focused return button
    advance(0.25f);
    EXPECT_EQ(owner->getChildByTag(RankingListLayer::kTag), nullptr);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(tree->getParent(), owner);
    // The copy is static and outlives the layer. It still holds the three entries from the
    // opening, not the eight set since.
    EXPECT_EQ(RankingListLayer::_datas[slotOf(2, 0)].size(), 3u);
    EXPECT_TRUE(okReachesOwner());
    RankingListLayer* again = openList();  // the next opening takes the new lists
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getLayout(), tree);
    // Eight entries need two pages where the old three needed one, which shows that the copy was
    // renewed.
    EXPECT_EQ(atlas(again, "AtlasLabel_page_2"), "2");
}

}  // namespace
