#pragma once

#include "platform/core/Callback.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "platform/core/Time.hpp"

#include <optional>
#include <string_view>

namespace ruvid::sdk {

/// Shows the ad network's full-screen ads, and turns a watched one into a reward. It keeps one ad loaded, and
/// tells analytics of loads, shows and failures. On a desktop it never starts.
class AdmobManager : public Singleton<AdmobManager> {
public:
    /// An ad counts as watched when it stayed open for longer than this.
    static constexpr Milliseconds watchTime = 15s;

    void init();

    /// True once started, even while no ad is loaded: a `show` then waits for one.
    [[nodiscard]] bool isVideoReady() const { return m_started; }

    /// Calls `onWatched` at most once: when the ad that opens next is closed, if it was watched.
    void show(Callback<> onWatched = {});

private:
    void preload();
    void onAdLoaded(std::string_view adType);
    void onAdOpened(std::string_view adType);
    void onAdClosed(std::string_view adType);
    void onAdFailed(std::string_view adType, int errorCode);
    void onAdLeftApp(std::string_view adType);

    Callback<> m_onWatched;
    Milliseconds m_loadRequestedAt{};
    std::optional<Milliseconds> m_openedAt;
    bool m_started = false;
    bool m_showWhenLoaded = false;
};

} // namespace ruvid::sdk
