/*
 * Shows the logo flying in while the global textures load, then has the login data fetched and, in
 * `onLoginData`, hands over to the game. The callback for that is kept in a singleton, not in the
 * screen, so it can be set before there is one. The login switches are applied before the
 * handover, and the offer of an update comes after it.
 */
#include "shell/boot/LoadingScreen.hpp"

#include "config/ApplicationManager.hpp"
#include "engine/animation/Tween.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/number/NumberText.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "net/servers/ServiceManager.hpp"
#include "shell/accounts/AccountReports.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "ui/resources/ResourceManager.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/stage/StageManager.hpp"

namespace ruvid::shell {

using config::ApplicationManager;
using net::ServiceManager::getAppAttributeByKey;
using net::ServiceManager::getValueFromAppOrGlobal;

namespace {

constexpr Milliseconds logoDelay = 200ms;
constexpr Seconds logoFlight = 0.4s;
constexpr double logoStartZoom = 5;

/// The layout width that the logo is drawn for.
constexpr double artWidth = 1080;

struct NextPhase : Singleton<NextPhase> {
    Callback<> onAllInit;
};

ui::TextureSource globalTexturesAndFonts() {
    auto files = ResourcePath::getTextureDictionary("global");
    std::ranges::copy(ResourcePath::getFontDictionary(), std::back_inserter(files));
    return files;
}

void applyLoginSwitches() {
    auto& list = net::ServiceModelLocator::instance();
    if (list.isCheckVersion) {
        auto& account = LoginModelLocator::instance();
        if (!list.checkData->checkServerUrl.empty())
            account.userServer = list.checkData->checkServerUrl;
        // During a version check the chosen server id is dropped, whether or not the check brings
        // its own address.
        account.userServerId.clear();
    }
    // These compare optionals, so a missing value differs from "0" and counts as on. A version
    // check rules out quick login but not auto login.
    list.isQuickLogin = !list.isCheckVersion && getValueFromAppOrGlobal("quikeLoginOffen") != "0";
    list.isAutoLogin = getValueFromAppOrGlobal("autoLoginOfften") != "0";
    if (const auto rechargeType = getAppAttributeByKey("rechargeType"))
        list.rechargeType = parseInt(*rechargeType);
}

bool isUpdateOffered() {
    const int newest = ApplicationManager::getVersionValue(getAppAttributeByKey("version").value_or(""));
    // Here a missing `forceUpdate` is not equal to "0", so it means no offer; the value must be
    // there and be "0".
    return newest > ApplicationManager::instance().appVersion && getAppAttributeByKey("forceUpdate") == "0";
}

void onLoginData() {
    applyLoginSwitches();
    AccountReports::startReport();
    NResponder::dispatch(ApplicationCMD::LOADING_STATE, config::LoadingState::Finished, {}, {});
    // It is taken out before it is called, so one handover uses it up.
    std::exchange(NextPhase::instance().onAllInit, {})();

    // Only now are there alerts to ask with.
    if (isUpdateOffered())
        LoginManager::toDoUpdate(/*force=*/false);
}

} // namespace

LoadingScreen::LoadingScreen() : Screen(globalTexturesAndFonts(), "global") {
    setHasLoadingState(false);
    setNeedsAllTextures(true);
    m_logoDelay.start(logoDelay, {this, &LoadingScreen::showLogo});
}

void LoadingScreen::setOnAllInit(Callback<> onAllInit) {
    NextPhase::instance().onAllInit = std::move(onAllInit);
}

void LoadingScreen::onTextureLoaded() {
    Screen::onTextureLoaded();
    LoginManager::initLoginData(&onLoginData);
}

void LoadingScreen::showLogo() {
    const Size layout = StageManager::stageLayoutSize();
    // On a layout 540 wide the scale is 0.5, so the logo starts at 2.5 and shrinks to 0.5.
    const double scale = layout.width / artWidth;

    auto& logo = addAt<Image>(Rect(layout).center(), ResourceManager::getTexture(logoName));
    logo.centerPivot();
    logo.setTouchable(false);
    logo.setAlpha(0);
    logo.setScale(scale * logoStartZoom);
    Tween::to(logo, logoFlight, {.y = layout.height / 4, .scale = scale, .alpha = 1}).ease(Ease::BackOut);
}

} // namespace ruvid::shell
