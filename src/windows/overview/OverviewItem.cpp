/*
 * Lays out one shaft's row once, in the constructor, and refills it whenever `onData` brings a
 * shaft. The skill parts are refreshed through `showSkill`, which also runs when the meter's clock
 * ends. That second path asks the manager for its phase again and leaves the income, level and
 * share as they were.
 */
#include "windows/overview/OverviewItem.hpp"

#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/Skins.hpp"
#include "windows/managers/ManagerCard.hpp"
#include "windows/managers/SkillButton.hpp"
#include "windows/managers/SkillMeter.hpp"

#include <fmt/format.h>

namespace ruvid::windows {

namespace {

constexpr Size rowSize{895, 211};
constexpr Point cardCorner{14, 12};
constexpr double textWidth = 290;

constexpr Rect figuresBox{518, 16, 258, 176};
constexpr Rect placeArea{528, 24, 238, 52};
constexpr int placeSize = 28;
constexpr Point incomeCenter{647, 104};
constexpr TextLook incomeLook{.size = 34, .align = HAlign::Center};
constexpr double incomeIconSize = 44;
constexpr Rect shareArea{532, 132, 230, 52};
constexpr TextLook shareLook{.size = 32, .align = HAlign::Center, .color = ColorUtil::GREEN};
constexpr Point skillButtonCorner{786, 62};

} // namespace

OverviewItem::OverviewItem() {
    setSize(rowSize);
    addPanel(*this, "manager_row_bg", Rect(rowSize), boxGrid);
    addManager();
    addFigures();
}

void OverviewItem::addManager() {
    // The card's own skill icon is hidden because the button at the right of this row already
    // shows it.
    m_card = &addAt<ManagerCard>(cardCorner, textWidth, ManagerCard::SkillIcon::Hidden);
    m_meter = &addAt<SkillMeter>(cardCorner + ManagerCard::thirdLine, textWidth);
    // Without this connection the row would stay in the old phase after its countdown, with the
    // button still disabled.
    m_meter->ranOut.connect({this, &OverviewItem::showSkill});
    m_skillButton = &addAt<SkillButton>(skillButtonCorner);
}

void OverviewItem::addFigures() {
    addPanel(*this, "income_breakdown_bg", figuresBox, boxGrid);
    // Floor and level share one box. They stand on the same line because one is aligned left and
    // the other right.
    m_floor = &addText(*this, {}, placeArea, {placeSize, HAlign::Left, ColorUtil::LABEL_NORMAL});
    m_level = &addText(*this, {}, placeArea, {placeSize, HAlign::Right, ColorUtil::LABEL_YELLOW});
    m_income = &addAmount(*this, cashIcon, incomeIconSize, incomeCenter, incomeLook);
    m_share = &addText(*this, {}, shareArea, shareLook);
}

void OverviewItem::onData(const ManagedShaft& shaft) {
    m_card->show(shaft.manager);
    // `showSkill` reads `data()` and not the parameter, so `data()` must already hold this shaft
    // when `onData` is called.
    showSkill();
    // The index counts from 0 and the label from 1, so index 4 is shown as 5.
    m_floor->setText(fmt::format("{}{}", LocaleManager::getString("OverviewItem.kc.@text"), shaft.index + 1));
    m_level->setText(fmt::format("Lv{}", shaft.level));
    m_income->setText(perSecond(shaft.income));
    // A share of 0.256 is shown as "25.6%".
    m_share->setText(fmt::format("{:.1f}%", shaft.share * 100));
}

void OverviewItem::showSkill() {
    m_meter->show(data().manager);
    m_skillButton->show(data().manager);
}

} // namespace ruvid::windows
