#include "shell/accounts/GuestManager.hpp"

#include "platform/core/Clock.hpp"
#include "platform/data/Crypto.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::shell {

namespace {

constexpr std::size_t passwordLength = 16;

/// Its length divides 256, so that every character is as likely as any other.
constexpr std::string_view passwordAlphabet = "abcdefghijkmnpqrstuvwxyz23456789";
static_assert(256 % passwordAlphabet.size() == 0);

std::string randomPassword() {
    std::string password;
    for (const std::uint8_t byte : platform::secureRandomBytes(passwordLength))
        password += passwordAlphabet[byte % passwordAlphabet.size()];
    return password;
}

} // namespace

void GuestManager::init(const Created& onCreated) {
    tryName(platform::Clock::instance().wall().time_since_epoch().count(), maxNames, onCreated);
}

void GuestManager::tryName(std::int64_t number, int namesLeft, const Created& onCreated) {
    const std::string name = "guest" + std::to_string(number);
    AccountManager::checkUserName(name, [=](const std::string& refusal, bool answered) {
        if (refusal.empty()) {
            const Credentials guest{name, randomPassword()};
            AccountManager::createAccount(guest, [=] { onCreated(guest); });
        } else if (answered && namesLeft > 1) {
            tryName(number + 1, namesLeft - 1, onCreated);
        } else {
            TipManager::bubble(refusal);
        }
    });
}

} // namespace ruvid::shell
