#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace standin {

inline constexpr const char* host = "127.0.0.1";

namespace paths {
inline const std::string messages = "/ostrel/messages";
inline const std::string serverList = "/ostrel/service.xml";
inline const std::string server = "/ostrel/zones/31";
inline const std::string resources = "/ostrel/resources/";
inline const std::string accounts = "/ostrel/accounts/";

/// Of an operation of the account platform, such as "reg".
inline std::string accountCall(const std::string& operation) {
    return accounts + "client." + operation + ".php";
}
} // namespace paths

/// Contents by relative path, such as "media/en_US/config/lang.xml".
using Files = std::map<std::string, std::string>;

/// A request that the stand-in has received.
struct Visit {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string target; ///< The path with its query, as it was sent.
    std::string referer;
    std::string contentType;
    std::string body;
};

/// How one answer is to differ from the proper one.
struct Mishap {
    std::optional<int> status;
    std::optional<std::string> body;

    /// The line is dropped after this many bytes of the body.
    std::optional<std::size_t> cutAfter;

    /// The answer waits for `StandIn::release`.
    bool held = false;
};

/// Stands in for everything that the game talks to, on this machine only: the game server, the server list,
/// the hot update, the account platform and the login gateway. It serves from threads of its own for as long
/// as it lives.
class StandIn {
public:
    struct Options {
        /// Holds `media/`, for the game tables and the packaged server list.
        std::filesystem::path mediaDir;

        /// Where the player's rewards, orders and archive are remembered. Empty: nowhere.
        std::filesystem::path playerFile;

        /// 0 takes a free one.
        int port = 0;

        /// Where the lines of `logged` are also written as they come, if anywhere.
        std::ostream* log = nullptr;
    };

    /// Throws when the media cannot be read or the port is taken.
    explicit StandIn(const Options& options);
    ~StandIn();

    [[nodiscard]] std::string url(const std::string& path = "") const;
    [[nodiscard]] int gatewayPort() const;

    /// Sets a key of the server list, both for all builds and for this one.
    void setListValue(const std::string& key, const std::string& value);

    /// Adds the next numbered hot update.
    void offerUpdate(Files files);

    /// Moves the calendar of the daily bonus on.
    void passDays(int days);

    /// Answers `path` with what `page` gives from now on. It is called from another thread, one at a time.
    void serve(const std::string& path, std::function<std::string(const Visit&)> page);

    /// Spoils one answer to `path`: the next that no earlier call has spoilt.
    void script(const std::string& path, Mishap mishap);

    /// Lets the answers go that are being held.
    void release();

    [[nodiscard]] std::vector<Visit> visits() const;

    /// What the stand-in has refused, one line each, such as a sign-in whose credential is wrong.
    [[nodiscard]] std::vector<std::string> logged() const;

private:
    class Site;
    std::unique_ptr<Site> m_site;
};

} // namespace standin
