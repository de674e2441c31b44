/*
 * Shows how an income multiplier comes about, as a table of boosts, ad factor and result with an
 * emblem that repeats the result. Opening the window and each `INCOMEINCREASE_REFRESH` lead to the
 * same `rebuild()`, which drops the old content, takes a new `IncomeBreakdown` and lays the parts
 * out from the bottom up. A row's countdown sends that command when it reaches 0, so a boost that
 * runs out brings the table up to date. `vars().isOnline` chooses both the figures and the
 * wording.
 */
#include "windows/income/IncomeIncreaseWindow.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/number/NumberText.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/Skins.hpp"
#include "windows/income/IncomeBreakdown.hpp"
#include "windows/income/IncomeIncreaseItem.hpp"

#include <fmt/format.h>

#include <ranges>

namespace ruvid::windows {

/// What differs between the income while playing and the idle income.
struct IncomeIncreaseWindow::Wording {
    std::string_view title;
    std::string_view endless;
    std::string_view result;
    std::string_view icon;
};

namespace {

constexpr Size frameSize{1020, 1400};
constexpr double margin = 28;
constexpr double tableWidth = 874;
constexpr double areaPadding = 28;
constexpr double areaGap = 10;

constexpr Size emblemSize{800, 800};
// Both areas are relative to the emblem's centre, hence the negative corners: 190 wide from -95 is
// centred on 0, as is 600 wide from -300.
constexpr Rect emblemIconArea{-95, -170, 190, 190};
constexpr Rect emblemTextArea{-300, 20, 600, 150};
constexpr TextLook emblemLook{.size = 116, .align = HAlign::Center, .color = ColorUtil::LABEL_YELLOW};

constexpr std::string_view boostWord = "IncomeIncreaseWindow.increase.@text";

/// Stacks the rows that have been added to `area`, and puts a box of their height behind them.
Sprite& boxRows(Sprite& area, std::string_view background) {
    // With three rows, they stand at 28, 78 and 128, `y` ends at 178, and the box becomes 206
    // high.
    double y = areaPadding;
    for (const auto& row : area.children()) {
        row->setY(y);
        y += IncomeIncreaseItem::rowHeight;
    }
    // The box can only be made once the rows have given its height, and added earlier it would be
    // stacked as a row itself. Index 0 then puts it behind them.
    area.setChildIndex(addPanel(area, background, {0, 0, tableWidth, y + areaPadding}, boxGrid), 0);
    return area;
}

} // namespace

IncomeIncreaseWindow::IncomeIncreaseWindow() : DialogFlat({}, frameSize, /*haveBottomBar=*/false) {
    setTitleBgVisible(true);
}

const IncomeIncreaseWindow::Wording& IncomeIncreaseWindow::wording() const {
    static constexpr Wording online{"IncomeIncreaseWindow.tsjj.@text",
                                    "IncomeIncreaseWindow.onlineDouble.@text",
                                    "IncomeIncreaseWindow.cash.@text", cashIcon};
    static constexpr Wording offline{"IncomeIncreaseWindow.tsjjxz.@text",
                                     "IncomeIncreaseWindow.offlineDouble.@text",
                                     "IncomeIncreaseWindow.idleCase.@text", idleIncomeIcon};
    return vars().isOnline ? online : offline;
}

void IncomeIncreaseWindow::onOpen() {
    DialogFlat::onOpen();
    // The constructor leaves the title empty, because only the data of this opening tells which
    // wording applies.
    setTitle(LocaleManager::getString(wording().title));
    NResponder::add(ApplicationCMD::INCOMEINCREASE_REFRESH, {this, &IncomeIncreaseWindow::rebuild});
    rebuild();
}

void IncomeIncreaseWindow::onClose() {
    DialogFlat::onClose();
    NResponder::removeAll(this);
    // An item stops its countdown when it leaves the stage, so a closed window should leave no row
    // behind.
    content().removeChildren();
}

void IncomeIncreaseWindow::rebuild() {
    content().removeChildren();
    const IncomeBreakdown income(vars().isOnline);

    // The table grows upwards, and the emblem takes the room that it leaves.
    double top = contentSize().height - margin + areaGap;
    const std::array parts{&addHeadings(), &addBreakdown(income), &addResult(income)};
    for (Sprite* part : parts | std::views::reverse) {
        // `top` starts one gap too low, and the first step takes that back. With a content height
        // of 1200 it starts at 1182; a result box of 156 then goes to 1016 and ends at 1172, just
        // the margin of 28 above the edge.
        top -= part->height() + areaGap;
        part->setPosition(margin, top);
    }
    addEmblem(income.total(), top);
}

Sprite& IncomeIncreaseWindow::addHeadings() {
    auto& headings = add<Sprite>();
    addText(headings, LocaleManager::getString("IncomeIncreaseWindow.ts.@text"),
            IncomeIncreaseItem::contentArea, {.color = ColorUtil::LABEL_NORMAL});
    addText(headings, LocaleManager::getString("IncomeIncreaseWindow.cxsj.@text"),
            IncomeIncreaseItem::timeArea, {.align = HAlign::Right, .color = ColorUtil::LABEL_NORMAL});
    return headings;
}

Sprite& IncomeIncreaseWindow::addBreakdown(const IncomeBreakdown& income) {
    auto& area = add<Sprite>();
    for (std::size_t index = 0; index < income.items.size(); ++index) {
        const auto& [multiply, secondsLeft] = income.items[index];
        auto& row = area.add<IncomeIncreaseItem>(index == 0 ? "" : "+", multiply,
                                                 secondsLeft ? boostWord : wording().endless);
        // A boost without `secondsLeft` has no end. The index in the clock's id keeps the rows'
        // countdowns apart.
        if (secondsLeft)
            row.countDown(fmt::format("incomeIncreaseItem_{}", index), *secondsLeft);
        else
            row.showEndless();
    }
    // The sum gets neither a countdown nor the endless mark, since its parts may end at different
    // times.
    area.add<IncomeIncreaseItem>("=", income.itemsTotal(), boostWord, ColorUtil::LABEL_YELLOW);
    return boxRows(area, "income_breakdown_bg");
}

Sprite& IncomeIncreaseWindow::addResult(const IncomeBreakdown& income) {
    auto& area = add<Sprite>();
    // An ad boost must come with `secondsLeft`, which is read here without a test. Without an ad,
    // the box holds only the result.
    if (income.ad)
        area.add<IncomeIncreaseItem>("x", income.ad->multiply, "IncomeIncreaseWindow.watchAd.@text")
            .countDown("incomeIncreaseAd", *income.ad->secondsLeft);
    area.add<IncomeIncreaseItem>("=", income.total(), wording().result, ColorUtil::LABEL_YELLOW);
    return boxRows(area, "income_result_bg");
}

void IncomeIncreaseWindow::addEmblem(double multiplier, double height) {
    auto& emblem = addAt<Sprite>({contentSize().width / 2, height / 2});
    addImage(emblem, "guan").centerPivot();
    addImage(emblem, wording().icon, emblemIconArea.origin(), emblemIconArea.size());
    addText(emblem, "x" + numberToString(multiplier), emblemTextArea, emblemLook);
    // The emblem only shrinks: a room of 600 gives a scale of 0.75, one of 1000 leaves it at 1.
    emblem.setScale(std::min(height / emblemSize.height, 1.0));
}

} // namespace ruvid::windows
