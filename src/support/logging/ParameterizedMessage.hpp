#pragma once

#include "framework/text/TextOf.hpp"

#include <exception>
#include <optional>
#include <vector>

namespace ruvid::support {

/// An argument of a log call, as text. What is absent reads "null".
struct LogArgument {
    template <typename T>
    LogArgument(const T& value) : isError(std::derived_from<T, std::exception>) {
        if constexpr (std::derived_from<T, std::exception>)
            text = value.what();
        else if constexpr (std::same_as<T, std::nullptr_t>)
            text = "null";
        else if constexpr (requires { value.has_value(); })
            text = value ? LogArgument(*value).text : "null";
        else if constexpr (requires { value.toString(); })
            text = value.toString();
        else
            text = framework::textOf(value);
    }

    std::string text;
    bool isError;
};

/// A pattern whose "{}" are filled with the arguments in turn. A backslash before one keeps it as it is, and
/// two stand for one. A pattern without "{}" has its "{0}", "{1}" and so on filled instead.
class ParameterizedMessage {
public:
    static constexpr char DELIM_START = '{';
    static constexpr char DELIM_STOP = '}';
    static constexpr char ESCAPE_CHAR = '\\';

    ParameterizedMessage(std::string_view pattern, std::vector<LogArgument> arguments);

    [[nodiscard]] const std::string& format() const { return m_pattern; }
    [[nodiscard]] const std::vector<LogArgument>& parameters() const { return m_arguments; }
    [[nodiscard]] const std::string& getFormattedMessage() const { return m_formatted; }

    /// The last argument, if it is an exception for which the pattern has no place.
    [[nodiscard]] std::optional<std::string> throwable() const;

private:
    [[nodiscard]] bool isPlaceholderAt(std::size_t position) const;
    [[nodiscard]] std::size_t countPlaces() const;
    [[nodiscard]] std::string fillInTurn() const;
    [[nodiscard]] std::string fillByNumber() const;

    std::string m_pattern;
    std::vector<LogArgument> m_arguments;
    std::string m_formatted;
};

} // namespace ruvid::support
