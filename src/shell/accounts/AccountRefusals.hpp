#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ruvid::shell {

class AccountReply;

/// What the player is told when one operation of the account platform does not succeed, as language keys.
struct AccountRefusals {
    struct Code {
        std::string_view code;
        std::string_view key;
    };

    static const AccountRefusals nameCheck;
    static const AccountRefusals registration;
    static const AccountRefusals quickRegistration;
    static const AccountRefusals passwordChange;
    static const AccountRefusals socialRegistration;

    /// In the player's language; empty for a success, and for a failure that is passed over in silence.
    [[nodiscard]] std::string textFor(const AccountReply& reply) const;

    /// The failure codes that have a meaning of their own in this operation.
    std::span<const Code> codes;
    std::string_view ioError;
    std::string_view securityError;
};

} // namespace ruvid::shell
