/*
 * Shows the log's kept lines in a panel with a button per level, opened and closed by a toggle
 * label. The console stores no lines of its own: opening it or tapping a filter rebuilds the text
 * from Log::getAllLogs(), and new lines are appended only while the panel is visible. A line's
 * level is read back from its start, and the level's numeric value serves as its color.
 */
#include "framework/log/LogConsole.hpp"

#include "engine/display/Shape.hpp"
#include "framework/log/Log.hpp"

namespace ruvid::framework {

namespace {

constexpr Color white = 0xFFFFFF;
constexpr Color black = 0x000000;

constexpr Size toggleSize{55, 18};
constexpr Rect backdropArea{2, 22, 403, 320};
constexpr Rect outputArea{3, 23, 400, 300};
// The output ends at y = 23 + 300 = 323, so the buttons start just below it, and the backdrop
// reaches down to 342 behind them.
constexpr Point firstButton{5, 324};
constexpr double buttonPitch = 50;

struct Filter {
    std::string_view label;
    LogMode level;
};

constexpr Filter filters[]{
    {"[Log]", LogMode::LogLevel},     {"[Debug]", LogMode::DebugLevel}, {"[Warn]", LogMode::WarnLevel},
    {"[Error]", LogMode::ErrorLevel}, {"[Fatal]", LogMode::FatalLevel},
};

LogMode levelOf(std::string_view line) {
    for (const Filter& filter : filters)
        if (line.starts_with(initialOf(filter.level)))
            return filter.level;
    return LogMode::LogLevel;
}

} // namespace

LogConsole::LogConsole() {
    addOutput();
    addButtons();

    m_toggle.setFormat({.size = 11, .color = white, .align = HAlign::Center});
    m_toggle.setSize(toggleSize);
    m_toggle.setBorder(black);
    m_toggle.tapped.connect({this, [this] { setOpen(!m_panel.isVisible()); }});
    close();
}

void LogConsole::addOutput() {
    m_panel.add<Shape>().drawRect(backdropArea, {black, 0.7}, {1, black});
    m_output = &m_panel.addAt<TextField>(outputArea.origin());
    m_output->setSize(outputArea.size());
    m_output->setWordWrap(true);
    m_output->setBorder(white);
}

void LogConsole::addButtons() {
    double x = firstButton.x;
    for (const Filter& filter : filters) {
        addButton(filter.label, static_cast<Color>(filter.level), x)
            .tapped.connect({this, [this, level = filter.level] { showLines(level); }});
        x += buttonPitch;
    }
    // After the five filters x is 5 + 5 * 50 = 255, which puts the last button at 305.
    addButton("[All]", 0x0000FF, x).tapped.connect({this, [this] { showLines({}); }});
    addButton("[Clear]", 0x00FFFF, x + buttonPitch).tapped.connect({this, &LogConsole::clearLines});
}

TextField& LogConsole::addButton(std::string_view label, Color color, double x) {
    auto& button = m_panel.addAt<TextField>({x, firstButton.y}, std::string(label),
                                            TextFormat{.font = "宋体", .color = color});
    button.setName(std::string(label));
    return button;
}

void LogConsole::setOpen(bool open) {
    // This comes before showLines(), since append() drops text while the panel is hidden and the
    // output would stay empty.
    m_panel.setVisible(open);
    m_toggle.setText(open ? "关闭LOG" : "查看LOG");
    if (open)
        showLines(LogMode::FatalLevel);
}

void LogConsole::append(LogMode level, std::string_view line) {
    if (m_panel.isVisible())
        m_output->appendText(fmt::format("{}\n", line), static_cast<Color>(level));
}

void LogConsole::showLines(std::optional<LogMode> only) {
    m_output->setText("");
    for (const std::string& line : Log::getAllLogs())
        if (const LogMode level = levelOf(line); !only || level == only)
            append(level, line);
    m_output->scrollToEnd();
}

void LogConsole::clearLines() {
    // Empties the log itself, so other callers of getAllLogs() lose the lines too.
    Log::clear();
    m_output->setText("");
}

} // namespace ruvid::framework
