#include "shell/accounts/AccountReply.hpp"

#include "framework/log/Mask.hpp"
#include "framework/text/StringUtil.hpp"

namespace ruvid::shell {

AccountReply::AccountReply(std::string_view text, std::size_t okFields) {
    if (text.size() > longestReply || text.find('\0') != std::string_view::npos)
        return;
    const auto fields = StringUtil::split(text, ':');
    m_fields.assign(fields.begin(), fields.end());
    if (field(0) == "ok" && fieldCount() >= okFields)
        m_outcome = Outcome::Ok;
    else if (field(0) == "fail" && fieldCount() > 1)
        m_outcome = Outcome::Fail;
}

AccountReply::AccountReply(platform::LoadError error)
    : m_outcome(error == platform::LoadError::Security ? Outcome::SecurityError : Outcome::IoError) {}

bool AccountReply::arrived() const {
    return m_outcome != Outcome::IoError && m_outcome != Outcome::SecurityError;
}

std::string AccountReply::field(std::size_t index) const {
    return index < m_fields.size() ? m_fields[index] : std::string();
}

std::string AccountReply::loggable(std::initializer_list<std::size_t> secrets) const {
    if (m_outcome == Outcome::Malformed)
        return "(malformed)";
    std::vector<std::string> fields = m_fields;
    for (const std::size_t index : secrets)
        if (index < fields.size())
            fields[index] = framework::maskedSecret;
    return StringUtil::join(fields, ":");
}

} // namespace ruvid::shell
