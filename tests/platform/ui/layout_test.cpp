// Layout files: a tree of nested panels built from the sample file, found by name and tag at any
// depth, hidden where the file says so, fading as one under a pop-up animation, taking touches;
// and a missing or faulty file giving null and a log line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "UiTest.h"
#include "actions/IntervalActions.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

using engine::GUIReader;
using engine::Helper;
using engine::Size;
using engine::Vec2;
using engine::Widget;

// Reads the sample as raw bytes; binary mode keeps line endings from being translated on platforms
// that do so. If the file cannot be opened the result is an empty string, and the failure surfaces
// later, when SetUp finds no root.
std::string sampleLayout() {
    std::ifstream in(std::string(UI_TEST_DATA_DIR) + "/sample_layout.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample layout and its pictures in the resource folder, loaded and added to the scene.
class LayoutFileTest : public uitest::UiTest {
protected:
    // Runs before each test, so a test may change the tree without affecting the others. The
    // layout and its pictures are written before the load, because widgets without a size of their
    // own take it from the picture.
    void SetUp() override {
        UiTest::SetUp();
        writeResource("sample/sample.json", sampleLayout());
        picture("sample/bg.png", 600, 400);
        picture("sample/btn.png", 120, 50);
        picture("sample/btn_2.png", 120, 50);
        // The sheet is 264 wide, which makes 12 cells of the 22 that the size check for Atl_money
        // counts with.
        picture("sample/digits.png", 264, 28);
        picture("sample/hint.png", 200, 80);
        picture("sample/bar.png", 300, 16);
        picture("sample/close.png", 60, 60);
        root = GUIReader::getInstance()->widgetFromJsonFile("sample/sample.json");
        // A fatal failure here also keeps the test body from running, so the tests can use root
        // without checking it.
        ASSERT_NE(root, nullptr) << sceneTree();
        // The touch, visibility and findByName checks work through the scene, so the tree has to
        // hang in it.
        scene->addChild(root);
    }

    // Gives null both when the name is missing and when the widget is of another type than T. The
    // tests mostly use the result unchecked, so the sample has to keep these names and types.
    template <class T = Widget>
    T* named(const std::string& name) const {
        return dynamic_cast<T*>(Helper::seekWidgetByName(root, name));
    }

    Widget* root = nullptr;
};

TEST_F(LayoutFileTest, FindsEveryWidgetByNameAndByTagAtAnyDepth) {
    struct Case {
        const char* name;
        int tag;
        const char* type;
        const char* parent;
    };
    // An empty parent marks the root, whose parent is the scene and not a widget of the file. The
    // table mirrors the sample layout and has to be changed along with it.
    const Case cases[] = {
        {"Root", 1, "Layout", ""},
        {"Panel_main", 10, "Layout", "Root"},
        {"Image_bg", 11, "ImageView", "Panel_main"},
        {"Panel_inner", 12, "Layout", "Image_bg"},
        {"Btn_sure", 13, "Button", "Panel_inner"},
        {"Label_name", 14, "Text", "Panel_inner"},
        {"Atl_money", 15, "TextAtlas", "Panel_inner"},
        {"Image_hint_2", 16, "ImageView", "Panel_inner"},
        {"Label_hidden_child", 17, "Text", "Image_hint_2"},
        {"Bar_load", 18, "LoadingBar", "Image_bg"},
        {"Btn_close", 20, "Button", "Root"},
        {"Touch_area", 21, "Widget", "Root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Widget* byName = Helper::seekWidgetByName(root, c.name);
        ASSERT_NE(byName, nullptr);
        // Name and tag must lead to the same object, which needs both to be unique within the
        // sample.
        EXPECT_EQ(Helper::seekWidgetByTag(root, c.tag), byName);
        EXPECT_EQ(byName->getTag(), c.tag);
        EXPECT_NE(byName->describe().find(c.type), std::string::npos) << byName->describe();
        EXPECT_EQ(byName->getParent() == scene ? "" : byName->getParent()->getName(), c.parent);
        EXPECT_EQ(findByName(c.name), byName) << "the scene search finds it as well";
    }
    EXPECT_EQ(Helper::seekWidgetByName(root, "Btn_nothing"), nullptr);
    EXPECT_EQ(Helper::seekWidgetByTag(root, 999), nullptr);
    // A null root is allowed and simply finds nothing.
    EXPECT_EQ(Helper::seekWidgetByName(nullptr, "Root"), nullptr);
}

// getChildByName and getChildByTag look one level down. Btn_sure, with tag 13, sits below
// Panel_main, Image_bg and Panel_inner, so root does not see it, while the Helper search does.
TEST_F(LayoutFileTest, DirectLookupSeesOnlyChildren) {
    EXPECT_NE(root->getChildByName("Panel_main"), nullptr);
    EXPECT_NE(root->getChildByTag(20), nullptr);
    EXPECT_EQ(root->getChildByName("Btn_sure"), nullptr);
    EXPECT_EQ(root->getChildByTag(13), nullptr);
    EXPECT_NE(Helper::seekWidgetByName(named("Panel_inner"), "Btn_sure"), nullptr);
    // Bar_load is a sibling of Panel_inner under Image_bg, so it lies outside the part searched.
    EXPECT_EQ(Helper::seekWidgetByName(named("Panel_inner"), "Bar_load"), nullptr) << "a search stays below its root";
}

TEST_F(LayoutFileTest, AHiddenWidgetStaysHiddenWithItsSubtree) {
    step();
    EXPECT_FALSE(named("Image_hint_2")->isVisible());
    EXPECT_FALSE(isShown("Image_hint_2"));
    // isVisible is the widget's own flag, which the hidden parent leaves untouched; isShown also
    // takes the ancestors into account. The label is therefore visible by flag and yet not shown.
    EXPECT_TRUE(named("Label_hidden_child")->isVisible());
    EXPECT_FALSE(isShown("Label_hidden_child"));
    EXPECT_TRUE(isShown("Btn_sure"));
}

TEST_F(LayoutFileTest, AppliesTheFilesPropertiesAndTheDefaultsOfEachType) {
    auto* bg = named<engine::ImageView>("Image_bg");
    EXPECT_EQ(bg->getContentSize(), Size(600, 400)) << "a picture without a size takes the picture's";
    EXPECT_EQ(bg->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(bg->getPicture().getName(), "sample/bg.png");
    auto* panel = named<engine::Layout>("Panel_main");
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(panel->getBackGroundColorType(), engine::Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 150);
    auto* bar = named<engine::LoadingBar>("Bar_load");
    // bar.png is 300 wide, so a width of 400 can only come from the file.
    EXPECT_EQ(bar->getContentSize(), Size(400, 16)) << "a size in the file wins over the picture's";
    EXPECT_EQ(bar->getPercent(), 40);
    auto* sure = named<engine::Button>("Btn_sure");
    EXPECT_TRUE(sure->isTouchEnabled());
    EXPECT_EQ(sure->getTitleText(), "OK");
    EXPECT_EQ(sure->getTitleFontSize(), 28);
    EXPECT_EQ(sure->getPressedPicture().getName(), "sample/btn_2.png");
    EXPECT_FALSE(bg->isTouchEnabled());
    EXPECT_EQ(named<engine::Text>("Label_name")->getString(), "张三");
    EXPECT_EQ(named<engine::Text>("Label_name")->getTextColor(), engine::Color4B(255, 220, 0, 255));
    // "1:000" has five characters of 22 each, which gives a width of 110.
    EXPECT_EQ(named<engine::TextAtlas>("Atl_money")->getContentSize(), Size(5 * 22, 28));
    auto* close = named<engine::Button>("Btn_close");
    EXPECT_EQ(close->getLocalZOrder(), 5);
    EXPECT_EQ(close->getAnchorPoint(), Vec2(1, 1));
    // The pop-up test below relies on this order when it takes child 0 as the panel to fade.
    EXPECT_EQ(root->getChildren().at(0), panel) << "children in Z order: the panel comes first";
}

TEST_F(LayoutFileTest, TheFixtureReadsTheTextOfEveryTextWidget) {
    EXPECT_EQ(labelText("Label_name"), "张三");
    EXPECT_EQ(labelText("Atl_money"), "1:000");
    EXPECT_EQ(labelText("Btn_sure"), "OK");
    // A widget without text gives an empty string.
    EXPECT_EQ(labelText("Image_bg"), "");
}

TEST_F(LayoutFileTest, ButtonsOfTheFileTakeTouchesWhereTheyAre) {
    int sure = 0, area = 0;
    named("Btn_sure")->addClickEventListener([&](engine::Ref*) { ++sure; });
    named("Touch_area")->addClickEventListener([&](engine::Ref*) { ++area; });
    // Panel_main's corner (140, 60) + Image_bg's corner (200, 100) + Panel_inner (50, 50) + (250, 60)
    EXPECT_EQ(named("Btn_sure")->convertToWorldSpaceAR(Vec2::ZERO), Vec2(640, 270));
    // Three touches but two clicks expected: one of the points has to give no click at all.
    touchAt(Vec2(640, 270));
    touchAt(Vec2(140, 680));
    touchAt(Vec2(20, 20));
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(area, 1);
}

TEST_F(LayoutFileTest, APopUpsFirstChildFadesWithAllItsContent) {
    Widget* first = dynamic_cast<Widget*>(root->getChildren().at(0));
    ASSERT_NE(first, nullptr);
    // Opacity is set on the panel alone. Its descendants keep their own value, and
    // getDisplayedOpacity shows it combined with that of the ancestors.
    first->setOpacity(0);
    EXPECT_EQ(named("Btn_sure")->getDisplayedOpacity(), 0);
    EXPECT_EQ(named("Label_hidden_child")->getDisplayedOpacity(), 0);
    EXPECT_EQ(named("Btn_close")->getDisplayedOpacity(), 255) << "a sibling keeps its own";
    first->runAction(engine::FadeTo::create(0.2f, 255));
    // Half of the 0.2 seconds is over, so the value should be near the middle. The test just asks
    // for something strictly between 0 and 255, which leaves room for the frame steps.
    advance(0.1f);
    const int halfway = named("Btn_sure")->getDisplayedOpacity();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 255);
    // This brings the total to 0.3 seconds, past the end of the fade, so the final value can be
    // compared exactly.
    advance(0.2f);
    EXPECT_EQ(named("Btn_sure")->getDisplayedOpacity(), 255);
}

TEST_F(LayoutFileTest, EveryLoadGivesAFreshTree) {
    Widget* second = GUIReader::getInstance()->widgetFromJsonFile("sample/sample.json");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, root);
    // Changing the second tree and looking at the first shows that the widgets below the root are
    // not shared either.
    Helper::seekWidgetByName(second, "Label_name")->setVisible(false);
    EXPECT_TRUE(named("Label_name")->isVisible());
}

TEST_F(LayoutFileTest, AMissingPictureLeavesTheWidgetInPlace) {
    // absent.png is deliberately never written. A missing picture is logged but does not fail the
    // load, unlike the faults in the layout itself that the next test covers.
    writeResource("sample/no_picture.json", R"({"format": "layout", "version": 1, "root":
        {"type": "ImageView", "name": "Image_title", "image": "sample/absent.png", "position": [5, 6]}})");
    Widget* image = GUIReader::getInstance()->widgetFromJsonFile("sample/no_picture.json");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getName(), "Image_title");
    EXPECT_EQ(image->getPosition(), Vec2(5, 6));
    EXPECT_TRUE(log().contains("sample/absent.png"));
}

