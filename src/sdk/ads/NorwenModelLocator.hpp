#pragma once

#include "platform/core/Callback.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "sdk/ads/HouseAd.hpp"

#include <vector>

namespace ruvid::sdk {

class NorwenWindow;

/// The front of every offer that pays for watching an ad. It plays the network's interstitial where there is
/// one, else the next house ad of the server list, and with neither it pays at once.
class NorwenModelLocator : public Singleton<NorwenModelLocator> {
public:
    /// Takes the house ads from the server list.
    void init();

    /// Whether `play` has an ad to show.
    [[nodiscard]] bool isVideoReady() const;

    /// Calls `onPlayEnd`, the reward, at most once: when the ad has been watched, or before returning when
    /// there is no ad. While a house ad shows, the call is ignored.
    void play(Callback<> onPlayEnd = {}) { play({}, std::move(onPlayEnd)); }

    /// The same, and calls `onLoadEnd` when a house ad's video begins to show.
    void play(Callback<> onLoadEnd, Callback<> onPlayEnd);

private:
    void playNorwen(Callback<> onLoadEnd, Callback<> onPlayEnd);

    std::vector<HouseAd> m_houseAds;
    std::size_t m_adsPlayed = 0;
    std::shared_ptr<NorwenWindow> m_window;
};

} // namespace ruvid::sdk
