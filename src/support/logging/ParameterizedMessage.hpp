#pragma once

#include "support/logging/Message.hpp"

namespace ruvid::support {

/// A pattern whose "{}" are filled with the arguments in turn. A backslash before one keeps it as it is, and
/// two stand for one. A pattern without "{}" has its "{0}", "{1}" and so on filled instead.
class ParameterizedMessage final : public Message {
public:
    static constexpr char DELIM_START = '{';
    static constexpr char DELIM_STOP = '}';
    static constexpr char ESCAPE_CHAR = '\\';

    ParameterizedMessage(std::string_view pattern, LogArguments arguments);

    [[nodiscard]] const std::string& getFormattedMessage() const override { return m_formatted; }
    [[nodiscard]] const std::string& format() const override { return m_pattern; }
    [[nodiscard]] const LogArguments& parameters() const override { return m_arguments; }

    /// The last argument, if it is an exception for which the pattern has no place.
    [[nodiscard]] std::optional<std::string> throwable() const override;

private:
    [[nodiscard]] std::string fill() const;

    std::string m_pattern;
    LogArguments m_arguments;

    /// Where the "{}" that take an argument stand.
    std::vector<std::size_t> m_places;
    std::size_t m_escapes = 0;
    std::string m_formatted;
};

class ParameterizedMessageFactory final : public MessageFactory {
public:
    [[nodiscard]] std::unique_ptr<Message> newMessage(std::string_view pattern,
                                                      LogArguments arguments) const override {
        return std::make_unique<ParameterizedMessage>(pattern, std::move(arguments));
    }
};

} // namespace ruvid::support
