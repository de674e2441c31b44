#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <string>
#include <string_view>

namespace ruvid::config {

/// Who the installed application is, as its descriptor `media/application.xml` says, and the two switches
/// that the server list may set by kind of device.
class ApplicationManager : public Singleton<ApplicationManager> {
public:
    /// What versions are compared by: their digits as one number, so 1.10.0 counts as newer than 2.0.0.
    /// A text with anything but digits and points gives 0.
    [[nodiscard]] static int getVersionValue(std::string_view version);

    /// Reads the descriptor, the first time it is called. Throws `StartError` when that is missing or
    /// damaged.
    void loadAppData();

    /// Turns `useFTE` off if the comma list holds "all" or a prefix of the device type, and else on.
    /// An empty list changes nothing.
    void updateDevices(std::string_view tfDevices);

    /// Turns `GameConfig::containVideo` off if the comma list names the device type.
    void updateVideoState(std::string_view videoDevices) const;

    std::string appID = "1";
    std::string appBundleID = "1";
    std::string appFileName = "appFileName";
    std::string appName = "appName";
    std::string appVersionName = "1";
    int appVersion = 0;

    /// This package's key among the "f" values of the server list.
    std::string appFName = "appFName";

    /// What the servers are told, on every device.
    std::string deviceType = "iphone";
    std::string deviceVersion = "6.0";

    /// Whether text fields use the advanced text engine.
    bool useFTE = true;

private:
    bool m_loaded = false;
};

} // namespace ruvid::config
