/*
 * Runs the upgrade window: it shows a station's offer and buys it on a tap. Opening stores the
 * station, and from then on a change of step, of cash or of the running skill leads to updataUI(),
 * which builds a fresh UpgradeOffer and fills all parts from it. A purchase changes the model at
 * once and starts a timer, whose end saves and tells the rest of the game. Closing stops the
 * timers and does that work itself if something was bought.
 */
#include "windows/upgrade/UpgradeWindow.hpp"

#include "framework/events/NResponder.hpp"
#include "framework/text/StringUtil.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/menus/SelectItem.hpp"
#include "widgets/tutorial/NewbieGuide.hpp"
#include "widgets/tutorial/TutorialModal.hpp"
#include "windows/parts/PurchaseBar.hpp"
#include "windows/upgrade/FigureRow.hpp"
#include "windows/upgrade/MilestoneMeter.hpp"

namespace ruvid::windows {

using widgets::NewbieGuide;
using widgets::TutorialModal;

namespace {

constexpr Milliseconds refreshDelay = 3s;
constexpr Milliseconds tutorialDelay = 200ms;
constexpr int levelAfterNewbiePhase = 5;

constexpr Point frameCorner{28, 32};
constexpr Rect portraitArea{44, 48, 200, 200};
constexpr Rect milestoneArea{292, 36, 602, 232};
constexpr Rect figuresArea{28, 288, 874, 810};
constexpr double rowGap = 10;
// 465 is the middle of the figures' area, 28 + 874 / 2, and the purchase bar is centred on it too.
constexpr Point selectorCenter{465, 1176};
constexpr double selectorScale = 1.6;
constexpr Point purchaseCenter{465, 1340};

struct StationLook {
    std::string_view titleKey;
    int portrait;
};

// A type that is neither of the two tested gets the elevator's look.
StationLook lookOf(WorkerType type) {
    if (type == WorkerType::RUVID)
        return {"UpgradeWindow.ruvid.@text", 2001};
    if (type == WorkerType::HAULER)
        return {"UpgradeWindow.hauler.@text", 3001};
    return {"UpgradeWindow.elevat.@text", 4001};
}

// Names the levels really gained, not the step chosen: a step of ten that the cap cuts to five
// reads "X5". Without a gain it reads "MAX".
std::string captionOf(const UpgradeOffer& offer) {
    const std::string verb = LocaleManager::getString("UpgradeWindow.btn.@text");
    return offer.levelsGained() > 0 ? fmt::format("{} X{}", verb, offer.levelsGained()) : verb + " MAX";
}

} // namespace

// The handlers are added after the parts, because a guide step can lead to updataUI(), which uses
// them. Unlike those added in onOpen(), these two stay when the window closes.
void UpgradeWindow::initialize() {
    DialogFlat::initialize();
    setTitleBgVisible(true);
    addHeader();
    addFigureRows();
    addStepSelector();
    addPurchaseBar();
    NResponder::add(ApplicationCMD::NEWBIE_STEP, {this, &UpgradeWindow::newbieStepHandler});
    // The mine of an archive may lack the station.
    NResponder::add(ApplicationCMD::SELECT_WORLD, {this, &UpgradeWindow::hide});
}

void UpgradeWindow::addHeader() {
    addImage(*this, "sj_txk", frameCorner);
    m_portrait = &addAt<GIcon>(portraitArea.origin(), engine::ImageSource(), portraitArea.size());
    m_milestone = &addAt<MilestoneMeter>(milestoneArea.origin(), milestoneArea.width);
}

// All rows start at the same place; showFigures() spreads them once it knows how many are needed.
void UpgradeWindow::addFigureRows() {
    for (std::size_t index = 0; index < m_rows.size(); ++index)
        m_rows[index] = &addAt<FigureRow>(figuresArea.origin(), index % 2 == 0 ? "sj_sxbj_up" : "sj_sxbj2",
                                          figuresArea.width);
}

void UpgradeWindow::addStepSelector() {
    auto& selector = addAt<widgets::SelectItem>(selectorCenter);
    selector.centerPivot();
    selector.setScale(selectorScale);
    selector.callBack = {this, &UpgradeWindow::selectCallBack};
}

void UpgradeWindow::addPurchaseBar() {
    m_purchase = &addAt<PurchaseBar>(purchaseCenter, STYLE_BTN_FLAT_BLUE_LONG, std::string_view(),
                                     Callback<>(this, &UpgradeWindow::upgradeHandler));
    m_purchase->button().setName(NewbieGuide::purchaseButtonName);
}

void UpgradeWindow::onOpen() {
    DialogFlat::onOpen();
    // Must precede the rest, since the portrait, the offers and the newbie check all read the
    // station.
    m_station = vars();
    m_portrait->setSource(ResourcePath::getHeroHeadImage(lookOf(m_station.type).portrait));

    // Cash decides how far the Max step reaches, and the end of a skill changes the discount and
    // the figures, so both redraw the window.
    LoginModelLocator::instance().bind(&LoginModelLocator::goldValue, {this, &UpgradeWindow::updataUI});
    NResponder::add(ApplicationCMD::MANAGER_BUFF_END, {this, &UpgradeWindow::updataUI});

    endNewbiePhaseIfDue();
    m_tutorialPause.start(tutorialDelay, &UpgradeWindow::initTutorial);
}

void UpgradeWindow::onClose() {
    DialogFlat::onClose();
    LoginModelLocator::instance().unbind(this);
    NResponder::remove(ApplicationCMD::MANAGER_BUFF_END, {this, &UpgradeWindow::updataUI});
    // Keeps the tutorial from appearing for a window that closed within the delay.
    m_tutorialPause.stop();
    m_laterRefresh.stop();
    // With the timer stopped, a purchase still waiting for its save would be left without one.
    // Clearing the flag keeps the next closing from saving when nothing new was bought.
    if (std::exchange(m_hasBought, false))
        refreshView();
}

// The selector's options must keep the order of UpgradeStep, because the index is cast straight to
// it.
void UpgradeWindow::selectCallBack(int option) {
    m_step = static_cast<UpgradeStep>(option);
    updataUI();
}

void UpgradeWindow::updataUI() {
    // One offer feeds title, milestone, figures and price, so they agree with each other. Stations
    // are counted from 0 but shown from 1.
    const UpgradeOffer offer(m_station, m_step);
    setTitle(StringUtil::substitute(LocaleManager::getString(lookOf(m_station.type).titleKey), offer.level,
                                    m_station.index + 1));
    m_milestone->show(offer);
    showFigures(offer);
    m_purchase->button().setLabel(captionOf(offer));
    m_purchase->showPrice(offer.price, offer.isDiscounted);
}

void UpgradeWindow::showFigures(const UpgradeOffer& offer) {
    const std::vector<StationFigure> current = stationFigures(m_station, offer.level);
    const std::vector<StationFigure> next = stationFigures(m_station, offer.nextLevel);
    // If the tables lack either level, its list is empty, the count is 0 and all rows are hidden.
    const std::size_t count = std::min(current.size(), next.size());

    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        FigureRow& row = *m_rows[index];
        row.setVisible(index < count);
        if (!row.isVisible())
            continue;
        // The rows shown share the full height. Five figures give a pitch of 162, so the first row
        // is centred at 288 + 81 = 369 and is 152 high. The count cannot be 0 here, as only
        // visible rows get this far.
        const double pitch = figuresArea.height / count;
        row.setY(figuresArea.y + (index + 0.5) * pitch);
        row.setHeight(pitch - rowGap);
        row.show(current[index], next[index].value);
    }
}

