/*
 * Opens the mine's windows by tapping the scene, and finds buttons in the window on top. The
 * openers return once their window is there, so a caller can tap in it at once.
 */
#include "play/windows/WindowsTest.hpp"

#include "mine/stations/ManagerItem.hpp"
#include "mine/stations/UpgradeButton.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "ui/navigation/WindowManager.hpp"

namespace ruvid::test {

void WindowsTest::openUpgrade(StationId station) {
    scrollAndTap(get<GButton>({}, &get<mine::UpgradeButton>({}, &view(station))));
    waitForWindow(WindowType::WINDOW_UPGRADE);
}

void WindowsTest::openManagers(StationId station) {
    scrollAndTap(get<mine::ManagerItem>({}, &view(station)).childAt(0));
    waitForWindow(WindowType::WINDOW_MANAGER);
}

Button& WindowsTest::button(std::string_view caption) {
    const auto buttons = findAll<Button>(topWindow());
    // Searches from the back, since later entries are drawn above earlier ones.
    const auto found = std::ranges::find(buttons.rbegin(), buttons.rend(), caption, &Button::label);
    if (found == buttons.rend())
        throw std::runtime_error(fmt::format("No button reads \"{}\"; shown are: {}", caption,
                                             fmt::join(labels(topWindow()), " | ")));
    return **found;
}

void WindowsTest::useBoost(int itemId) {
    auto& bag = ItemModelLocator::instance();
    // One is put into the bag first, so that there is an item to use.
    bag.addItemByID(itemId, 1);
    bag.useItemByID(itemId);
}

} // namespace ruvid::test
