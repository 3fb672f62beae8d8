// The text metric (the real font's measure) and the labels built on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "renderer/Font.h"
#include "scene/ClippingNode.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/TextMetric.h"

namespace engine {
namespace {

using testing::GameTest;

// Sizes are stated through the font's own measure: the widest line is given as a text, the
// wrap width as a text that must just fit, so the cases hold for the font as it is.
struct MetricCase {
    const char* name;
    std::string text;
    float fontSize;
    const char* wrapFits;  // nullptr: no wrapping; else the wrap width is this text's width (+ extra)
    // Added to the measured wrap width; with a tiny value it is room for rounding, with a larger
    // one it can serve as the limit itself.
    float extra;
    // The expected lines, without the newline or the space at which they were split.
    std::vector<std::string> lines;
    // The expected layout width is the measure of this text.
    std::string widest;
};

class Metric : public ::testing::TestWithParam<MetricCase> {};

// The expected height is the line height times the number of expected lines, so empty text must
// have height 0, while a lone newline counts as one line.
TEST_P(Metric, LaysOutLinesAndSize) {
    const MetricCase& c = GetParam();
    // A limit of 0 means no wrapping. Any wrapFits that is not null sets a limit, even if the text
    // itself adds no width and the extra is all there is.
    float maxWidth = c.wrapFits ? textmetric::width(c.wrapFits, c.fontSize) + c.extra : 0;
    TextLayout layout = textmetric::layout(c.text, c.fontSize, maxWidth);
    EXPECT_EQ(layout.lines, c.lines);
    EXPECT_FLOAT_EQ(layout.size.width, textmetric::width(c.widest, c.fontSize));
    EXPECT_FLOAT_EQ(layout.size.height, textmetric::lineHeight(c.fontSize) * static_cast<float>(c.lines.size()));
}

// Each constant is one character of three UTF-8 bytes, so a layout that cut between bytes would
// not match the expected lines.
const std::string kDou = "\xe6\x96\x97", kDi = "\xe5\x9c\xb0", kZhu = "\xe4\xb8\xbb";

// In wraps_at_the_last_space the limit cuts into the second word, so the break moves back to the
// space, which belongs to neither line. The six letters of breaks_inside_a_long_word have no space
// and split into four and two. Chinese text may break between any two characters: at size 10 two
// fit into 25 and the third moves down. With a limit of 5 not even one fits, and each character
// still gets its own line, so the layout cannot loop without progress.
INSTANTIATE_TEST_SUITE_P(
    Cases, Metric,
    ::testing::Values(
        MetricCase{"empty", "", 20, nullptr, 0, {}, ""},
        MetricCase{"ascii", "Hello", 20, nullptr, 0, {"Hello"}, "Hello"},
        MetricCase{"chinese", kDou + kDi + kZhu, 20, nullptr, 0, {kDou + kDi + kZhu}, kDou + kDi + kZhu},
        MetricCase{"mixed", "A" + kDi, 10, nullptr, 0, {"A" + kDi}, "A" + kDi},
        MetricCase{"newline_splits", "one\ntwo!!!", 10, nullptr, 0, {"one", "two!!!"}, "two!!!"},
        MetricCase{"final_newline_adds_no_line", "one\n", 10, nullptr, 0, {"one"}, "one"},
        MetricCase{"lone_newline_is_one_empty_line", "\n", 10, nullptr, 0, {""}, ""},
        MetricCase{"blank_line_kept", "a\n\naa", 10, nullptr, 0, {"a", "", "aa"}, "aa"},
        MetricCase{"wraps_at_the_last_space", "aaa aaa aaa", 10, "aaa aa", 0, {"aaa", "aaa", "aaa"}, "aaa"},
        MetricCase{"fits_exactly", "aaaa", 10, "aaaa", 0, {"aaaa"}, "aaaa"},
        MetricCase{"breaks_inside_a_long_word", "aaaaaa", 10, "aaaa", 0.1f, {"aaaa", "aa"}, "aaaa"},
        MetricCase{"chinese_breaks_anywhere", kDou + kDi + kZhu, 10, "", 25, {kDou + kDi, kZhu}, kDou + kDi},
        MetricCase{"wider_than_the_limit_stands_alone", kDi + kDi, 10, "", 5, {kDi, kDi}, kDi}),
    [](const ::testing::TestParamInfo<MetricCase>& info) { return std::string(info.param.name); });

// Runs without the game fixture, since measuring needs no director. If the font isn't loaded the
// assertion ends the test here, as the comparisons below would mean nothing.
TEST(FontMetric, MeasuresWithTheRealFontsOwnAdvances) {
    ASSERT_TRUE(font::isLoaded()) << font::path();
    // A proportional font: narrow and wide letters differ, and widths scale with the size.
    EXPECT_LT(textmetric::width("i", 20), textmetric::width("W", 20));
    EXPECT_LT(textmetric::width("a", 20), textmetric::width(kDi, 20));
    EXPECT_FLOAT_EQ(textmetric::width("Hello", 40), 2 * textmetric::width("Hello", 20));
    // The width of a text is the plain sum of its characters' advances; wrapping can add them up
    // one by one.
    EXPECT_FLOAT_EQ(textmetric::width(kDou + kDi, 20), textmetric::width(kDou, 20) + textmetric::width(kDi, 20));
    EXPECT_GT(textmetric::lineHeight(20), 20);
    EXPECT_LT(textmetric::lineHeight(20), 30);
    EXPECT_GT(textmetric::width("\xff", 20), 0) << "a broken byte still takes room";
}

class LabelTest : public GameTest {};

// Follows one label through its changes; the size is read straight after each setter, without a
// step.
TEST_F(LabelTest, SizeFollowsTextFontAndDimensions) {
    Label* label = Label::createWithSystemFont("Score", "Arial", 30);
    const float line = textmetric::lineHeight(30);
    EXPECT_EQ(label->getContentSize(), Size(textmetric::width("Score", 30), line));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    const std::string text = kDi + kZhu + " 12";
    label->setString(text);
    // Counts characters, not bytes: two Chinese characters and three ASCII ones make 5, although
    // the string has 9 bytes.
    EXPECT_EQ(label->getStringLength(), 5u);
    EXPECT_FLOAT_EQ(label->getContentSize().width, textmetric::width(text, 30));
    // A fixed width of 200 replaces the measured one. The height of 0 leaves that side to the
    // text, so it stays one line high.
    label->setDimensions(200, 0);
    EXPECT_EQ(label->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(label->getContentSize().height, line);
    // Gives the size back to the text, so that the line limit below decides the wrapping. Two
    // characters fit into it and \" 12\" goes to a second line.
    label->setDimensions(0, 0);
    label->setMaxLineWidth(textmetric::width(kDi + kZhu, 30) + 1);
    EXPECT_EQ(label->getStringNumLines(), 2u);
}

TEST_F(LabelTest, LineOriginsFollowAlignment) {
    Label* label = Label::createWithSystemFont("ab\nabcd", "Arial", 10, Size(100, 50), TextHAlignment::CENTER,
                                               TextVAlignment::TOP);
    const float line = textmetric::lineHeight(10);
    const float ab = textmetric::width("ab", 10), abcd = textmetric::width("abcd", 10);
    EXPECT_EQ(label->getLineOrigin(0), Vec2((100 - ab) / 2.f, 50 - line));
    EXPECT_EQ(label->getLineOrigin(1), Vec2((100 - abcd) / 2.f, 50 - 2 * line));
    label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getLineOrigin(1), Vec2(100 - abcd, 0));
}

TEST_F(LabelTest, HarnessReadsLabelText) {
    director()->runWithScene(Scene::create());
    Label* label = Label::createWithSystemFont("1,205", "Arial", 20);
    label->setName("money");
    runningScene()->addChild(label);
    EXPECT_EQ(labelText("money"), "1,205");
    // An unknown name reads as empty text instead of failing, so a test that must tell the two
    // apart has to look for the node first.
    EXPECT_EQ(labelText("nothing"), "");
    EXPECT_TRUE(isShown("money"));
    // Hides the scene, not the label: being shown depends on every ancestor being visible.
    label->getParent()->setVisible(false);
    EXPECT_FALSE(isShown("money"));
}

TEST_F(LabelTest, DrawNodeKeepsItsPrimitivesUntilCleared) {
    DrawNode* draw = DrawNode::create();
    draw->drawSegment(Vec2(0, 0), Vec2(10, 0), 1, Color4F::WHITE);
    Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    draw->drawPolygon(square, 4, Color4F::BLACK, 1, Color4F::WHITE);
    // A polygon without points is ignored, which is why two primitives are expected after three
    // calls.
    draw->drawPolygon(nullptr, 0, Color4F::BLACK, 1, Color4F::WHITE);
    ASSERT_EQ(draw->getPrimitives().size(), 2u);
    EXPECT_EQ(draw->getPrimitives()[1].points.size(), 4u);
    draw->clear();
    EXPECT_TRUE(draw->getPrimitives().empty());
}

TEST_F(LabelTest, ClippingStencilEntersAndExitsWithItsNode) {
    director()->runWithScene(Scene::create());
    DrawNode* stencil = DrawNode::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    // The stencil is not a child and has no parent, so the ordinary walk over children would miss
    // it. The clipping node has to pass entering and leaving on itself.
    EXPECT_EQ(stencil->getParent(), nullptr);
    runningScene()->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    clip->removeFromParentAndCleanup(false);
    EXPECT_FALSE(stencil->isRunning());
}

}  // namespace
}  // namespace engine
