#pragma once

#include "net/servers/ServerVO.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <map>
#include <optional>

namespace pugi {
class xml_node;
}

namespace ruvid::net {

/// The server list, and the switches that follow from it. It is filled once, at the start, so pointers to its
/// records stay good; without a list every field keeps its default. `ServiceManager` answers questions on it.
class ServiceModelLocator : public Singleton<ServiceModelLocator> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view recommendedGroup = "recommend";
    static constexpr std::string_view defaultGroup = "default";

    /// Takes over a list, given its root element.
    void read(const pugi::xml_node& service);

    /// Sorts the listed servers into their groups, adds "recommend" and "default", and drops what stays
    /// empty.
    void updateGroupData();

    /// For a list without groups: one that holds every server, listed or not.
    void createDefaultGroupData();

    /// Whether this build takes its values from a server list. It stays on when the fetch fails.
    bool haveService = true;

    Values globalData;
    Values fValues; ///< By the key of a package, or "default".
    std::vector<Values> appList;
    Values appData;    ///< This build's entry of `appList`.
    Values serverData; ///< The current server's own values, for a gateway that sends any.
    std::vector<ServerVO> serverList;
    std::vector<ServerGroup> groupData;
    std::vector<ReviewState> checkList;
    std::map<std::string, ReviewState> checkDic; ///< The same, by the address of the review server.
    std::optional<ReviewState> checkData;        ///< This version's entry of `checkList`.

    /// Whether this version is under review, and so sees only the review server.
    bool isCheckVersion = false;

    int rechargeType = 1;
    bool isQuickLogin = true;
    bool isAutoLogin = true;
    bool reportErrorLog = false;
    bool isMaintenance = false;

    /// The address and the id of the server that has become the account's current one.
    Signal<const std::string&, const std::string&> serverChosen;

private:
    [[nodiscard]] ServerGroup* findGroup(std::string_view id);
    void addToGroups(const ServerVO& server);
};

} // namespace ruvid::net
