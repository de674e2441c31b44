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

void WindowsTest::openFromMenu(std::string_view button, WindowType id) {
    tap(button);
    waitForWindow(id);
}

Window* WindowsTest::window() {
    return WindowManager::getWindow(WindowManager::currentWindow().value());
}

void WindowsTest::closeWindow() {
    const Window* open = window();
    tap(*findAll<GButton>(window()).front());
    ASSERT_FALSE(open->isOpen());
}

Button& WindowsTest::button(std::string_view caption) {
    const auto buttons = findAll<Button>(window());
    const auto found = std::ranges::find(buttons.rbegin(), buttons.rend(), caption, &Button::label);
    if (found == buttons.rend())
        throw std::runtime_error(fmt::format("No button reads \"{}\"; shown are: {}", caption,
                                             fmt::join(labels(window()), " | ")));
    return **found;
}

void WindowsTest::watchVideo() {
    playVideo(16s);
}

void WindowsTest::skipVideo() {
    playVideo(1s);
}

void WindowsTest::playVideo(Seconds duration) {
    Phone::ads().finishLoad();
    Phone::ads().open();
    advance(duration);
    Phone::ads().close();
    frames();
}

void WindowsTest::useBoost(int itemId) {
    auto& bag = ItemModelLocator::instance();
    bag.addItemByID(itemId, 1);
    bag.useItemByID(itemId);
}

} // namespace ruvid::test
