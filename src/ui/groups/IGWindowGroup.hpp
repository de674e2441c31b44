#pragma once

#include "config/constants/WindowType.hpp"
#include "engine/controls/lists/ListCollection.hpp"

namespace ruvid::ui {

/// A window that shows other registered windows, one at a time, behind a bar of tabs.
class IGWindowGroup {
public:
    using TabList = std::shared_ptr<ListCollection<WindowType>>;

    virtual ~IGWindowGroup() = default;

    /// The windows that have a tab. The bar follows every change of the list.
    [[nodiscard]] virtual const TabList& dataProvider() const = 0;
    virtual void setDataProvider(TabList list) = 0;
};

} // namespace ruvid::ui
