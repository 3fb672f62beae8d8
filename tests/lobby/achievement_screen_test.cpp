// The achievement screen and the table's announcement on the stepped frame clock, over the
// packaged layout, pictures and animations: pages, the points and count labels, the animations
// of newly unlocked achievements with their reports, and the boxes of reached achievements.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Achievement.h"
#include "AchievementFactory.h"
#include "AchievementLayer.h"
#include "AchievementReachLayer.h"
#include "GameTest.h"
#include "RoleControlData.h"
#include "TextMixtureColor.h"
#include "armature/Armature.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/Widget.h"

namespace {

RoleControlData* role() { return RoleControlData::GetInstance(); }
// The button handlers take the touch event as an int. ENDED is the release, so passing it straight
// to a handler stands for a finished press without any real touch.
constexpr int kEnded = static_cast<int>(engine::Widget::TouchEventType::ENDED);

// n rows over the packaged pictures; row i is worth i points.
std::string catalogueOf(int n) {
    // The picture number runs from 1 to 13 and then starts again, so row 14 uses picture 1. A
    // catalogue may thus be longer than the picture set, while ids and awards keep counting up
    // with the row.
    std::string rows = "[";
    for (int i = 1; i <= n; ++i) {
        const std::string k = std::to_string((i - 1) % 13 + 1);
        rows += std::string(i > 1 ? "," : "") + "{\"id\": " + std::to_string(i) + ", \"title\": \"achievement/title_" +
                k + ".png\", \"title_grey\": \"achievement/title_" + k +
                "_grey.png\", \"title2\": \"achievement/title2_" + k + ".png\", \"text\": \"achievement/text_" + k +
                ".png\", \"icon\": \"achievement/icon_" + k + ".png\", \"GreyIcon\": \"achievement/icon_" + k +
                "_grey.png\", \"award\": " + std::to_string(i) + ", \"type\": 1, \"param\": 100}";
    }
    return rows + "]";
}

class AchievementScreen : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The test's own resource root comes before the packaged resources, so a table written by
        // catalogue() is found first and the layout and pictures still come from the package.
        engine::FileUtils::getInstance()->setSearchPaths({resourceRoot(), LL_RESOURCES_DIR});
        // The role data is a singleton and outlives a test, so the ids and the rank are reset here
        // before a screen can read them.
        role()->unlockedAchievements.clear();
        role()->newAchievements.clear();
        role()->achievementRank = 0;
        // The reporter stands in for the report of a played animation and records the id. It has
        // to be set before a screen opens, because the first animation is reported within open().
        AchievementLayer::setAnimationReporter([this](int id) { reported.push_back(id); });
        director()->runWithScene(engine::Scene::create());
        step();
    }
    void TearDown() override {
        // The reporter is static and its lambda holds this fixture's pointer, so it must be
        // dropped before the fixture goes. The factory and the row count are shared in the same
        // way and are emptied for the next test.
        AchievementLayer::setAnimationReporter(nullptr);
        AchievementFactory::getInstance()->clear();
        parseJsonData::GetInstance()->achievementCount = 0;
        GameTest::TearDown();
    }

    // The table and its row count must both be in place before createAchieves() builds the
    // catalogue from them. Call this before open(), which shows whatever the factory holds at that
    // moment.
    void catalogue(int n) {
        writeResource("json_data/achievement_config.json", catalogueOf(n));
        parseJsonData::GetInstance()->achievementCount = n;
        AchievementFactory::getInstance()->createAchieves();
    }

    // Adds the screen to the running scene and steps one frame, so that work due on the first
    // frame has been done when the caller looks. The null check is an EXPECT because ASSERT macros
    // cannot be used in a function that returns a value.
    AchievementLayer* open() {
        AchievementLayer* screen = AchievementLayer::create();
        EXPECT_NE(screen, nullptr);
        runningScene()->addChild(screen);
        step();
        return screen;
    }

    int shownPanels() const {
        int shown = 0;
        for (int i = 1; i <= AchievementLayer::kPanels; ++i) shown += isShown("Image_plane_" + std::to_string(i));
        return shown;
    }

    // Counts the animations among the screen's direct children; the cast gives null for other
    // nodes, which add 0.
    int playingAnimations(engine::Node* screen) const {
        int count = 0;
        for (engine::Node* child : screen->getChildren()) count += dynamic_cast<engine::Armature*>(child) != nullptr;
        return count;
    }

    std::vector<int> reported;
};

// One catalogue size with the page total as the label spells it and the number of panels left on
// the last page. For example, 19 entries give "3" pages and 19 - 18 = 1 panel.
struct PageCase {
    const char* name;
    int entries;
    std::string pages;
    int shownOnLastPage;
};

class Pages : public AchievementScreen, public testing::WithParamInterface<PageCase> {};

