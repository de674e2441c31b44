#include "config/GameConfig.hpp"
#include "engine/controls/RadioButton.hpp"
#include "engine/controls/lists/PickerList.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/stage/StageManager.hpp"

namespace ruvid::test {
namespace {

using StyleManagerTest = UiTest;

TEST_F(StyleManagerTest, FontsAndSizesFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* family;
        double textSize;
        double buttonSize;
    };
    for (const Case& expected : {Case{"en_US", "Arial", 28, 24},
                                 {"zh_CN", "SimHei", 30, 35},
                                 {"ko_KR", "NanumGothic", 29, 26},
                                 {"th_TH", "Font_th_TH", 35, 30},
                                 {"de_DE", "SimHei", 30, 30}}) {
        auto& gameConfig = config::GameConfig::instance();
        gameConfig.language = gameConfig.newLanguage = expected.language;
        StyleManager::initialize(*StageManager::gpuRoot());

        const TextFormat& style = *StyleManager::getTextStyle(STYLE_BLACK_30);
        EXPECT_EQ(style.font, expected.family);
        EXPECT_EQ(style.size, expected.textSize) << expected.language;
        EXPECT_EQ(StyleManager::getButtonTextformat().size, expected.buttonSize) << expected.language;
    }
}

TEST_F(StyleManagerTest, ALabelDiffersFromItsStyleOnlyWhereItIsTold) {
    EXPECT_EQ(StyleManager::createLabelByStyle(STYLE_BLACK_22)->color(), 0xF0E1B6U);
    const auto red =
        StyleManager::createLabelByStyle(STYLE_BLACK_22_BF, "x", {}, {.color = 0xFF0000, .size = 40});
    EXPECT_EQ(red->color(), 0xFF0000U);
    EXPECT_EQ(red->fontSize(), 40);
    EXPECT_TRUE(red->isBitmapLabel());
    EXPECT_EQ(StyleManager::getTextStyle(STYLE_BLACK_22_BF)->color, 0xF0E1B6U);

    EXPECT_THAT([] { (void)StyleManager::createLabelByStyle("no-such"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::EndsWith("no-such")));
}

TEST_F(StyleManagerTest, AButtonIsSkinnedWhenItReachesTheStage) {
    int clicks = 0;
    const auto button =
        StyleManager::createButtonByStyle(STYLE_BUTTON_GREEN, "Go", [&] { ++clicks; }, {10, 20}, {220, 0});
    EXPECT_EQ(button->skin(Button::Skin::Default), nullptr);
    EXPECT_EQ(button->width(), 220);

    layer().addChild(button);
    EXPECT_DOUBLE_EQ(button->skin(Button::Skin::Default)->width(), 220);
    EXPECT_EQ(button->scaleX(), 0.85);
    EXPECT_DOUBLE_EQ(button->x(), 120);
    tap(*button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(StyleManagerTest, MissingTexturesAreReportedAndSurvived) {
    allowMissing("nothing");
    EXPECT_EQ(StyleManager::resource().createButton("nothing")->skin(Button::Skin::Default), nullptr);
    EXPECT_TRUE(hasLogged("styleButton not found resource:nothing"));
    EXPECT_EQ(StyleManager::createImage("nothing"), nullptr);
    addPanel(layer(), "nothing", {0, 0, 50, 50}, {5, 5, 5, 5});
    addProgressBar(layer(), "nothing", {0, 0, 50, 10}, {5, 5, 5, 5}).setValue(1);
    (void)capture();
}

TEST_F(StyleManagerTest, EveryRegisteredLookFindsItsSkins) {
    Sprite& sheet = layer();
    double y = 10;
    for (const std::string_view style :
         {STYLE_BUTTON_GREEN, STYLE_BUTTON_BLUE, STYLE_BUTTON_BLUE_SMALL, STYLE_BTN_FLAT_YELLOW,
          STYLE_BTN_FLAT_GREEN, STYLE_BTN_FLAT_BLUE_LONG, STYLE_BTN_FLAT_GREEN_LONG})
        y += addButton(sheet, style, "Label", {10, y}, {}).layoutSize().height;
    for (const std::string_view style :
         {STYLE_PROGRESSBAR_EXP, STYLE_PROGRESSBAR_NORMAL, STYLE_PROGRESSBAR_FLAT}) {
        auto& bar =
            sheet.addChild(StyleManager::createComponentByStyle<GProgressBar>(style, {10, y += 40, 0, 0}));
        bar.setValue(0.6);
        bar.setStateText("60/100");
    }
    sheet.addAt<Button>({340, 10});
    sheet.addChild(StyleManager::createComponentByStyle<Button>(STYLE_TABBAR_FLAT, {340, 60, 0, 0}))
        .setLabel("Tab");
    sheet.addAt<RadioButton>({340, 180}).setLabel("Radio");
    tap(sheet.addAt<engine::PickerList>({340, 250}, std::vector<std::string>{"Coal", "Gold", "Ruby"}));
    screenshot("styles");
    const Button& field = get<engine::PickerList>().button();
    EXPECT_LE(field.icon()->bounds().right(), field.width());

    for (const Button* button : findAll<Button>(&sheet))
        EXPECT_TRUE(button->skin(Button::Skin::Default) || button->icon());
}

} // namespace
} // namespace ruvid::test
