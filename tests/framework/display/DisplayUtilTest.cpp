/*
 * Checks how bounds follow pivot and scale, and how children are placed among their siblings.
 */
#include "framework/display/DisplayUtil.hpp"

#include "engine/display/Shape.hpp"
#include "engine/fixtures/StageTest.hpp"

namespace ruvid::framework {
namespace {

using DisplayUtilTest = test::StageTest;

TEST_F(DisplayUtilTest, BoundsCountFromThePivot) {
    const auto shape = make<Shape>();
    shape->drawRect({0, 0, 50, 40}, {});
    shape->setPivot(10, 20);
    shape->setScale(2);
    // The pivot is scaled too: -10 * 2 = -20 and -20 * 2 = -40. Passing true leaves the scale out.
    EXPECT_EQ(DisplayUtil::getBounds(*shape), Rect(-20, -40, 100, 80));
    EXPECT_EQ(DisplayUtil::getBounds(*shape, true), Rect(-10, -20, 50, 40));
}

TEST_F(DisplayUtilTest, ChildrenGoWhereTheyAreAskedOrStayPut) {
    const auto a = make<Sprite>(), b = make<Sprite>(), c = make<Sprite>();
    DisplayUtil::addChild(b, stage());
    // With one child present, index 2 is out of range, so c stays without a parent.
    DisplayUtil::addChildAt(&stage(), c, 2);
    EXPECT_EQ(c->parent(), nullptr);
    DisplayUtil::addChildAfter(c, *b);
    DisplayUtil::addChildBefore(a, *b);
    // Adding a child again to its own parent must not move it to the end.
    DisplayUtil::addChild(a, stage());
    EXPECT_THAT(stage().children(), testing::ElementsAre(a, b, c));
}

} // namespace
} // namespace ruvid::framework
