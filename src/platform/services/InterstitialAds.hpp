#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <string_view>

namespace ruvid::platform {

/// The ad network's full-screen ads. Its reports come from the loop, each with the type of the ad.
/// A desktop has no network: unless one was installed in `SingletonFactory` first, every load fails.
class InterstitialAds {
public:
    static constexpr std::string_view adType = "interstitial";

    static InterstitialAds& instance();

    virtual ~InterstitialAds() = default;

    virtual void initialize(const std::string& applicationId) = 0;
    [[nodiscard]] virtual bool isLoaded() const = 0;
    virtual void load(const std::string& adUnitId) = 0;
    virtual void show() = 0;

    Signal<std::string_view> loaded;
    Signal<std::string_view, int /*errorCode*/> failed;
    Signal<std::string_view> opened;
    Signal<std::string_view> closed;
    Signal<std::string_view> leftApplication;
};

} // namespace ruvid::platform
