/*
 * Spreads a column of command buttons evenly over the dialog's content area. Each entry of the
 * table pairs a caption with a function that changes the wallet, so a new command needs just a new
 * entry.
 */
#include "windows/settings/GmWindow.hpp"

#include "widgets/parts/WideButton.hpp"
#include "windows/settings/GmOperations.hpp"

namespace ruvid::windows {

namespace {

struct Command {
    std::string_view label;
    void (*run)();
};

constexpr Command commands[]{
    {"超级现金 + 1K", [] { GmOperations::addSuperCash(1000); }},
    {"超级现金 = 0", [] { GmOperations::setSuperCash(0); }},
    {"现金 *= 1k", [] { GmOperations::multiplyCash(1000); }},
    {"现金 = 0", [] { GmOperations::setCash(0); }},
};

constexpr Size buttonSize{660, 150};

} // namespace

void GmWindow::initialize() {
    DialogFlat::initialize();

    const double count = std::size(commands);
    // There is a gap above, below and between the buttons, hence one more than the count. Four
    // buttons of 150 in a height of 1000 leave 400, which makes five gaps of 80.
    const double gap = (contentSize().height - count * buttonSize.height) / (count + 1);
    Point corner((contentSize().width - buttonSize.width) / 2, gap);
    for (const Command& command : commands) {
        addWideButton(*this, WideButton::Face::Blue, {corner, buttonSize}, command.label, command.run);
        corner.y += buttonSize.height + gap;
    }
}

} // namespace ruvid::windows