TEST_P(Pages, NinePerPage) {
    const PageCase& c = GetParam();
    catalogue(c.entries);
    AchievementLayer* screen = open();
    EXPECT_EQ(labelText("AtlasLabel_page2"), c.pages);
    EXPECT_EQ(labelText("AtlasLabel_page"), "1");
    EXPECT_EQ(shownPanels(), std::min(c.entries, 9));
    // Three presses are one more than the largest case needs: 19 entries reach page 3 after two,
    // and the third must change nothing. With a single page all three are without effect.
    for (int i = 0; i < 3; ++i) screen->onBtnNext(nullptr, kEnded);  // never past the last page
    EXPECT_EQ(labelText("AtlasLabel_page"), c.pages);
    EXPECT_EQ(shownPanels(), c.shownOnLastPage);
    // One press back from the last page: from 3 to 2, while a single page stays at 1.
    screen->onBtnBack(nullptr, kEnded);
    EXPECT_EQ(screen->getPage(), std::max(1, std::stoi(c.pages) - 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, Pages,
                         testing::Values(PageCase{"Empty", 0, "1", 0}, PageCase{"Nine", 9, "1", 9},
                                         PageCase{"Ten", 10, "2", 1}, PageCase{"Eighteen", 18, "2", 9},
                                         PageCase{"Nineteen", 19, "3", 1}),
                         [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

TEST_F(AchievementScreen, ARankBelowOneShowsAsNotRanked) {
    catalogue(3);
    const std::string unranked = "\xE6\x9C\xAA\xE4\xB8\x8A\xE6\xA6\x9C";  // "未上榜"
    // Both ends of the int range are covered. The smallest value is written as a subtraction
    // because 2147483648 does not fit an int, so it cannot simply be negated.
    const std::pair<int, std::string> cases[] = {
        {1, "1"}, {2147483647, "2147483647"}, {0, unranked}, {-1, unranked}, {-2147483647 - 1, unranked}};
    for (const auto& [rank, shown] : cases) {
        role()->achievementRank = rank;
        AchievementLayer* screen = open();
        EXPECT_EQ(labelText("Label_rank"), shown) << rank;
        // The old screen has to leave the scene before the next round, or the label lookup could
        // find the previous rank's label.
        screen->removeFromParent();
        step();
    }
}

TEST_F(AchievementScreen, NumbersCountOnlyUnlockedAchievements) {
    catalogue(10);
    // Rows are worth their own id, so ids 1 and 3 give 1 + 3 = 4 points and 2 of 10 unlocked. Id
    // 40 must add to neither number.
    role()->unlockedAchievements = {1, 3, 40};  // 40 is in no catalogue row
    role()->achievementRank = 17;
    AchievementLayer* screen = open();
    EXPECT_EQ(labelText("Label_ach_point"), "4");
    EXPECT_EQ(labelText("Label_rank"), "17");
    // The count line is picked out by its type among the screen's children, not by a name as the
    // other labels are.
    TextMixtureColor* count = nullptr;
    for (engine::Node* child : screen->getChildren())
        if (auto* line = dynamic_cast<TextMixtureColor*>(child)) count = line;
    ASSERT_NE(count, nullptr);
    EXPECT_NE(count->getString().find("2/10"), std::string::npos);
    // The test itself sets just the role's id list, so this holds only if opening the screen has
    // carried the unlocked ids over to the catalogue.
    EXPECT_TRUE(AchievementFactory::getInstance()->findAchievementFromID(3)->isDeblocking());
    // Unlocked panels sparkle; locked ones do not.
    engine::Node* firstIcon = findByName("Image_plane_1")->getChildByName("Image_icon");
    engine::Node* secondIcon = findByName("Image_plane_2")->getChildByName("Image_icon");
    EXPECT_NE(firstIcon->getChildByTag(AchievementLayer::kSparkleTag), nullptr);
    EXPECT_EQ(secondIcon->getChildByTag(AchievementLayer::kSparkleTag), nullptr);
}

TEST_F(AchievementScreen, EmptyCatalogueShowsNothingOfNothing) {
    // An empty catalogue must still open: no panels, zero points and "0/0" as the count.
    catalogue(0);
    AchievementLayer* screen = open();
    EXPECT_EQ(shownPanels(), 0);
    EXPECT_EQ(labelText("Label_ach_point"), "0");
    bool found = false;
    for (engine::Node* child : screen->getChildren())
        if (auto* line = dynamic_cast<TextMixtureColor*>(child))
            found = line->getString().find("0/0") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(AchievementScreen, NewAchievementsPlayOneSecondApartAndAreReported) {
    catalogue(10);
    role()->newAchievements = {40, 2, 5, 7};  // 40 has no catalogue row: nothing to play
    AchievementLayer* screen = open();
    // The first playable id starts within the single frame of open(). The later ones follow at
    // one-second steps, so 0.9 s brings nothing new, 1.1 s brings id 5 and 2.1 s brings id 7.
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(role()->newAchievements, (std::vector<int>{40, 5, 7}));  // the played id, not the first
    EXPECT_EQ(playingAnimations(screen), 1);
    advance(0.9f);
    EXPECT_EQ(reported.size(), 1u);
    advance(0.2f);
    EXPECT_EQ(reported, (std::vector<int>{2, 5}));
    // Still one and not two: the animation of id 2 is gone by the time that of id 5 plays.
    EXPECT_EQ(playingAnimations(screen), 1);
    advance(1.0f);
    EXPECT_EQ(reported, (std::vector<int>{2, 5, 7}));
    advance(1.1f);
    EXPECT_EQ(playingAnimations(screen), 0);
    // Played ids leave the list one by one, while an id without a row stays in it and does not
    // hold up the others.
    EXPECT_EQ(role()->newAchievements, std::vector<int>{40});
}

TEST_F(AchievementScreen, BackClosesTheScreenAndALaterOneReusesTheLayout) {
    catalogue(10);
    AchievementLayer* first = open();
    // The layout is held in a static member shared by successive screens. It has to survive the
    // closing of the first screen, since the second one takes the same node as its child.
    engine::Widget* layout = AchievementLayer::node;
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getParent(), first);
    tapKey(engine::KeyCode::KEY_BACK);
    step();
    EXPECT_EQ(findByName("AchievementLayer"), nullptr);

    AchievementLayer* second = open();
    EXPECT_EQ(AchievementLayer::node, layout);
    EXPECT_EQ(layout->getParent(), second);
    // Ten entries make two pages, so the step to "2" shows that the reused layout follows the
    // second screen.
    second->onBtnNext(nullptr, kEnded);
    EXPECT_EQ(labelText("AtlasLabel_page"), "2");
}

TEST_F(AchievementScreen, ReachPanelShowsThePicturesThenFadesAndGoes) {
    catalogue(3);
    engine::Node* panel = AchievementFactory::getInstance()->findAchievementFromID(2)->getAchievementReachPanel();
    ASSERT_NE(panel, nullptr);
    runningScene()->addChild(panel);
    EXPECT_TRUE(isShown("Image_icon"));
    // The panel is opaque at 0.95 s, partly faded at 1.3 s and out of the scene by 1.6 s, without
    // the test removing it.
    advance(0.95f);
    EXPECT_EQ(panel->getOpacity(), 255);
    advance(0.35f);
    EXPECT_LT(panel->getOpacity(), 255);
    advance(0.3f);
    EXPECT_EQ(findByName("AchievementReach"), nullptr);
}

class ReachOverlay : public AchievementScreen {};

TEST_F(ReachOverlay, WaitsForAParentThenShowsEachBoxInTurn) {
    catalogue(10);
    AchievementReachLayer* reach = AchievementReachLayer::create();
    // The overlay has no parent yet, so this reference keeps it alive until it is added; the
    // release() at the end balances it.
    reach->retain();
    reach->push(3);
    reach->push(40);  // no such achievement: skipped
    reach->push(4);
    // Without a parent, push() just queues: no box is built and nothing runs.
    EXPECT_FALSE(reach->isRunning());
    EXPECT_EQ(reach->getChildrenCount(), 0u);

    runningScene()->addChild(reach);
    EXPECT_TRUE(reach->isRunning());
    // The first box is there as soon as the overlay is added, with no frame stepped. It grows
    // evenly from scale 0 to 1 in half a second, hence 0.5 at 0.25 s.
    ASSERT_EQ(reach->getChildrenCount(), 1u);
    engine::Node* first = reach->getChildren().at(0);
    EXPECT_FLOAT_EQ(first->getScale(), 0.0f);
    const engine::Size visible = director()->getVisibleSize();
    EXPECT_FLOAT_EQ(first->getPosition().x, visible.width / 2);
    advance(0.25f);
    EXPECT_NEAR(first->getScale(), 0.5f, 0.05f);
    advance(0.25f);
    EXPECT_FLOAT_EQ(first->getScale(), 1.0f);
    advance(1.4f);
    EXPECT_EQ(reach->getChildrenCount(), 1u);  // still standing
    // This brings the total to 2.1 s. The box was still standing at 1.9 s, so a turn lasts about
    // two seconds, and id 40 has used up none of that time.
    advance(0.2f);
    ASSERT_EQ(reach->getChildrenCount(), 1u);
    EXPECT_NE(reach->getChildren().at(0), first);  // the next id's box
    advance(2.1f);
    EXPECT_EQ(reach->getChildrenCount(), 0u);
    EXPECT_FALSE(reach->isRunning());
    reach->removeFromParent();
    reach->release();
}

TEST_F(ReachOverlay, LosingItsParentStopsIt) {
    catalogue(10);
    AchievementReachLayer* reach = AchievementReachLayer::create();
    runningScene()->addChild(reach);
    // Removing the overlay drops the parent's reference, so the test needs its own to look at it
    // afterwards.
    reach->retain();
    reach->push(1);
    reach->push(2);
    reach->removeFromParent();
    EXPECT_FALSE(reach->isRunning());
    // Id 1 left the queue when its box was shown, so id 2 alone remains. The interrupted box is
    // not put back.
    EXPECT_EQ(reach->queuedCount(), 1u);
    runningScene()->addChild(reach);  // starts again with what is left
    EXPECT_TRUE(reach->isRunning());
    reach->removeFromParent();
    reach->release();
}

}  // namespace
