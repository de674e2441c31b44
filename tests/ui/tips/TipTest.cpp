#include "engine/display/Quad.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/tips/BaseTipRenderer.hpp"
#include "ui/tips/GBubble.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::test {
namespace {

using ui::BaseTipRenderer;
using ui::GBubble;

class TipTest : public UiTest {
protected:
    static bool showsTip() {
        advance(0.3s);
        return find<BaseTipRenderer>() != nullptr;
    }

    static GBubble& newBubble(DisplayObject* target, const ui::BubbleOptions& options = {}) {
        TipManager::bubble("Not enough cash!", target, options);
        return get<GBubble>();
    }
};

TEST_F(TipTest, ANewTipTakesItsOwnPlaceAndItsOwnTime) {
    TipManager::tip("first");
    advance(1.5s);
    EXPECT_NEAR(centerOf(get<BaseTipRenderer>()).y, 480, 1);

    TipManager::tip("a second, longer tip", 2s, Align::TOP_CENTER);
    advance(1.5s);
    const Rect box = get<BaseTipRenderer>().globalBounds();
    EXPECT_NEAR(box.center().x, 270, 2);
    EXPECT_NEAR(box.y, 0, 1);
    advance(0.5s);
    EXPECT_FALSE(showsTip());

    TipManager::tip("until a touch", 0ms);
    advance(10s);
    EXPECT_TRUE(showsTip());
    tap({10, 10});
    EXPECT_FALSE(showsTip());
}

TEST_F(TipTest, TouchesOnATargetToggleItsTooltipWhichStaysInsideTheLayout) {
    const Size layout = StageManager::stageLayoutSize();
    auto& target = layer().addAt<Quad>({layout.width - 20, layout.height - 20}, 20, 20);
    TipManager::registTip(target, Callback<std::string()>([] { return "made when it is shown"; }));

    tap(target);
    ASSERT_TRUE(showsTip());
    const Rect box = get<BaseTipRenderer>().boundsIn(layer());
    EXPECT_NEAR(box.right(), layout.width, 0.01);
    EXPECT_NEAR(box.bottom(), layout.height, 0.01);
    tap(target);
    EXPECT_FALSE(showsTip());
    tap(target);
    EXPECT_TRUE(showsTip());

    TipManager::unRegistTip(target);
    tap({10, 10});
    tap(target);
    EXPECT_FALSE(showsTip());
}

TEST_F(TipTest, BubblesOverOneTargetStack) {
    auto& target = layer().addAt<Quad>({100, 300}, 200, 100);
    EXPECT_EQ(newBubble(&target).position(), Point(200, 330));
    EXPECT_DOUBLE_EQ(newBubble(&target).y(), 367);
    advance(0.75s);
    EXPECT_NEAR(newBubble(&target).y(), 354, 0.1);
    EXPECT_EQ(newBubble(nullptr).position(), Point(320, 341));
    advance(1.5s);
    EXPECT_DOUBLE_EQ(newBubble(&target).y(), 330);
}

TEST_F(TipTest, ABubbleRisesForItsTimeAndComesBackFromThePoolAsNew) {
    int completions = 0;
    TipManager::bubble("slow", nullptr, {.range = 50, .durationRate = 2}, [&] { ++completions; });
    GBubble& first = get<GBubble>();
    advance(3.5s);
    EXPECT_NEAR(first.y(), 341 - 50, 0.5);
    EXPECT_EQ(completions, 0);
    advance(0.2s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(find<GBubble>(), nullptr);

    EXPECT_EQ(&newBubble(nullptr, {.isCrit = false}), &first);
    advance(1s);
    EXPECT_EQ(first.scaleX(), 1);
}

TEST_F(TipTest, ABubbleNeedsItsTargetOnTheStageAndWaitsForItsPicture) {
    const auto offStage = make<Quad>(10, 10);
    TipManager::bubble("nowhere", offStage.get());
    EXPECT_EQ(find<GBubble>(), nullptr);

    layer().add<Quad>(640, 420, 0x8FD4F5);
    TipManager::tip("Press the back key again to quit", 2s, Align::TOP_CENTER);
    TipManager::bubble("Not enough cash!");
    TipManager::bubble("A notice that is much too long for one line of the screen wraps", nullptr,
                       {.size = 25});
    TipManager::bubble({"x3", ResourcePath::getItemPath(3001)}, &layer().addAt<Quad>({320, 700}, 1, 1));
    EXPECT_EQ(findAll<GBubble>().size(), 2U);
    advance(0.5s);
    screenshot("bubbles");
    EXPECT_EQ(findAll<GBubble>().size(), 3U);
    advance(2s);
    EXPECT_EQ(find<GBubble>(), nullptr);
}

} // namespace
} // namespace ruvid::test