// A separate fixture, so that the sample layout is not loaded and cannot add to the log.
class BrokenLayoutTest : public uitest::UiTest {};

TEST_F(BrokenLayoutTest, AMissingOrFaultyFileGivesNullAndALogLine) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no such file
        const char* logPart;
    };
    const Case cases[] = {
        {"missing file", nullptr, "is not exist"},
        {"empty file", "", "has an error"},
        {"cut off", R"({"format": "layout", "version": 1, "root": {"type": "Layout", "children": [)", "has an error"},
        {"not a layout", R"({"format": "armature", "version": 1, "root": {"type": "Layout"}})", "\"format\""},
        {"unknown widget type", R"({"format": "layout", "version": 1, "root": {"type": "Layout", "name": "r",
            "children": [{"type": "ScrollView", "name": "List"}]}})",
         "widget \"r/List\": unknown type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file name, so the missing file cannot be found by way of another
        // case.
        const std::string path = std::string("broken/") + c.name + ".json";
        // Tests the pointer and not the length: "" still writes a file, an empty one, while
        // nullptr writes none.
        if (c.content) writeResource(path, c.content);
        // Cleared right before the load, so the count below covers that load alone.
        log().clear();
        EXPECT_EQ(GUIReader::getInstance()->widgetFromJsonFile(path), nullptr);
        // Exactly one line is wanted, so a fault is not reported twice on its way up. It is an
        // ASSERT because lines()[0] is read next.
        ASSERT_EQ(log().lines().size(), 1u);
        EXPECT_EQ(log().lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log().lines()[0].text.find(path), std::string::npos) << log().lines()[0].text;
        EXPECT_NE(log().lines()[0].text.find(c.logPart), std::string::npos) << log().lines()[0].text;
    }
}

}  // namespace