void UpgradeWindow::upgradeHandler() {
    // Built anew rather than kept from the last redraw, so the tap buys at the present level and
    // price.
    const UpgradeOffer offer(m_station, m_step);
    if (offer.levelsGained() <= 0)
        return;
    if (!offer.buy())
        return PurchaseBar::tellCashIsShort();

    laterRefresh();
    // The cash falls before the level rises, so a redraw set off by the cash alone could still
    // show the old level.
    updataUI();
    endNewbiePhaseIfDue();
}

void UpgradeWindow::laterRefresh() {
    m_hasBought = true;
    m_laterRefresh.start(refreshDelay, {this, &UpgradeWindow::refreshView});
}

void UpgradeWindow::refreshView() {
    GameWorldModelLocator::instance().synchronizationData();
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
}

void UpgradeWindow::initTutorial() {
    NewbieGuide::show(TutorialModal::UPGRADEWINDOW_BTN);
}

void UpgradeWindow::newbieStepHandler(int step) {
    // The guide announces its other steps here too. Its step for this button buys just as a tap
    // would, with the same checks.
    if (step != TutorialModal::UPGRADEWINDOW_BTN)
        return;
    GameWorldModelLocator::instance().gotnewbie = true;
    TutorialModal::instance().unlockStage();
    upgradeHandler();
}

// Due once the only shaft has reached level 5 and still has no manager. It is checked on opening
// as well as after a purchase, as the level may have been reached before.
void UpgradeWindow::endNewbiePhaseIfDue() const {
    const auto& world = GameWorldModelLocator::instance();
    if (m_station.type == WorkerType::RUVID && world.shaftCount() == 1 && world.ruvidManagerId.empty() &&
        world.stationLevel(m_station) >= levelAfterNewbiePhase)
        NResponder::dispatch(ApplicationCMD::NEWBIE_PHASE, false);
}

} // namespace ruvid::windows
