#pragma once

#include "net/servers/ServiceModelLocator.hpp"

#include <span>

/// Fetches the server list and answers questions on it: the values that it holds for this build, and which
/// servers the player may enter. A value that is missing is none, and its reader falls back to a default.
namespace ruvid::net::ServiceManager {

using Value = std::optional<std::string>;

/// Fetches the list, telling the loading view how it goes. `onComplete` is called once, however it ends.
void loadServices(Callback<> onComplete);

/// Loads the texts that the game starts with; without them it is a `StartError`. A later change of language
/// goes through `LanguageManager`.
void loadLangFile(Callback<> onComplete = {});

/// From this build's entry, or else from the values for all builds.
[[nodiscard]] Value getValueFromAppOrGlobal(std::string_view key);
[[nodiscard]] inline Value getGlobalValueByName(std::string_view key) {
    return getValueFromAppOrGlobal(key);
}

/// From this build's entry only.
[[nodiscard]] Value getAppAttributeByKey(std::string_view key);

/// Whether `getValueFromAppOrGlobal` gives "1".
[[nodiscard]] bool checkValueForApp(std::string_view key);

/// Whether `getAppAttributeByKey` gives "1".
[[nodiscard]] bool checkAppFuncOpen(std::string_view key);

/// From the current server's own values; empty when it has no such one.
[[nodiscard]] std::string getServerParmByName(std::string_view key);

/// What the account platform calls this package.
[[nodiscard]] Value getFValue();
[[nodiscard]] Value getGooglePublicKey();
[[nodiscard]] Value getFacebookID();

[[nodiscard]] const ServiceModelLocator::Values* getAppDataByBundleID(std::string_view bundleId);
[[nodiscard]] const ReviewState* getCheckDataByVersion(std::string_view version);

/// Chooses the account's current server: the one with that id, or that address, or one of the recommended by
/// chance, or the first that this build may enter. Null when there is none.
const ServerVO* getServerDataByUrl(std::string_view serverUrl, std::string_view serverId = {});

/// The servers to offer, by state. Under review that is the review server, which this also chooses.
[[nodiscard]] std::vector<const ServerVO*> getAllServers();

/// The servers that the account's `serverArr` names, by id or by address, in its order.
[[nodiscard]] std::vector<const ServerVO*> getHaveLoginedServers(std::span<const std::string> serverArr);

/// The servers on which the account platform knows the player. It keeps no such list, so there are none.
[[nodiscard]] inline std::vector<const ServerVO*> getLoginServers() {
    return {};
}

} // namespace ruvid::net::ServiceManager
