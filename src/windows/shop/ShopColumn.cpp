/*
 * Stacks parts of differing heights in a column that scrolls only vertically. Adding a part does
 * not place it; `restack` does that for all of them.
 */
#include "windows/shop/ShopColumn.hpp"

#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/WindowItemTitleBar.hpp"

namespace ruvid::windows {

namespace {

constexpr double headingHeight = 84;
constexpr double descriptionInset = 28;

} // namespace

ShopColumn::ShopColumn(Size size) : ScrollContainer(size) {
    setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
}

void ShopColumn::addHeading() {
    auto& bar = content().add<widgets::WindowItemTitleBar>(LocaleManager::getString("shop.incomeTitle.@text"),
                                                           width(), headingHeight);
    // The text is a child of the bar and so moves with it when `restack` places the bar. It ends
    // 28 short of the right edge.
    addText(bar, LocaleManager::getString("shop.incomeDes.@text"),
            {0, 0, width() - descriptionInset, headingHeight},
            {.size = 32, .align = HAlign::Right, .color = ColorUtil::LABEL_NORMAL});
}

void ShopColumn::restack() {
    // Parts 367 and 84 high go to 0 and 387, and the next one to 491; hidden ones leave no gap.
    double top = 0;
    for (const auto& part : content().children()) {
        // A hidden part still counts in the height that scrolls, so it waits at the very top.
        part->setY(part->isVisible() ? top : 0);
        if (part->isVisible())
            top += part->height() + gap;
    }
    invalidate();
}

} // namespace ruvid::windows
