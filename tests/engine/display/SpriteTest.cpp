/*
 * Checks the display tree: how bounds pass through nested transforms, how children move between
 * parents, which stage events they hear and how long a removed object lives. The event tests build
 * their sprites with watched(), which logs "+name" and "-name" into one shared list, so that the
 * order across sprites can be compared.
 */
#include "engine/display/Quad.hpp"
#include "engine/fixtures/StageTest.hpp"

#include <numbers>

namespace ruvid::test {

namespace {

using testing::ElementsAre;

class SpriteTest : public StageTest {
protected:
    Sprite& watched(Sprite& parent, const std::string& name) {
        auto& sprite = parent.add<Sprite>();
        sprite.addedToStage.connect([this, name] { m_events.push_back("+" + name); });
        sprite.removedFromStage.connect([this, name] { m_events.push_back("-" + name); });
        return sprite;
    }

    std::vector<std::string> m_events;
};

TEST_F(SpriteTest, BoundsFollowPivotScaleAndRotationAndIncludeHiddenChildren) {
    auto& group = stage().addAt<Sprite>({100, 200});
    auto& quad = group.addAt<Quad>({10, 20}, 50, 40);
    group.addAt<Quad>({-30, 0}, 5, 5).setVisible(false);
    // The pivot lands on the position (10, 20). With x scaled by -2 the left edge goes to 10 + 20
    // = 30 and the right one to 10 - 80 = -70, so the bounds start at -70 and are 100 wide.
    quad.setPivot(10, 0);
    quad.setScale(-2, 1);
    group.setScale(0.5);

    EXPECT_EQ(quad.bounds(), Rect(-70, 20, 100, 40));
    EXPECT_EQ(group.localBounds(), Rect(-70, 0, 100, 60));
    EXPECT_EQ(quad.globalBounds(), Rect(65, 210, 50, 20));
    EXPECT_EQ(quad.boundsIn(group.childAt(1)), Rect(-40, 20, 100, 40));
    EXPECT_EQ(quad.globalToLocal(quad.localToGlobal({3, 4})), Point(3, 4));

    group.setRotation(std::numbers::pi / 2);
    // A quarter turn swaps the sides: the local height of 60, halved, becomes the width of 30,
    // lying left of x = 100.
    EXPECT_NEAR(group.width(), 30, 1e-9);
    EXPECT_NEAR(group.bounds().x, 70, 1e-9);
}

TEST_F(SpriteTest, AddingAChildAgainMovesItAndACycleIsRefused) {
    auto& first = watched(stage(), "first");
    auto& second = watched(stage(), "second");
    // Adding to the same parent again only moves the child to the end, with no stage events.
    stage().addChild(first);
    EXPECT_EQ(stage().childIndex(first), 1);
    EXPECT_THAT(m_events, ElementsAre());

    second.addChild(first);
    EXPECT_THAT(m_events, ElementsAre("-first", "+first"));
    EXPECT_THROW(first.addChild(second), std::invalid_argument);
}

TEST_F(SpriteTest, AWholeSubtreeHearsOfTheStageOnceEvenWhenListenersChangeIt) {
    const auto root = make<Sprite>();
    auto& parent = watched(*root, "parent");
    auto& child = watched(parent, "child");
    auto& dropped = watched(parent, "dropped");
    // This runs before the stage's news reaches "dropped", which therefore logs nothing, neither
    // now nor on removal.
    child.addedToStage.connect([&] { dropped.removeFromParent(); });
    child.removedFromStage.connect([&] { EXPECT_EQ(child.stage(), &stage()); });

    stage().addChild(root);
    root->removeFromParent();
    EXPECT_THAT(m_events, ElementsAre("+parent", "+child", "-parent", "-child"));
    EXPECT_EQ(child.stage(), nullptr);
}

TEST_F(SpriteTest, ARemovedObjectLivesToTheEndOfTheTurn) {
    // A weak pointer, since a shared one would itself keep the sprite alive past the turn.
    const std::weak_ptr<Sprite> sprite = shared(stage().add<Sprite>());
    stage().removeChildren();
    EXPECT_FALSE(sprite.expired());
    loop().turn();
    EXPECT_TRUE(sprite.expired());
}

} // namespace

} // namespace ruvid::test
