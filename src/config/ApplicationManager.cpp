/*
 * Identifies the installed application from its XML descriptor and keeps the switches that depend
 * on the kind of device. The descriptor is read once, and the start configuration has to be filled
 * before that, since its language picks the device list that decides `useFTE`. Lists of devices
 * passed in later can change that choice or switch video off.
 */
#include "config/ApplicationManager.hpp"

#include "config/GameConfig.hpp"
#include "framework/log/Log.hpp"
#include "framework/text/StringUtil.hpp"
#include "platform/core/StartError.hpp"
#include "platform/files/Directories.hpp"

#include <pugixml.hpp>

namespace ruvid::config {

// Points are skipped, so "1.2.3" gives 123, and an empty text gives 0. The sum is unsigned, so a
// very long version wraps round.
int ApplicationManager::getVersionValue(std::string_view version) {
    std::uint32_t value = 0;
    for (const char character : version) {
        if (character >= '0' && character <= '9')
            value = value * 10 + static_cast<std::uint32_t>(character - '0');
        else if (character != '.')
            return 0;
    }
    return static_cast<int>(value);
}

void ApplicationManager::loadAppData() {
    if (m_loaded)
        return;

    const auto file = platform::Directories::instance().application / "media/application.xml";
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result)
        throw platform::StartError(file, result.description());
    // Set only after the file has parsed, so a call that threw can be repeated.
    m_loaded = true;

    const pugi::xml_node descriptor = document.document_element();
    // pugixml gives an empty text for a missing element, which then replaces the default; a
    // missing version number makes `appVersion` 0.
    appID = appBundleID = descriptor.child_value("id");
    appFileName = descriptor.child_value("filename");
    appName = descriptor.child_value("name");
    appVersionName = descriptor.child_value("versionNumber");
    appVersion = getVersionValue(appVersionName);
    Log::log(nullptr, "ApplicationManager----------deviceType:", deviceType,
             " deviceVersion:", deviceVersion);

    const std::string& language = GameConfig::instance().language;
    updateDevices(language == "th_TH" || language == "ko_KR" ? "all" : "IM-,GT-");
}

void ApplicationManager::updateDevices(std::string_view tfDevices) {
    if (tfDevices.empty())
        return;
    useFTE = std::ranges::none_of(StringUtil::split(tfDevices, ','), [this](std::string_view entry) {
        return entry == "all" || deviceType.starts_with(entry);
    });
    Log::warn(this, "updateDevices", useFTE);
}

// Entries must equal the device type here; a prefix isn't enough. Video is never switched back on.
void ApplicationManager::updateVideoState(std::string_view videoDevices) const {
    for (const std::string_view entry : StringUtil::split(videoDevices, ',')) {
        Log::warn(this, "updateVideoState:", deviceType, " ", entry);
        if (entry == deviceType)
            GameConfig::instance().containVideo = false;
    }
}

} // namespace ruvid::config
