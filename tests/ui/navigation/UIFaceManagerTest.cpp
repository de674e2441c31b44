/*
 * Adds elements through UIFaceManager and checks their alignment, their number and what a common
 * hide leaves shown.
 */
#include "ui/navigation/UIFaceManager.hpp"

#include "engine/display/Quad.hpp"
#include "ui/fixtures/UiTest.hpp"

namespace ruvid::test {

namespace {

using UIFaceManagerTest = UiTest;

TEST_F(UIFaceManagerTest, ElementsAreAlignedAndHiddenTogetherUnlessSeparate) {
    const auto menu = make<Quad>(64, 64);
    const auto badge = make<Quad>(10, 10);
    UIFaceManager::addUIElement(1, menu, Align::BOTTOM_RIGHT);
    UIFaceManager::addUIElement(2, badge, Align::TOP_LEFT, {}, true);
    // Number 1 already belongs to the menu, so the layer still has two children after this call.
    UIFaceManager::addUIElement(1, make<Quad>(1, 1));
    EXPECT_EQ(layer().numChildren(), 2);
    EXPECT_NEAR(menu->globalBounds().right(), 540, 1e-6);

    UIFaceManager::hide();
    EXPECT_FALSE(menu->isShown());
    EXPECT_TRUE(badge->isShown());
}

} // namespace

} // namespace ruvid::test
