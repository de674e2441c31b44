/*
 * Shows a waiting manager with the price once paid, and offers two ways to sell. The half refund
 * is paid at once, the full one when the video's callback runs; both go through `doSell()`, which
 * leaves the payment to `ManagerRoster::sell()`. The parts are built once in `initialize()` and
 * filled by `onData()`.
 */
#include "windows/managers/ManagerSellWindow.hpp"

#include "ui/texts/LocaleManager.hpp"
#include "widgets/RewardedVideo.hpp"
#include "widgets/parts/Skins.hpp"
#include "windows/managers/ManagerCard.hpp"
#include "windows/managers/SkillMeter.hpp"

namespace ruvid::windows {

namespace {

constexpr Size frameSize{685, 828};
constexpr Rect cardBox{18, 22, 559, 224};
constexpr Point cardCorner{38, 40};
constexpr double textWidth = 330;
// The duration takes the line that the card leaves free: 38 + 200 and 40 + 132 put it at 238, 172.
constexpr Rect durationArea{cardCorner + ManagerCard::thirdLine, {textWidth, 48}};
constexpr TextLook durationLook{.size = 32};

constexpr Rect headingArea{40, 262, 260, 80};
constexpr TextLook headingLook{.size = 40, .color = ColorUtil::LABEL_NORMAL};
constexpr Point priceEnd{555, 302};
constexpr TextLook priceLook{.size = 44, .align = HAlign::Right};
constexpr double cashIconSize = 66;

constexpr Point fullPriceCenter{297, 418};
constexpr Point halfPriceCenter{297, 540};

} // namespace

ManagerSellWindow::ManagerSellWindow()
    : DialogFlat(LocaleManager::getString("ManagerWindow.sellTitle.@text"), frameSize,
                 /*haveBottomBar=*/false) {
    setTitleBgVisible(true);
}

void ManagerSellWindow::initialize() {
    DialogFlat::initialize();
    addManager();
    addPrice();
    addButtons();
}

void ManagerSellWindow::addManager() {
    // Added before the card and the duration, so that it lies behind them.
    addPanel(*this, "manager_row_bg", cardBox, boxGrid);
    m_card = &addAt<ManagerCard>(cardCorner, textWidth, ManagerCard::SkillIcon::Hidden);
    m_duration = &addText(*this, {}, durationArea, durationLook);
}

void ManagerSellWindow::addPrice() {
    addText(*this, LocaleManager::getString("ManagerWindow.buyCost.@text"), headingArea, headingLook);
    m_price = &addAmount(*this, cashIcon, cashIconSize, priceEnd, priceLook);
}

void ManagerSellWindow::addButtons() {
    addVideoButton(*this, LocaleManager::getString("ManagerWindow.fullSell.@text"), fullPriceCenter,
                   {this, &ManagerSellWindow::onAllSell});
    addActionButton(*this, STYLE_BTN_FLAT_BLUE_LONG, LocaleManager::getString("ManagerWindow.halfSell.@text"),
                    halfPriceCenter, {this, &ManagerSellWindow::onHalfSell});
}

void ManagerSellWindow::onData() {
    m_card->show(vars());
    // Without a template the text is emptied, or the previous manager's duration would remain.
    m_duration->setText(vars().director ? SkillMeter::durationOf(*vars().director) : "");
    // This is the full price, so for 200 shown, the half refund pays 100.
    m_price->show(vars().record.costValue);
}

void ManagerSellWindow::onHalfSell() {
    doSell(vars().id(), ManagerRoster::Refund::Half);
}

void ManagerSellWindow::onAllSell() {
    // The id is taken at the click, since `vars()` may hold another manager by the time the video
    // ends. The refund thus goes to the manager for whom the video was started.
    widgets::RewardedVideo::play("supervisor sell 100% Fire", {this, [this, id = vars().id()] {
                                                                   doSell(id, ManagerRoster::Refund::Full);
                                                               }});
}

void ManagerSellWindow::doSell(int managerId, ManagerRoster::Refund refund) {
    // `sell()` ignores a manager who no longer waits, so a late callback pays nothing for one who
    // was sold or assigned in the meantime.
    ManagerRoster::sell(managerId, refund);
    // By the end of a video, the window may be offering somebody else.
    if (managerId == vars().id())
        hide();
}

} // namespace ruvid::windows
