#pragma once

#include "shell/accounts/AccountManager.hpp"

#include <cstdint>

namespace ruvid::shell {

/// Makes an account for a player who does not care to choose one: "guest" and the time as its name, and a
/// random password.
class GuestManager {
public:
    using Created = Callback<void(const Credentials&)>;

    static constexpr int maxNames = 10;

    /// Never: the platform makes a guest's account like any other, so its owner plays as a full user.
    static constexpr bool isGuest = false;

    /// Calls `onCreated` once the account exists. The search for a free name ends, with a bubble, when the
    /// platform cannot be reached or has refused `maxNames` of them.
    static void init(const Created& onCreated = {});

private:
    static void tryName(std::int64_t number, int namesLeft, const Created& onCreated);
};

} // namespace ruvid::shell
