/*
 * Keeps an interstitial loaded and pays a callback when an ad that stayed open long enough is
 * closed. A load request leads to onAdLoaded, which shows the ad if a show is waiting for it;
 * opening notes the time, and closing settles the reward and requests the next ad. Until init has
 * run on a device that is not a desktop, show does nothing and drops its callback.
 */
#include "sdk/ads/AdmobManager.hpp"

#include "framework/log/Log.hpp"
#include "framework/system/SystemManager.hpp"
#include "platform/device/Settings.hpp"
#include "platform/services/InterstitialAds.hpp"
#include "sdk/analytics/FirebaseManager.hpp"

namespace ruvid::sdk {

using platform::InterstitialAds;
using platform::Settings;

namespace {

Milliseconds now() {
    return platform::Clock::instance().uptime();
}

/// An event whose one parameter has the event's own name.
void report(const std::string& event, const std::string& value) {
    FirebaseManager::instance().event(event, event, value);
}

} // namespace

void AdmobManager::init() {
    if (SystemManager::isPC())
        return;
    InterstitialAds& ads = InterstitialAds::instance();
    ads.initialize(Settings::instance().text("admobAppId"));
    // The handlers are connected before preload, so that no outcome of the first load is missed.
    ads.loaded.connect({this, &AdmobManager::onAdLoaded});
    ads.opened.connect({this, &AdmobManager::onAdOpened});
    ads.closed.connect({this, &AdmobManager::onAdClosed});
    ads.failed.connect({this, &AdmobManager::onAdFailed});
    ads.leftApplication.connect({this, &AdmobManager::onAdLeftApp});
    m_started = true;
    preload();
}

void AdmobManager::show(Callback<> onWatched) {
    if (!m_started)
        return;
    // Replaces a callback still waiting from an earlier show, which is then never called.
    m_onWatched = std::move(onWatched);
    if (InterstitialAds& ads = InterstitialAds::instance(); ads.isLoaded()) {
        ads.show();
        report("AD_Show", "AdMob.api.interstitial.isLoaded");
    } else {
        // Leaves the showing to onAdLoaded.
        m_showWhenLoaded = true;
        preload();
    }
}

void AdmobManager::preload() {
    InterstitialAds& ads = InterstitialAds::instance();
    if (ads.isLoaded())
        return;
    m_loadRequestedAt = now();
    report("AD_Load", fmt::format("Load start times{}", m_loadRequestedAt.count()));
    ads.load(Settings::instance().text("admobInterstitialId"));
}

void AdmobManager::onAdLoaded(std::string_view adType) {
    Log::fatal(nullptr, "onAdLoaded > ", adType);
    if (adType != InterstitialAds::adType)
        return;
    if (const Milliseconds elapsed = now() - m_loadRequestedAt; elapsed > 0ms)
        report("AD_LoadComplete", fmt::format("Load times{}", elapsed.count()));
    // The wish is cleared as it is read; otherwise each ad preloaded later would open by itself.
    if (std::exchange(m_showWhenLoaded, false)) {
        InterstitialAds::instance().show();
        report("AD_Show", "loadComplete show");
    }
}

void AdmobManager::onAdOpened(std::string_view adType) {
    Log::fatal(nullptr, "onAdOpened > ", adType);
    FirebaseManager::instance().event("AD_Show", "source", "onAdOpened");
    m_openedAt = now();
}

void AdmobManager::onAdClosed(std::string_view adType) {
    Log::fatal(nullptr, "onAdClosed > ", adType);
    // Taking the time out means that a close without a noted opening pays nothing and leaves the
    // callback waiting.
    if (const auto openedAt = std::exchange(m_openedAt, std::nullopt)) {
        // The callback is taken out even when the ad was closed too early, so the next ad cannot
        // pay for this one. It is also out before it runs, so it may call show and set a new one.
        const Callback<> onWatched = std::exchange(m_onWatched, nullptr);
        // The comparison is strict: an ad opened at 40000 ms and closed at 55000 ms does not pay,
        // but at 55001 ms it does.
        if (now() - *openedAt > watchTime)
            platform::EventLoop::instance().guarded(onWatched);
    }
    preload();
}

void AdmobManager::onAdFailed(std::string_view adType, int errorCode) {
    Log::fatal(nullptr, "onAdFailed > ", adType);
    Log::fatal(nullptr, "onAdFailed > ", errorCode);
    FirebaseManager::instance().event("AD_Failed", "adType", std::string(adType), "errorCode",
                                      std::to_string(errorCode));
}

void AdmobManager::onAdLeftApp(std::string_view adType) {
    Log::fatal(nullptr, "onAdLeftApp > ", adType);
    preload();
}

} // namespace ruvid::sdk
