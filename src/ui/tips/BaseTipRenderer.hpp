#pragma once

#include "ui/navigation/WindowData.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::ui {

/// The base of the boxes that show a tip's text. They fade in and out, and touches pass through them.
class BaseTipRenderer : public Window, public Receives<std::string> {
public:
    BaseTipRenderer();

    /// What it covers, from its position: its view port, or else its bounds.
    [[nodiscard]] Rect area() const;
};

} // namespace ruvid::ui
