// The fixed text metric and the labels built on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/ClippingNode.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/TextMetric.h"

namespace engine {
namespace {

using testing::GameTest;

struct MetricCase {
    const char* name;
    std::string text;
    float fontSize;
    float maxWidth;
    std::vector<std::string> lines;
    Size size;
};

class Metric : public ::testing::TestWithParam<MetricCase> {};

TEST_P(Metric, LaysOutLinesAndSize) {
    const MetricCase& c = GetParam();
    TextLayout layout = textmetric::layout(c.text, c.fontSize, c.maxWidth);
    EXPECT_EQ(layout.lines, c.lines);
    EXPECT_FLOAT_EQ(layout.size.width, c.size.width);
    EXPECT_FLOAT_EQ(layout.size.height, c.size.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Metric,
    ::testing::Values(
        MetricCase{"empty", "", 20, 0, {}, {0, 0}},
        MetricCase{"ascii", "Hello", 20, 0, {"Hello"}, {60, 24}},
        MetricCase{"chinese_counts_code_points", "\xe6\x96\x97\xe5\x9c\xb0\xe4\xb8\xbb", 20, 0,
                   {"\xe6\x96\x97\xe5\x9c\xb0\xe4\xb8\xbb"}, {60, 24}},
        MetricCase{"mixed", "A\xe5\x9c\xb0", 10, 0, {"A\xe5\x9c\xb0"}, {16, 12}},
        MetricCase{"newline_splits", "one\ntwo!", 10, 0, {"one", "two!"}, {24, 24}},
        MetricCase{"final_newline_adds_no_line", "one\n", 10, 0, {"one"}, {18, 12}},
        MetricCase{"lone_newline_is_one_empty_line", "\n", 10, 0, {""}, {0, 12}},
        MetricCase{"blank_line_kept", "a\n\nb", 10, 0, {"a", "", "b"}, {6, 36}},
        MetricCase{"wraps_at_the_last_space", "aaa bbb ccc", 10, 40, {"aaa", "bbb", "ccc"}, {18, 36}},
        MetricCase{"fits_exactly", "aaaa", 10, 24, {"aaaa"}, {24, 12}},
        MetricCase{"breaks_inside_a_long_word", "aaaaaa", 10, 24, {"aaaa", "aa"}, {24, 24}},
        MetricCase{"chinese_breaks_anywhere", "\xe6\x96\x97\xe5\x9c\xb0\xe4\xb8\xbb", 10, 25,
                   {"\xe6\x96\x97\xe5\x9c\xb0", "\xe4\xb8\xbb"}, {20, 24}},
        MetricCase{"wider_than_the_limit_stands_alone", "\xe5\x9c\xb0\xe5\x9c\xb0", 10, 5,
                   {"\xe5\x9c\xb0", "\xe5\x9c\xb0"}, {10, 24}}),
    [](const ::testing::TestParamInfo<MetricCase>& info) { return std::string(info.param.name); });

class LabelTest : public GameTest {};

TEST_F(LabelTest, SizeFollowsTextFontAndDimensions) {
    Label* label = Label::createWithSystemFont("Score", "Arial", 30);
    EXPECT_EQ(label->getContentSize(), Size(90, 36));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setString("\xe5\x9c\xb0\xe4\xb8\xbb 12");
    EXPECT_EQ(label->getStringLength(), 5u);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 30 + 30 + 18 * 3);
    label->setDimensions(200, 0);
    EXPECT_EQ(label->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 36);
    label->setDimensions(0, 0);
    label->setMaxLineWidth(65);
    EXPECT_EQ(label->getStringNumLines(), 2u);
}

TEST_F(LabelTest, LineOriginsFollowAlignment) {
    Label* label = Label::createWithSystemFont("ab\nabcd", "Arial", 10, Size(100, 50), TextHAlignment::CENTER,
                                               TextVAlignment::TOP);
    EXPECT_EQ(label->getLineOrigin(0), Vec2((100 - 12) / 2.f, 50 - 12));
    EXPECT_EQ(label->getLineOrigin(1), Vec2((100 - 24) / 2.f, 50 - 24));
    label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getLineOrigin(1), Vec2(100 - 24, 0));
}

TEST_F(LabelTest, HarnessReadsLabelText) {
    director()->runWithScene(Scene::create());
    Label* label = Label::createWithSystemFont("1,205", "Arial", 20);
    label->setName("money");
    runningScene()->addChild(label);
    EXPECT_EQ(labelText("money"), "1,205");
    EXPECT_EQ(labelText("nothing"), "");
    EXPECT_TRUE(isShown("money"));
    label->getParent()->setVisible(false);
    EXPECT_FALSE(isShown("money"));
}

TEST_F(LabelTest, DrawNodeKeepsItsPrimitivesUntilCleared) {
    DrawNode* draw = DrawNode::create();
    draw->drawSegment(Vec2(0, 0), Vec2(10, 0), 1, Color4F::WHITE);
    Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    draw->drawPolygon(square, 4, Color4F::BLACK, 1, Color4F::WHITE);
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
    EXPECT_EQ(stencil->getParent(), nullptr);
    runningScene()->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    clip->removeFromParentAndCleanup(false);
    EXPECT_FALSE(stencil->isRunning());
}

}  // namespace
}  // namespace engine
