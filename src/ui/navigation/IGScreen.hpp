#pragma once

#include "ui/navigation/ViewId.hpp"
#include "ui/navigation/WindowData.hpp"

namespace ruvid::ui {

/// What a screen adds to a view: sub-views of its own, of which one is open at a time.
class IGScreen {
public:
    virtual ~IGScreen() = default;

    [[nodiscard]] virtual ScreenType screenID() const = 0;
    virtual void setScreenID(ScreenType id) = 0;

    /// The sub-view requested last. Setting none closes the open one.
    [[nodiscard]] virtual std::optional<ViewId> currentView() const = 0;
    virtual void setCurrentView(std::optional<ViewId> id) = 0;

    virtual void showView(ViewId id, WindowData data = {}) = 0;
};

} // namespace ruvid::ui
