#pragma once

#include "framework/text/TextOf.hpp"

#include <exception>
#include <memory>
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

using LogArguments = std::vector<LogArgument>;

/// What a log call has to say.
class Message {
public:
    virtual ~Message() = default;

    [[nodiscard]] virtual const std::string& getFormattedMessage() const = 0;

    /// The pattern and the arguments, as they were given.
    [[nodiscard]] virtual const std::string& format() const = 0;
    [[nodiscard]] virtual const LogArguments& parameters() const = 0;

    /// The text of the exception that came with the message.
    [[nodiscard]] virtual std::optional<std::string> throwable() const = 0;
};

/// Decides how a logger's patterns are read.
class MessageFactory {
public:
    virtual ~MessageFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<Message> newMessage(std::string_view pattern,
                                                              LogArguments arguments) const = 0;
};

} // namespace ruvid::support
