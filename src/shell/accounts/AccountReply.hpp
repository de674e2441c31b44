#pragma once

#include "platform/network/Request.hpp"

#include <initializer_list>

namespace ruvid::shell {

/// How a call of the account platform ended. The platform answers in plain text, whatever the HTTP status:
/// "ok" and its data, or "fail" and a code, with colons between the fields.
class AccountReply {
public:
    enum class Outcome { Ok, Fail, Malformed, IoError, SecurityError };

    /// Its fields become the player's names, ids and tokens, which are stored and shown: a reply that is
    /// longer than any the platform gives, or that holds a NUL, which would cut them short, is none of its
    /// own. A load stops taking one at this length.
    static constexpr std::size_t longestReply = 8 << 10;

    /// One that is none of the platform's own.
    AccountReply() = default;

    /// A success counts only with `okFields` fields or more, the "ok" among them.
    explicit AccountReply(std::string_view text, std::size_t okFields = 1);
    explicit AccountReply(platform::LoadError error);

    [[nodiscard]] Outcome outcome() const { return m_outcome; }
    [[nodiscard]] bool ok() const { return m_outcome == Outcome::Ok; }

    /// False when the network or its security stood in the way.
    [[nodiscard]] bool arrived() const;

    /// Counted from 0, which is "ok" or "fail". Empty beyond the last.
    [[nodiscard]] std::string field(std::size_t index) const;
    [[nodiscard]] std::size_t fieldCount() const { return m_fields.size(); }
    [[nodiscard]] std::string code() const { return field(1); }

    /// The reply for the log, with the `secrets` masked. A malformed one is left out, since a web server's
    /// error page may quote the request.
    [[nodiscard]] std::string loggable(std::initializer_list<std::size_t> secrets = {}) const;

private:
    Outcome m_outcome = Outcome::Malformed;
    std::vector<std::string> m_fields;
};

} // namespace ruvid::shell
