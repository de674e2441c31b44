/*
 * Builds the bar of skinned buttons, each of which opens a window or the world map, and hangs
 * hints on three of them. The buttons are made first, because the hints and the label handler use
 * the pointers stored while making them. From then on the bar reacts to calls from outside: the ad
 * model passes a text for the promote button, a language change resets that text, and two commands
 * show or hide a hint by its enum value.
 */
#include "widgets/menus/BottomMenuUI.hpp"

#include "framework/events/NResponder.hpp"
#include "framework/system/SystemManager.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LanguageManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/tutorial/ButtonHint.hpp"

namespace ruvid::widgets {

using config::TutorialHint;

namespace {

constexpr Rect backgroundArea{0, 50, 1085, 125};
constexpr Rect backgroundGrid{40, 40, 60, 60};
constexpr int promoteLabelDrop = 30;
constexpr double promoteLabelSize = 38;

// The window type is captured by value, so the callback still holds it after this function has
// returned.
Callback<> opens(WindowType window) {
    return [window] { WindowManager::setCurrentWindow(window); };
}

void openWorldMap() {
    ScreenManager::setCurrentScreen(ScreenType::WORLD_SCREEN);
    auto& account = LoginModelLocator::instance();
    // `std::exchange` sets the flag and returns its old value, so the account is saved only when
    // the flag was still false; later visits skip the save.
    if (!std::exchange(account.isFirstWorld, true))
        SystemManager::saveModel(account);
}

} // namespace

void BottomMenuUI::onCreate() {
    addPanel(*this, "zjm_gnl_bj1", backgroundArea, backgroundGrid);
    addButtons();
    addHint(TutorialHint::Shop, *m_shopBtn, {"Shopstep", "shopTutorial"});
    addHint(TutorialHint::Ad, *m_promoteBtn, {"adstep", "addBtn", "A"});
    addHint(TutorialHint::World, *m_worldBtn, {"worldstep", "worldTutorial", "B"});

    AdModelLocator::instance().gameWorldCallback = {this, &BottomMenuUI::timerHandler};
    // While a boost runs, its next second brings the time back.
    LanguageManager::addCallback({this, [this] { timerHandler({}); }});
    NResponder::add(ApplicationCMD::TUTORIALNEXT, {this, &BottomMenuUI::showTutorial});
    NResponder::add(ApplicationCMD::TUTORIALHIDE, {this, &BottomMenuUI::hideTutorial});
}

void BottomMenuUI::addButtons() {
    const auto button = [this](const char* name, std::string_view skin, Point place, Callback<> onTap) {
        GButton& added = addSkinButton(*this, skin, place, std::move(onTap));
        added.setName(name);
        return &added;
    };
    button("goldshopBtn", "zjm_gnl_an2", {25, 0}, opens(WindowType::WINDOW_ANDROID_IAB));
    m_shopBtn = button("shopBtn", "zjm_gnl_an1", {185, 0}, opens(WindowType::WINDOW_SHOP_GOLD));
    m_promoteBtn = button("promoteBtn", "zjm_gnl_an3", {385, 0}, opens(WindowType::DIALOG_AD_SPEEDUP));
    button("summarizeBtn", "zjm_gnl_an4", {750, 0}, opens(WindowType::WINDOW_OVERVIEW));
    m_worldBtn = button("worldBtn", "zjm_gnl_an5", {910, 0}, &openWorldMap);
    button("signBtn", "zjm_lb3", {15, -150}, opens(WindowType::WINDOW_SIGN));

    StyleManager::setButtonLabelFormat(*m_promoteBtn, 0, promoteLabelDrop);
    // The format is read back after the style call and only its size is changed. In the reverse
    // order, the style call could overwrite the size.
    TextFormat format = m_promoteBtn->labelFormat();
    format.size = promoteLabelSize;
    m_promoteBtn->setLabelFormat(format);
    timerHandler({});
}

void BottomMenuUI::addHint(TutorialHint hint, GButton& button, const ButtonHint::Step& step) {
    ButtonHint& added = add<ButtonHint>(button, step);
    // The enum value is the index and `operator[]` does not check it, so a hint added here needs a
    // value from 0 to 2 unless the array grows.
    m_hints[static_cast<std::size_t>(hint)] = &added;
    button.triggered.connect({&added, &ButtonHint::hide});
}

// An empty text means that there is no time to show, and brings the localized caption back.
// Creation and language changes rely on this by passing an empty string.
void BottomMenuUI::timerHandler(const std::string& timeLeft) {
    m_promoteBtn->setLabel(timeLeft.empty() ? LocaleManager::getString("system.promoteBtn.@text") : timeLeft);
}

// The slot is null until `addHint` fills it, so the commands that lead here are registered after
// the hints are added.
void BottomMenuUI::showTutorial(TutorialHint hint) {
    m_hints[static_cast<std::size_t>(hint)]->show();
}

void BottomMenuUI::hideTutorial(TutorialHint hint) {
    m_hints[static_cast<std::size_t>(hint)]->hide();
}

} // namespace ruvid::widgets
