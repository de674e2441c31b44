/*
 * Answers the calls of an account service from a map held in memory. The path picks the operation,
 * its handler reads the query values, and the reply is a short text that starts with "ok" or
 * "fail", with further fields joined by colons. The operations that open an account or sign in to
 * one go through enter, which hands out the ids.
 */
#include "standin/Accounts.hpp"

#include "platform/data/Crypto.hpp"

namespace standin {

namespace {

const std::string badFormat = "fail:1";
const std::string refused = "fail:2";
const std::string wrongPassword = "fail:-5";

std::string makeSecret() {
    // The digest turns 16 random bytes into 32 hexadecimal digits, which hold no colon and so fit
    // into a reply.
    return ruvid::platform::md5Hex(ruvid::platform::secureRandomBytes(16));
}

} // namespace

std::optional<std::string> Accounts::answer(const Visit& visit) {
    const auto is = [&](const char* operation) { return visit.path == paths::accountCall(operation); };
    // A copy, because looking up a missing key with [] inserts it. A missing value thus arrives as
    // an empty string.
    auto query = visit.query;

    if (is("starts") || is("reportdata"))
        return "ok";
    if (is("userverify"))
        return verifyName(query["username"]);
    if (is("reg"))
        return create(query["username"], query["password"]);
    if (is("quickreg"))
        return createQuickly(query["deviceudid"]);
    if (is("modpwd"))
        return changePassword(query["username"], query["password"], query["newpassword"]);
    if (is("fbreg"))
        return enterSocially(query["fbid"], query["fbtoken"]);
    return std::nullopt;
}

std::string Accounts::verifyName(const std::string& name) const {
    return name.empty() ? badFormat : m_accounts.contains(name) ? refused : "ok";
}

std::string Accounts::create(const std::string& name, const std::string& password) {
    if (name.empty() || password.empty())
        return badFormat;
    return m_accounts.contains(name) ? refused : "ok:" + enter(name, password);
}

std::string Accounts::createQuickly(const std::string& device) {
    if (device.empty())
        return badFormat;
    // Only the first eight characters of the device count: "abcdef123456" gives "quickabcdef12".
    const std::string name = "quick" + device.substr(0, 8);
    // A known device gets 2 and no password. The empty one passed here is dropped, since enter
    // leaves an existing account as it is.
    if (m_accounts.contains(name))
        return "ok:2:" + enter(name, {}) + ':' + name;
    const std::string password = makeSecret();
    return "ok:1:" + enter(name, password) + ':' + name + ':' + password;
}

std::string Accounts::changePassword(const std::string& name, const std::string& password,
                                     const std::string& newPassword) {
    if (newPassword.empty())
        return badFormat;
    const auto account = m_accounts.find(name);
    // An unknown name and a wrong password get the same answer.
    if (account == m_accounts.end() || account->second.password != password)
        return wrongPassword;
    account->second.password = newPassword;
    return "ok";
}

std::string Accounts::enterSocially(const std::string& user, const std::string& token) {
    if (user.empty() || token.empty())
        return badFormat;
    const std::string name = "social" + user;
    // The first secret is stored only if the account is new. The one that ends the reply is made
    // afresh for each call and is not stored.
    return "ok:" + enter(name, makeSecret()) + ':' + name + ':' + makeSecret();
}

std::string Accounts::enter(const std::string& name, const std::string& password) {
    // The id is worked out before the insertion, so the first account gets 1. Accounts are not
    // removed here, which keeps the ids unique.
    const auto entry = m_accounts.try_emplace(name, Account{m_accounts.size() + 1, password}).first;
    return std::to_string(entry->second.id);
}

} // namespace standin
