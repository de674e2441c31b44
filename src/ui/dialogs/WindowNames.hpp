#pragma once

#include "ui/navigation/ViewId.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <fmt/format.h>

namespace ruvid::ui {

/// What a landscape window, or its tab in a group, is called.
inline std::string tabWindowTitle(ViewId id) {
    return LocaleManager::getString(fmt::format("TabWindow.title{}.@text", id.value));
}

/// The name by which the tutorial finds a landscape window's close button.
inline std::string closeButtonName(ViewId id) {
    return fmt::format("btn_windowClose_{}", id.value);
}

} // namespace ruvid::ui
