/*
 * Drives the controls on a test stage, mostly by touch, and checks what they show and signal.
 * Layout waits for a frame, so frames() stands between a change and the check of a size. The
 * buttons wear flat colours, red at rest, green when pressed and grey when disabled, so colorAt()
 * can read their state from the picture.
 */
#include "engine/controls/CheckBox.hpp"
#include "engine/controls/ProgressBar.hpp"
#include "engine/controls/StyleWatcher.hpp"
#include "engine/controls/TabBar.hpp"
#include "engine/controls/lists/List.hpp"
#include "engine/controls/lists/PickerList.hpp"
#include "engine/display/Quad.hpp"
#include "engine/fixtures/StageTest.hpp"
#include "engine/text/TextField.hpp"

namespace ruvid::test {
namespace {

using testing::ElementsAre;

class ControlsTest : public StageTest {
protected:
    // The tests' touch points count on this size: for a button at the origin, 50, 20 is the
    // middle.
    static void skin(Button& button, Size size = {100, 40}) {
        button.setSkin(Button::Skin::Default, make<Quad>(size, 0xFF0000));
        button.setSkin(Button::Skin::Down, make<Quad>(size, 0x00FF00));
        button.setSkin(Button::Skin::Disabled, make<Quad>(size, 0x808080));
    }
};

TEST_F(ControlsTest, ManyChangesCostOneLayoutAndNoneWhileOffTheStage) {
    struct Counter : Control {
        void initialize() override { ++initializations; }
        void layout() override { ++layouts; }
        int initializations = 0;
        int layouts = 0;
    };
    const auto control = make<Counter>();
    control->setSize(10, 10);
    frames();
    // Off the stage not even initialize() has run.
    EXPECT_EQ(control->initializations + control->layouts, 0);

    stage().addChild(control);
    // Joining the stage and the new size share one layout, and the further frames add none.
    control->setSize(20, 20);
    frames(3);
    EXPECT_EQ(control->layouts, 1);

    // The width changes just before the control leaves, and the frame without it lays nothing out.
    // Its return costs one layout and no second initialize().
    control->setWidth(30);
    control->removeFromParent();
    frames();
    stage().addChild(control);
    frames();
    EXPECT_EQ(control->layouts, 2);
    EXPECT_EQ(control->initializations, 1);
}

TEST_F(ControlsTest, TheWatcherStylesOnceByExactClassAndNameBelowItsRoot) {
    auto& root = stage().add<Sprite>();
    engine::StyleWatcher watcher(root);
    // Appends instead of replacing, so that styling a button twice would show as "plainplain".
    watcher.setStyle<Button>([](Button& button) { button.setLabel(button.label() + "plain"); });
    watcher.setStyle<Button>([](Button& button) { button.setLabel("named"); }, "big");

    const auto branch = make<Sprite>();
    auto& named = branch->add<Button>();
    // A name that has no style must not keep the next one from being found.
    named.addStyleName("unknown");
    named.addStyleName("big");
    auto& plain = branch->add<Button>();
    // The branch joins, leaves and joins again, which must not style its buttons a second time.
    root.addChild(branch).removeFromParent();
    root.addChild(branch);
    EXPECT_EQ(named.label(), "named");
    EXPECT_EQ(plain.label(), "plain");
    // A check box gets no style meant for Button, and the last button stands outside the watched
    // root.
    EXPECT_EQ(root.add<CheckBox>().label(), "");
    EXPECT_EQ(stage().add<Button>().label(), "");
}

TEST_F(ControlsTest, AButtonTriggersOnlyWhenItsFingerIsLiftedOverIt) {
    auto& button = stage().add<Button>();
    skin(button);
    int triggers = 0;
    button.triggered.connect([&] { ++triggers; });

    press({50, 20});
    EXPECT_THAT(colorAt({50, 20}), isColor(0x00FF00));
    // Off the button the finger still holds, but the button goes back to its resting look and
    // lifting there triggers nothing.
    moveTo({300, 20});
    EXPECT_THAT(colorAt({50, 20}), isColor(0xFF0000));
    release({300, 20});

    press({50, 20});
    // Disabled in the middle of a press, which the lift must then not complete; hiding it below is
    // the same case.
    button.setEnabled(false);
    release({50, 20});
    tap({50, 20});
    EXPECT_THAT(colorAt({50, 20}), isColor(0x808080));
    EXPECT_EQ(triggers, 0);

    button.setEnabled(true);
    press({50, 20});
    button.setVisible(false);
    release({50, 20});
    EXPECT_EQ(triggers, 0);

    button.setVisible(true);
    // The skin ends at y = 40, so the tap at 45 hits only through the least touch height of 60.
    button.setMinTouchSize({50, 60});
    // This handler takes the button off the stage during its own signal, and the button has to
    // cope with that.
    button.triggered.connect([&] { button.removeFromParent(); });
    tap({50, 45});
    EXPECT_EQ(triggers, 1);
}

TEST_F(ControlsTest, AButtonShrinksALabelThatIsTooWide) {
    auto& button = stage().add<Button>();
    skin(button);
    button.setLabelFormat({.size = 20});
    button.setLabel("Collect twice as much");
    frames();
    const Rect text = get<TextField>().globalBounds();
    EXPECT_LT(text.width, 100);
    EXPECT_NEAR(text.center().x, 50, 0.01);
}

TEST_F(ControlsTest, ACheckBoxFlipsWhereATabOnlyTakesTheSelection) {
    auto& box = stage().addAt<CheckBox>({0, 100});
    skin(box);
    tap(box);
    EXPECT_TRUE(box.isSelected());
    tap(box);
    EXPECT_FALSE(box.isSelected());

    auto& bar = stage().add<TabBar>(TabBar::Direction::Horizontal, 5);
    std::vector<std::optional<int>> selections;
    bar.changed.connect([&] { selections.push_back(bar.selectedIndex()); });
    const auto dress = [](Button& tab) { skin(tab); };
    bar.setTabs(3, dress);
    frames();
    // Three tabs of 100 and two gaps of 5 make 310.
    EXPECT_EQ(bar.size(), Size(310, 40));
    tap({250, 20});
    // The third tab is already selected, so this tap signals nothing.
    tap({250, 20});
    EXPECT_FALSE(bar.tabAt(0).isSelected());
    bar.setTabs(2, dress);
    bar.setTabs(2, dress);
    bar.setTabs(0, dress);
    // In order: 0 for the first tabs, 2 for the tap, 0 for each of the two rebuilds with two tabs,
    // and no index once the tabs are gone.
    EXPECT_THAT(selections, ElementsAre(0, 2, 0, 0, std::nullopt));
}

TEST_F(ControlsTest, AFillRunsFromItsLeastWidthToTheWholeTrack) {
    auto& bar = stage().add<ProgressBar>();
    bar.setBackgroundSkin(make<Quad>(220, 10));
    bar.setFillSkin(make<Quad>(20, 10));
    // The fill's own width of 20 is its least, and the track leaves 200 to grow: 0.5 gives 20 +
    // 100 = 120. Values above 1 stop at 220. At zero, and for a value that is no number, the fill
    // is hidden, which counts as 0 here.
    for (const auto& [value, width] : {std::pair(0.0, 0), {0.5, 120}, {7.0, 220}, {std::nan(""), 0}}) {
        bar.setValue(value);
        frames();
        EXPECT_EQ(bar.fillSkin()->isVisible() ? bar.fillSkin()->width() : 0, width);
    }
}

TEST_F(ControlsTest, APickerDropsItsListAndTakesAChoiceOrATouchElsewhere) {
    auto& picker = stage().add<engine::PickerList>(std::vector<std::string>{"coal", "gold", "ruby"});
    skin(picker.button());
    tap(picker);
    // This point lies on the third entry of the open list.
    tap({50, 140});
    EXPECT_EQ(picker.button().label(), "ruby");
    EXPECT_EQ(find<engine::List>(), nullptr);

    tap(picker);
    // A touch away from the list closes it and keeps the former choice.
    tap({400, 800});
    EXPECT_FALSE(picker.isOpen());
    EXPECT_EQ(picker.selectedIndex(), 2);
}

} // namespace
} // namespace ruvid::test
