/*
 * Hands stored data to a window, accepting an empty envelope silently and throwing when the window
 * cannot receive that type.
 */
#include "ui/navigation/WindowData.hpp"

#include "ui/windows/Window.hpp"

#include <fmt/format.h>

namespace ruvid::ui {

void WindowData::deliverTo(Window& window) const {
    if (m_deliver && !m_deliver(window))
        throw std::logic_error(
            fmt::format("Window {} was given data of the wrong kind", window.windowID().value));
}

} // namespace ruvid::ui
