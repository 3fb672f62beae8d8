// The polyline: points at fractions of its length, and its drawing aid.
#include "Bight.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GameTest.h"
#include "scene/DrawNode.h"
#include "scene/Node.h"

namespace {

using engine::Vec2;

Bight corner() {
    Bight path;
    path.addVec2(Vec2(0, 0));
    path.addVec2(Vec2(10, 0));
    path.addVec2(Vec2(10, 10));
    return path;
}

struct FractionCase {
    const char* name;
    float fraction;
    Vec2 expected;
};

class BightFractions : public ::testing::TestWithParam<FractionCase> {};

TEST_P(BightFractions, WalkTheCorner) {
    const Bight path = corner();
    ASSERT_FLOAT_EQ(path.getLength(), 20);
    const Vec2 p = path.getPercentagePosition(GetParam().fraction);
    EXPECT_NEAR(p.x, GetParam().expected.x, 1e-4);
    EXPECT_NEAR(p.y, GetParam().expected.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Corner, BightFractions,
                         ::testing::Values(FractionCase{"start", 0, Vec2(0, 0)},
                                           FractionCase{"quarter", 0.25f, Vec2(5, 0)},
                                           FractionCase{"half_is_the_corner", 0.5f, Vec2(10, 0)},
                                           FractionCase{"three_quarters", 0.75f, Vec2(10, 5)},
                                           FractionCase{"end", 1, Vec2(10, 10)},
                                           FractionCase{"past_the_end", 1.5f, Vec2(10, 10)},
                                           FractionCase{"before_the_start", -0.25f, Vec2(-5, 0)},
                                           FractionCase{"not_a_number", NAN, Vec2(10, 10)}),
                         [](const ::testing::TestParamInfo<FractionCase>& info) { return info.param.name; });

TEST(Bight, EmptyAndSinglePointPaths) {
    Bight path;
    EXPECT_EQ(path.getPercentagePosition(0.5f), Vec2(0, 0));
    path.addVec2(Vec2(3, 4));
    EXPECT_EQ(path.getPercentagePosition(0.5f), Vec2(3, 4));
    path.addVec2(Vec2(3, 4));
    EXPECT_FLOAT_EQ(path.getLength(), 0) << "a repeated point adds no length";
    EXPECT_EQ(path.getPercentagePosition(0), Vec2(3, 4)) << "a zero-length segment gives its start";
    path.clear();
    EXPECT_TRUE(path.getPoints().empty());
    EXPECT_FLOAT_EQ(path.getLength(), 0);
}

TEST(Bight, ZeroLengthSegmentInsideThePathIsWalkedOver) {
    Bight path;
    path.addVec2(Vec2(0, 0));
    path.addVec2(Vec2(0, 0));
    path.addVec2(Vec2(0, 8));
    EXPECT_EQ(path.getPercentagePosition(0.5f), Vec2(0, 4));
}

class BightDrawTest : public engine::testing::GameTest {};

TEST_F(BightDrawTest, DrawsOneGreenSegmentPerPairAndNothingWithoutPoints) {
    engine::Node* parent = engine::Node::create();
    parent->retain();
    Bight().draw(parent, 4);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    corner().draw(parent, 4);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    auto* drawn = dynamic_cast<engine::DrawNode*>(parent->getChildren().at(0));
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->getLocalZOrder(), 4);
    ASSERT_EQ(drawn->getPrimitives().size(), 2u);
    const auto& second = drawn->getPrimitives()[1];
    EXPECT_EQ(second.points[0], Vec2(10, 0));
    EXPECT_EQ(second.points[1], Vec2(10, 10));
    EXPECT_FLOAT_EQ(second.width, 2);
    EXPECT_EQ(second.fill, engine::Color4F(0, 1, 0, 1));

    Bight single;
    single.addVec2(Vec2(1, 1));
    single.draw(parent, 0);
    EXPECT_EQ(parent->getChildrenCount(), 2u) << "one point adds an empty drawing node";
    parent->release();
}

}  // namespace
