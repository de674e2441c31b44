/*
 * Shows the balances and the idle income in panels that `TopMenuParts` can leave out, so the
 * handlers check a panel's pointer before they use it. Wallet bindings and commands refresh the
 * amounts. Outside the world screen, a clock also copies the multipliers from the bag to the world
 * model, hands them to the panels with the time left, and refreshes the idle income.
 */
#include "widgets/menus/TopMenuUI.hpp"

#include "framework/events/NResponder.hpp"
#include "framework/number/BigNumberUtil.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "ui/clocks/TimerManager.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/FlyMoneyEffect.hpp"
#include "widgets/menus/BoostedPanel.hpp"
#include "widgets/parts/Skins.hpp"

namespace ruvid::widgets {

namespace {

constexpr Point incomePlace{60, 33};
constexpr Point cashPlace{410, 33};
constexpr Point superCashPlace{760, 33};
constexpr double superCashLabelX = 25;
constexpr Point storeButtonPlace{220, -5};
constexpr Point settingsPlace{970, 115};

constexpr const char* rateClockId = "topMenuUIRateClockMain";

/// The seconds until the first of the running boosts ends; 0 when none of them does.
std::int64_t firstBoostEnd() {
    // A source without a running boost must not win the minimum, so that is taken only when both
    // are above 0: 120 and 45 give 45, but 120 and 0 give 120.
    const std::int64_t item = ItemModelLocator::instance().speedLastTime();
    const std::int64_t ad = AdModelLocator::getSpeedupLeftTime(GameWorldModelLocator::instance());
    return item > 0 && ad > 0 ? std::min(item, ad) : std::max(item, ad);
}

} // namespace

void TopMenuUI::onCreate() {
    // The panels come before the registrations, since a handler that ran earlier would find null
    // pointers and skip its update.
    addPanels();

    auto& wallet = LoginModelLocator::instance();
    wallet.bind(&LoginModelLocator::goldValue, {this, &TopMenuUI::updataStore});
    wallet.bind(&LoginModelLocator::moneyValue, {this, &TopMenuUI::updataCurrency});
    NResponder::add(ApplicationCMD::PLAYER_UPDATE, {this, &TopMenuUI::updataVaule});

    NResponder::add(ApplicationCMD::OPEN_NEW_MINE_LAYER, {this, &TopMenuUI::updataVaule});
    NResponder::add(ApplicationCMD::MANAGER_CHANGE, {this, &TopMenuUI::updataVaule});
    NResponder::add(ApplicationCMD::GET_MONEY_EFFECT, {this, &TopMenuUI::playEffectHandler});

    // The clock is the only caller of `showBoost`, so on the world screen this menu neither writes
    // multipliers nor passes boosts to its panels.
    if (ScreenManager::currentScreen() != ScreenType::WORLD_SCREEN)
        startRateClock();
}

void TopMenuUI::addPanels() {
    addImage(*this, "zjm_zy_bj");
    if (m_parts.showspeed)
        m_speedSp = &addAt<BoostedPanel>(incomePlace, idleIncomeIcon, /*isOnline=*/false);
    if (m_parts.showgold)
        m_goldSp = &addAt<BoostedPanel>(cashPlace, cashIcon, /*isOnline=*/true);
    if (m_parts.showmoney) {
        m_moneySp = &addAt<AmountPanel>(superCashPlace, superCashIcon, superCashLabelX);
        addSkinButton(*m_moneySp, "zjm_zy_cj_an", storeButtonPlace, [] {
            WindowManager::setCurrentWindow(WindowType::WINDOW_ANDROID_IAB);
        }).setName("moneyBtn");
    }
    // Added after the panels, and so drawn above them.
    m_flayEffect = &add<FlyMoneyEffect>();
    if (m_parts.showsetting)
        addSkinButton(*this, "btn_setting", settingsPlace, [] {
            WindowManager::setCurrentWindow(WindowType::DIALOG_SETTING);
        }).setName("settingBtn");
}

void TopMenuUI::startRateClock() {
    // This many seconds is about 68 years, so in practice the clock never ends. That is why its
    // end callback is left empty and only the progress callback is given.
    constexpr double forever = std::numeric_limits<std::int32_t>::max();
    TimerManager::addClock(rateClockId, forever)->registCallBack({}, {this, &TopMenuUI::onRateProgress});
}

void TopMenuUI::onRateProgress() {
    auto& world = GameWorldModelLocator::instance();
    auto& bag = ItemModelLocator::instance();
    // Both multipliers are stored first, because the panels and `updataVaule` below take them from
    // the world model.
    world.onlineSpeedValue = bag.getSpeedValue(/*isonline=*/true);
    world.offlineSpeedValue = bag.getSpeedValue(/*isonline=*/false);

    const std::int64_t secondsLeft = firstBoostEnd();
    if (m_goldSp)
        m_goldSp->showBoost(world.onlineSpeedValue, secondsLeft);
    if (m_speedSp)
        m_speedSp->showBoost(world.offlineSpeedValue, secondsLeft);
    updataVaule();
}

void TopMenuUI::updataStore() {
    if (m_goldSp)
        m_goldSp->setAmount(BigNumberUtil::print(LoginModelLocator::instance().balance(Currency::Gold)));
    updataVaule();
}

void TopMenuUI::updataVaule() {
    auto& world = GameWorldModelLocator::instance();
    // A NaN multiplier would make the product NaN too, so the panel keeps its last text. Without
    // the panel, `updataDPI` is not called from here either.
    if (!m_speedSp || std::isnan(world.offlineSpeedValue))
        return;
    // Called before `idleCashIps` is read, so that any change it makes there is already in the
    // text.
    world.updataDPI();
    m_speedSp->setAmount(BigNumberUtil::print(world.idleCashIps * world.offlineSpeedValue, true) + "/S");
}

void TopMenuUI::updataCurrency() {
    if (m_moneySp)
        m_moneySp->setAmount(BigNumberUtil::print(LoginModelLocator::instance().balance(Currency::Money)));
}

void TopMenuUI::playEffectHandler(Currency currency) {
    // Any currency but gold goes to the super cash panel. No effect plays when the chosen panel
    // was left out.
    if (const AmountPanel* panel = currency == Currency::Gold ? m_goldSp : m_moneySp)
        m_flayEffect->play(panel->icon(), currency);
}

} // namespace ruvid::widgets
