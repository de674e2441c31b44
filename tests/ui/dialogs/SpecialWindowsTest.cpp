/*
 * Shows two windows through WindowManager and UIFaceManager: a web page inside a dialog, and a
 * card that presents an item. The first test opens the page three times and follows its view port,
 * its close button and the calls to its listeners. The second compares the card's texts with the
 * locale and the item table.
 */
#include "config/tables/MetadataManager.hpp"
#include "platform/device/Device.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/dialogs/EmbedWebPage.hpp"
#include "ui/dialogs/UseOrBuyItemEffect.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::test {
namespace {

using SpecialWindowsTest = UiTest;
using testing::ElementsAre;

TEST_F(SpecialWindowsTest, TheWebPageLivesOnlyWhileItsDialogIsOpen) {
    WindowManager::registWindow<ui::EmbedWebPage>(WindowType::WINDOW_WEB_PAGE);
    std::vector<std::string> events;
    UIFaceManager::showWebPage(
        "https://example.org/help", true, [&] { events.emplace_back("closed"); },
        [&](const std::string& location) { events.push_back(location); });
    settle();

    auto& dialog = get<ui::EmbedWebPage>();
    // The bar above the page is 55 high in stage units, while the view port is measured in scaled
    // ones.
    EXPECT_DOUBLE_EQ(dialog.webPage()->viewPort().y, 55 * StageManager::scaleFactor());
    tap(get<GButton>());
    // Closing drops the web page but not the dialog, which is why the reference can be used again
    // for the next page.
    EXPECT_EQ(dialog.webPage(), nullptr);
    EXPECT_THAT(events, ElementsAre("https://example.org/help", "closed"));

    UIFaceManager::showWebPage("https://example.org/", false);
    settle();
    // Without the bar the page fills the whole screen, though a button to close it is still found.
    EXPECT_EQ(dialog.webPage()->viewPort(), Rect(0, 0, 540, 960));
    tap(get<GButton>());

    // The same call yields no button once the platform is Android.
    platform::Device::instance().setPlatform(platform::PlatformCode::Android);
    UIFaceManager::showWebPage("https://example.org/", false);
    settle();
    EXPECT_EQ(find<GButton>(), nullptr);
}

TEST_F(SpecialWindowsTest, TheItemCardNamesTheItemAndGoesAtATouch) {
    constexpr WindowType cardId{5002};
    // The card is handed a pointer to this entry, so it must be a reference into the table and not
    // a local copy.
    const auto& item = config::MetadataManager::instance().metadata().propList.front();
    WindowManager::registWindow<ui::UseOrBuyItemEffect>(cardId);
    WindowManager::showWindow(cardId, ui::UseOrBuyItemData{.info = &item, .sell = false});
    settle();
    screenshot("itemCard");

    const auto labels = findAll<GLabel>();
    // Stops the test here if a label is missing, since both are indexed next.
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0]->text(), LocaleManager::getString("UseOrBuyItemEffect.nysy.@text"));
    EXPECT_EQ(labels[1]->text(), item.name());
    tap(get<GIcon>());
    EXPECT_FALSE(WindowManager::isOpen(cardId));
}

} // namespace
} // namespace ruvid::test
