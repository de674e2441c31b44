#pragma once

#include "standin/StandIn.hpp"

namespace standin {

/// The account platform: it takes reports, and keeps accounts for this run only.
class Accounts {
public:
    /// None for a path that is no call of the platform.
    [[nodiscard]] std::optional<std::string> answer(const Visit& visit);

private:
    struct Account {
        std::size_t id;
        std::string password;
    };

    [[nodiscard]] std::string verifyName(const std::string& name) const;
    std::string create(const std::string& name, const std::string& password);
    std::string createQuickly(const std::string& device);
    std::string changePassword(const std::string& name, const std::string& password,
                               const std::string& newPassword);
    std::string enterSocially(const std::string& user, const std::string& token);

    /// The id of the account, which is made if it is new.
    std::string enter(const std::string& name, const std::string& password);

    std::map<std::string, Account> m_accounts;
};

} // namespace standin
