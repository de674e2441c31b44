/*
 * Lays one label over a stretched strip, and changes the title later through that same label.
 */
#include "widgets/parts/WindowItemTitleBar.hpp"

#include "widgets/parts/DialogParts.hpp"

namespace ruvid::widgets {

namespace {

constexpr Rect stripGrid{40, 30, 220, 15};
constexpr double titleInset = 38;

} // namespace

WindowItemTitleBar::WindowItemTitleBar(std::string_view title, double width, double height) {
    addPanel(*this, "sz_sdbj", {0, 0, width, height}, stripGrid);
    // The inset counts on both sides, so the default width of 900 leaves 824 for the title.
    m_nameLabel = &addText(*this, title, {titleInset, 0, width - 2 * titleInset, height});
}

void WindowItemTitleBar::setText(std::string_view title) {
    m_nameLabel->setText(title);
}

} // namespace ruvid::widgets
