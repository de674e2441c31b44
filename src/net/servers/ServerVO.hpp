#pragma once

#include <string>
#include <vector>

namespace ruvid::net {

enum class ServerState {
    Test = 0, ///< Listed only while the log is switched on.
    Recommend = 1,
    New = 2,
    Normal = 3,
    Busy = 4,
    Maintain = 5, ///< Never listed.
};

/// A game server of the server list.
struct ServerVO {
    std::string id; ///< May be empty.
    std::string url;
    std::string serverName;
    ServerState serverState = ServerState::Test;
    std::string requestClientVersion; ///< The oldest application that may enter.
    std::string groupDepend;          ///< The ids of its groups, with commas between them.
};

/// A heading of the server window, and the servers under it.
struct ServerGroup {
    std::string id;
    std::string groupName;
    std::vector<const ServerVO*> servers;
};

/// A version of the application that a store is reviewing, and the server that is kept for that.
struct ReviewState {
    std::string checkServerUrl;
    std::string checkVersion;
    bool isCheck = false;
};

} // namespace ruvid::net
