/*
 * Builds the small controls one at a time and checks their placing, their look in each state and
 * how they answer touches. Buttons from plainButton carry a default skin alone, while styled ones
 * come from StyleManager or addButton, and the difference decides whether a state is shown by
 * skin, scale or filter. One test also follows names through UIModelLocator, which announces them
 * by NResponder.
 */
#include "engine/display/Quad.hpp"
#include "framework/events/NResponder.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/PixelImage.hpp"
#include "ui/controls/SimpleLabel.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "ui/fixtures/UiTest.hpp"

namespace ruvid::test {
namespace {

class SmallControlsTest : public UiTest {
protected:
    static GButton& plainButton(Size size, std::string_view style = "plain") {
        auto& button = layer().add<GButton>();
        button.addStyleName(style);
        button.setSkin(Button::Skin::Default, make<Quad>(size));
        return button;
    }
};

TEST_F(SmallControlsTest, AButtonIsPlacedByItsCornerAndReadsBackItsCentre) {
    GButton& button = plainButton({100, 40});
    button.setPosition(10, 20);
    EXPECT_EQ(button.bounds(), Rect(10, 20, 100, 40));
    // The corner is set but the centre is read: 10 + 100 / 2 and 20 + 40 / 2.
    EXPECT_EQ(button.position(), Point(60, 40));

    GButton& marked = plainButton({100, 40}, "my_style_button");
    marked.setPosition(10, 20);
    // This style adds 26 across and 4 down to the centre of (60, 40) that the plain button has.
    EXPECT_EQ(marked.position(), Point(86, 44));
}

TEST_F(SmallControlsTest, AButtonSwellsOnlyWithoutADownSkinAndComesBackToItsOwnScale) {
    GButton& skinned = addButton(layer(), STYLE_BUTTON_GREEN, "Go", {100, 100}, {});
    const auto scalesWhilePressedAndAfter = [&] {
        press(centerOf(skinned));
        advance(0.1s);
        const double pressed = skinned.scaleX();
        release(centerOf(skinned));
        advance(0.1s);
        return std::pair(pressed, skinned.scaleX());
    };
    // The button's own scale is 0.85 and its down skin shows the press, so the scale holds.
    // Without that skin a press swells it by 1.2 to 1.02, and the release must return to 0.85
    // rather than to 1.
    EXPECT_EQ(scalesWhilePressedAndAfter(), std::pair(0.85, 0.85));
    skinned.setSkin(Button::Skin::Down, nullptr);
    EXPECT_EQ(scalesWhilePressedAndAfter(), std::pair(0.85 * 1.2, 0.85));
}

TEST_F(SmallControlsTest, OnlyAButtonWithoutADisabledSkinIsGreyed) {
    GButton& plain = plainButton({100, 40});
    plain.setEnabled(false);
    EXPECT_TRUE(plain.filter());
    plain.setEnabled(true);
    EXPECT_FALSE(plain.filter());

    const auto styled = StyleManager::createButtonByStyle(STYLE_BUTTON_GREEN);
    styled->setEnabled(false);
    // The style brings a skin for the disabled state, so no filter is laid over it.
    EXPECT_FALSE(layer().addChild(styled).filter());
}

TEST_F(SmallControlsTest, ADimmedButtonLooksDisabledButStillTriggers) {
    GButton& button = plainButton({100, 40});
    int presses = 0;
    button.triggered.connect([&] { ++presses; });
    button.setDimmed(true);
    EXPECT_TRUE(button.filter());
    tap(centerOf(button));
    EXPECT_EQ(presses, 1);

    // Enabling clears the filter of a button that was merely disabled, so dimming has to be
    // remembered apart from it.
    button.setEnabled(false);
    button.setEnabled(true);
    EXPECT_TRUE(button.filter()) << "Enabling again keeps it dimmed";
    button.setDimmed(false);
    EXPECT_FALSE(button.filter());

    const auto styled = StyleManager::createButtonByStyle(STYLE_BUTTON_GREEN);
    styled->setDimmed(true);
    EXPECT_TRUE(layer().addChild(styled).filter()) << "Dimmed, it keeps its face, not its disabled skin";
}

TEST_F(SmallControlsTest, NamesLeadToTheLatestLivingObject) {
    std::vector<std::string> announced;
    NResponder::add(UIModelLocator::ON_CHANGE, [&](const std::string& name) { announced.push_back(name); });
    plainButton({10, 10}).setName("buy");
    GButton& second = plainButton({10, 10});
    second.setName("buy");
    EXPECT_EQ(UIModelLocator::instance().getUI("buy"), &second);
    EXPECT_THAT(announced, testing::ElementsAre("buy", "buy"));

    // Nothing here keeps the removed button alive, so second must not be used from now on. The
    // first button is still on the layer, but the name does not fall back to it.
    second.removeFromParent();
    frames();
    EXPECT_EQ(UIModelLocator::instance().getUI("buy"), nullptr);
}

TEST_F(SmallControlsTest, ALabelAlignsAndWrapsInItsWidth) {
    GLabel& label = addLabel(layer(), STYLE_BLACK_GROW_30, "12.5K", {10, 0}, {.maxWidth = 200});
    const double room = 200 - label.width();
    // The room begins at 10 and is 200 wide, with 2 kept free at either side and fractions cut
    // off. A label 80 wide leaves 120, and would stand at 12, 70 or 128.
    for (const auto& [align, x] : {std::pair(HAlign::Left, 12.0),
                                   {HAlign::Center, 10 + std::trunc(room / 2)},
                                   {HAlign::Right, 10 + std::trunc(room - 2)}}) {
        label.setHAlign(align);
        frames();
        EXPECT_EQ(label.x(), x);
    }

    label.setText("far too many words for one line");
    EXPECT_GT(label.lineCount(), 1);
    EXPECT_LE(label.width(), 200);
    label.setText("short");
    EXPECT_EQ(label.lineCount(), 1);
}

TEST_F(SmallControlsTest, TheStateTextStaysInTheMiddleOfItsBar) {
    GProgressBar& bar = addProgressBar(layer(), "bar", {300, 0, 300, 200}, {18, 16, 204, 4});
    bar.setStateText("3/10");
    // Without a format the text is merely remembered; the label appears once the format is set.
    EXPECT_EQ(find<GLabel>(), nullptr);
    bar.setStateTextFormat(*StyleManager::getTextStyle(STYLE_BLACK_GROW_30));
    EXPECT_LT((centerOf(get<GLabel>()) - centerOf(bar)).length(), 1.5);

    // Turning the bar round must not carry the text along: it stays in the middle, and a positive
    // a in its global matrix shows that it is not mirrored.
    bar.setRight();
    frames();
    EXPECT_LT((centerOf(get<GLabel>()) - centerOf(bar)).length(), 1.5);
    EXPECT_GT(get<GLabel>().globalTransform().a, 0);
}

TEST_F(SmallControlsTest, ALineHasAColonOnlyBeforeAValue) {
    auto& line = layer().add<SimpleLabel>("Level", "12",
                                          SimpleLabel::Options{.maxWidth = 300, .align = HAlign::Right});
    // Relies on the order of the search: the title is found first and the value last.
    const GLabel& title = *findAll<GLabel>().front();
    const GLabel& value = *findAll<GLabel>().back();
    EXPECT_EQ(title.text(), "Level:");
    EXPECT_NEAR(value.boundsIn(line).right(), 300, 0.01);

    const double withoutIcon = value.x();
    line.setIcon(solidTexture(4, 4, 0xFF0000));
    // The icon shifts the value by 40, however small its texture is.
    EXPECT_EQ(value.x(), withoutIcon + 40);
    // An empty value takes the colon away from the title.
    line.setText("");
    EXPECT_EQ(title.text(), "Level");
    line.reset();
    EXPECT_EQ(find<GIcon>(), nullptr);
}

TEST_F(SmallControlsTest, APixelImageIsTouchedOnlyWhereItsMaskIsOpaque) {
    Bitmap mask(2, 1);
    mask.row(0)[0].alpha = 32;
    mask.row(0)[1].alpha = 33;
    const auto image = make<PixelImage>(solidTexture(30, 30, 0), mask, 20);
    // Each mask pixel covers 10 units. At x = 9 the first one answers, whose alpha of 32 still
    // counts as clear; at x = 10 the second does, and 33 is enough. The point (25, 25) lies beyond
    // both.
    EXPECT_EQ(image->objectAt({9, 5}), nullptr);
    EXPECT_EQ(image->objectAt({10, 5}), image.get());
    EXPECT_EQ(image->objectAt({25, 25}), nullptr);
}

} // namespace
} // namespace ruvid::test
