#include "shell/accounts/AccountRefusals.hpp"

#include "shell/accounts/AccountReply.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <algorithm>

namespace ruvid::shell {

namespace {

using Code = AccountRefusals::Code;

constexpr Code nameCheckCodes[]{{"2", "system.userNameExist.@text"}};
constexpr Code registrationCodes[]{{"2", "system.registerAccountFailed.@text"}};
constexpr Code quickRegistrationCodes[]{{"2", "system.registerQuickAccountFailed.@text"}};
constexpr Code socialRegistrationCodes[]{{"2", "system.registerFacebookAccountFailed.@text"}};
constexpr Code passwordChangeCodes[]{
    {"2", "system.updateError.@text"}, {"-1", "system.error1.@text"},   {"-2", "system.error2.@text"},
    {"-3", "system.error3.@text"},     {"-4", "system.error4.@text"},   {"-5", "system.error5.@text"},
    {"-97", "system.error97.@text"},   {"-98", "system.error98.@text"}, {"-99", "system.error99.@text"},
};

std::string_view keyOfCode(std::span<const Code> codes, std::string_view code) {
    if (const auto known = std::ranges::find(codes, code, &Code::code); known != codes.end())
        return known->key;
    return code == "1" ? "system.formatError.@text" : "system.systemError.@text";
}

std::string_view keyFor(const AccountRefusals& refusals, const AccountReply& reply) {
    using enum AccountReply::Outcome;
    switch (reply.outcome()) {
    case Ok:
        break;
    case Fail:
        return keyOfCode(refusals.codes, reply.code());
    case Malformed:
        return "system.returnError.@text";
    case IoError:
        return refusals.ioError;
    case SecurityError:
        return refusals.securityError;
    }
    return {};
}

} // namespace

const AccountRefusals AccountRefusals::nameCheck{nameCheckCodes, "system.checkUserNameIOError.@text",
                                                 "system.checkUserNameSecurityError.@text"};
const AccountRefusals AccountRefusals::registration{registrationCodes, "system.registerAccountIOError.@text",
                                                    "system.registerAccountSecurityError.@text"};
const AccountRefusals AccountRefusals::quickRegistration{quickRegistrationCodes,
                                                         "system.registerQuickAccountIOError.@text",
                                                         "system.registerQuickAccountSecurityError.@text"};
const AccountRefusals AccountRefusals::passwordChange{
    passwordChangeCodes, "system.changePasswordIOError.@text", "system.changePasswordSecurityError.@text"};
const AccountRefusals AccountRefusals::socialRegistration{socialRegistrationCodes};

std::string AccountRefusals::textFor(const AccountReply& reply) const {
    const std::string_view key = keyFor(*this, reply);
    return key.empty() ? std::string() : LocaleManager::getString(key);
}

} // namespace ruvid::shell
