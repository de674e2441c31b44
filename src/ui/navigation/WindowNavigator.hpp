#pragma once

#include "ui/navigation/ViewNavigator.hpp"

namespace ruvid::ui {

/// The navigator behind `WindowManager`. It adds the modal blocker, single-show windows, and the way from a
/// group's member to its group.
class WindowNavigator final : public ViewNavigator {
public:
    /// Windows are designed for a screen of this size.
    static constexpr Size designSize{1080, 1920};

    static WindowNavigator& instance() { return SingletonFactory::get<WindowNavigator>(); }

    WindowNavigator();

    void setCurrentView(std::optional<ViewId> id) override;

    /// The groups that have `member` among their windows, in the order of registration.
    [[nodiscard]] std::vector<ViewData*> groupsOf(WindowType member) const;

private:
    void onViewOpen(Window& window) override;
    void onViewClose(Window& window) override;
    void placeBlocker();
    void onBlockerTouched();

    std::shared_ptr<engine::Sprite> m_blocker;
    std::optional<ViewId> m_modal;
};

} // namespace ruvid::ui
