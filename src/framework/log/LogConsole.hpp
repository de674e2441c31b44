#pragma once

#include "engine/display/Sprite.hpp"
#include "engine/text/TextField.hpp"
#include "framework/log/LogMode.hpp"

namespace ruvid::framework {

/// The log on screen, above the game: a label that opens and closes a panel of the kept lines, with a filter
/// for each level.
class LogConsole : public Sprite {
public:
    LogConsole();

    /// Adds a line to the open panel, whatever filter is showing.
    void append(LogMode level, std::string_view line);

    void close() { setOpen(false); }
    void setLabelAlpha(double alpha) { m_toggle.setAlpha(alpha); }

private:
    void addOutput();
    void addButtons();
    TextField& addButton(std::string_view label, Color color, double x);
    void setOpen(bool open);

    /// Lists the lines of one level, or of all.
    void showLines(std::optional<LogMode> only);
    void clearLines();

    Sprite& m_panel = add<Sprite>();
    TextField& m_toggle = add<TextField>();
    TextField* m_output = nullptr;
};

} // namespace ruvid::framework
