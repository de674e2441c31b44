#pragma once

#include <map>
#include <string>

namespace ruvid::net {

/// Which of the resources this installation uses.
struct VersionArgs {
    std::string platform = "ios";
    std::string lang = "zh_CN";
    std::string quality = "atf-h";

    /// Sent with every request as its referer, unless it is empty.
    std::string requestHeader;
};

enum class UpdateResult { Failed = 0, Done = 1, NoSpace = 2 };

/// How writing a file ended. Only a full disk is the player's to mend, by making room.
enum class Written { Whole, NoSpace, Failed };

/// MD5 digests by relative path. An empty one is not known.
using Digests = std::map<std::string, std::string>;

[[nodiscard]] inline std::string digestOf(const Digests& digests, const std::string& path) {
    const auto entry = digests.find(path);
    return entry == digests.end() ? std::string() : entry->second;
}

} // namespace ruvid::net
