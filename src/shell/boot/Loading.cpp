/*
 * Runs the boot as a chain of callbacks. `start` builds the view and has the server list fetched;
 * the answer leads to `checkForUpdate`, which either goes straight to `onUpdateComplete` or sets
 * up the updater and calls `attemptUpdate`. A failed update leaves the chain waiting at the retry
 * button, and a tap runs `attemptUpdate` again with the stored address and version. `showState`
 * serves both these steps and the `LOADING_STATE` events, so whichever came last decides the
 * message and what a retry does.
 */
#include "shell/boot/Loading.hpp"

#include "config/ApplicationManager.hpp"
#include "config/GameConfig.hpp"
#include "config/constants/SDKType.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "net/servers/ServiceManager.hpp"
#include "net/update/VersionManager.hpp"
#include "platform/device/Memory.hpp"
#include "platform/device/Settings.hpp"
#include "platform/files/Directories.hpp"
#include "platform/network/Address.hpp"
#include "shell/boot/LoadingProgressBar.hpp"
#include "ui/resources/EmbedResource.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <fmt/format.h>

namespace ruvid::shell {

using config::GameConfig;
using config::LoadingState;
using net::UpdateResult;
using net::VersionManager;
using net::ServiceManager::getValueFromAppOrGlobal;

namespace {

constexpr double barFromBottom = 100;
constexpr double retryOverhang = 10;
constexpr Milliseconds koreanUpdateDelay = 3s;

void applyDeviceLists() {
    auto& application = config::ApplicationManager::instance();
    application.updateDevices(getValueFromAppOrGlobal("tfDevices").value_or(""));
    application.updateVideoState(getValueFromAppOrGlobal("noVideo").value_or(""));
}

void prepareUpdater() {
    const auto& config = GameConfig::instance();
    VersionManager::instance().initlize(platform::Directories::instance().storage, config.libraryMode,
                                        {.platform = ResourcePath::platformFolder(),
                                         .lang = config.language,
                                         .quality = ResourcePath::qualityFolder(),
                                         .requestHeader = platform::Settings::instance().text("referer")});
}

} // namespace

void Loading::start(Callback<> onComplete, Callback<> onServiceLoad) {
    Log::log(this, "start");
    m_onComplete = std::move(onComplete);
    m_onServiceLoad = std::move(onServiceLoad);

    addBackground();
    // The controls must exist before the responder is added and the services are asked for,
    // because `showState` writes to the bar and the button.
    addControls();
    NResponder::add(ApplicationCMD::LOADING_STATE, {this, &Loading::showState});
    net::ServiceManager::loadServices({this, &Loading::onServicesLoaded});
}

void Loading::decodePicturesAhead() {
    // These are the names that the view and its progress bar ask for; a picture added there
    // belongs in this list too.
    ui::EmbedResource::decodeAhead({"bootBackground", "progressTrack", "updateBar", "retryButton"});
}

void Loading::destroy() {
    // Unsubscribing comes first, so that no later `LOADING_STATE` reaches a view whose bar and
    // button have been removed.
    NResponder::removeAll(this);
    removeChildren();
    removeFromParent();
    platform::LaunchHeap::instance().end();
    platform::FreePages::instance().giveBackSoon();
}

void Loading::addBackground() {
    const Size layout = StageManager::stageLayoutSize();
    auto& picture = add<Image>(ui::EmbedResource::getTexture("bootBackground"));
    // A picture is shrunk only if it is larger both ways, and by the larger ratio, so that it
    // still covers the layout. One of 2000 by 3000 on a layout of 1000 by 2000 has ratios 0.5 and
    // 0.67; 0.67 leaves about 1333 by 2000.
    if (picture.width() > layout.width && picture.height() > layout.height)
        picture.setScale(std::max(layout.width / picture.width(), layout.height / picture.height()));
    picture.setX(std::floor((layout.width - picture.width()) / 2));
}

void Loading::addControls() {
    const Size layout = StageManager::stageLayoutSize();
    m_progressBar = &addAt<LoadingProgressBar>(
        {std::floor((layout.width - LoadingProgressBar::barWidth) / 2), layout.height - barFromBottom});

    m_retryButton = &add<Image>(ui::EmbedResource::getTexture("retryButton"));
    m_retryButton->setName("retryButton");
    m_retryButton->setPosition(layout.width - m_retryButton->width(),
                               layout.height - m_retryButton->height() + retryOverhang);
    m_retryButton->setVisible(false);
    m_retryButton->tapped.connect({this, [this] { m_retry(); }});
}

void Loading::showState(LoadingState state, const std::string& message, const Callback<>& retry) {
    m_retry = retry;
    m_progressBar->setMessage(message);
    // `Finished` replaces message and retry but leaves the button as it was; any other state shows
    // it for `Retry` and hides it otherwise.
    if (state != LoadingState::Finished)
        m_retryButton->setVisible(state == LoadingState::Retry);
}

void Loading::showUpdateState(LoadingState state, std::string_view textKey) {
    showState(state, LocaleManager::getString(textKey), {this, &Loading::attemptUpdate});
}

void Loading::onServicesLoaded() {
    if (GameConfig::instance().loginSdk == SDKType::PLATFORM_KOREA)
        m_updateDelay.start(koreanUpdateDelay, {this, &Loading::checkForUpdate});
    else
        checkForUpdate();
}

void Loading::checkForUpdate() {
    applyDeviceLists();
    m_onServiceLoad();

    const std::string resourceUrl = getValueFromAppOrGlobal("resourceUrl").value_or("");
    m_resourceVersion = getValueFromAppOrGlobal("resourceVersion").value_or("");
    // A missing version becomes an empty string, not "0", so with a web address the check still
    // takes place. Skipping counts as `Done` and ends the boot the same way.
    if (!platform::isWebAddress(resourceUrl) || m_resourceVersion == "0") {
        Log::log(this, "不需要执行更新检查 url:", resourceUrl, " version:", m_resourceVersion);
        onUpdateComplete(UpdateResult::Done);
        return;
    }

    // Nothing is put between the first two parts, so `resourceUrl` has to end in a slash. The
    // result is kept in a member since each retry needs it.
    m_versionUrl =
        fmt::format("{}version/{}.xml?v={}", resourceUrl, VersionManager::appVersion(), m_resourceVersion);
    prepareUpdater();
    attemptUpdate();
}

void Loading::attemptUpdate() {
    showUpdateState(LoadingState::Message, "system.tipUpdate.@text");
    VersionManager::instance().checkUpdate(m_versionUrl, m_resourceVersion,
                                           {m_progressBar, &LoadingProgressBar::onProgress},
                                           {this, &Loading::onUpdateComplete});
}

void Loading::onUpdateComplete(UpdateResult result) {
    VersionManager::instance().controlRender = false;
    switch (result) {
    case UpdateResult::Failed:
        return showUpdateState(LoadingState::Retry, "system.tipUpdateError.@text");
    case UpdateResult::NoSpace:
        return showUpdateState(LoadingState::Retry, "system.tipUpdateError2.@text");
    case UpdateResult::Done:
        showUpdateState(LoadingState::Message, "system.tipEnter.@text");
        // The bar is filled by hand because a boot that skipped the check has reported no
        // progress.
        m_progressBar->onProgress(1);
        return m_onComplete();
    }
}

} // namespace ruvid::shell
