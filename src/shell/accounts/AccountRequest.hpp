#pragma once

#include "shell/accounts/AccountReply.hpp"

#include <optional>

namespace ruvid::shell {

/// One call of the account platform: a GET of the server list's "platformDomain", with the values in the
/// order in which they are added.
///
///     AccountRequest("userverify").add("username", name).ip().gameId().send(onReply);
class AccountRequest {
public:
    using Pair = std::pair<std::string_view, std::optional<std::string>>;

    /// The pairs as they follow the time stamp in a query: "&key=value" each, with the value escaped.
    [[nodiscard]] static std::string getKeyValue(std::initializer_list<Pair> pairs);

    explicit AccountRequest(std::string_view operation);

    /// A value that is not set travels as "null".
    AccountRequest& add(std::string_view key, const std::optional<std::string>& value);

    /// The same, but the log does not show the value.
    AccountRequest& addSecret(std::string_view key, const std::string& value);

    AccountRequest& ip();
    AccountRequest& f();
    AccountRequest& gameId();
    AccountRequest& packId();

    /// The seven values that describe the device and the application, perhaps under another identifier.
    AccountRequest& device(const std::optional<std::string>& udid = std::nullopt);

    /// Logs the request, and gives its address; none when the server list names no platform.
    [[nodiscard]] std::optional<std::string> announce() const;

    /// The reply always comes, from the loop. Without a platform it is an input/output error.
    void send(Callback<void(const AccountReply&)> onReply, std::size_t okFields = 1) const;

private:
    std::string m_target;
    std::string m_loggedTarget;
};

} // namespace ruvid::shell
