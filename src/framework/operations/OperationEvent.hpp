#pragma once

#include <memory>
#include <string>
#include <variant>

namespace ruvid::framework {

class Oper;

/// Why a queue failed: this operation did.
struct ChildFailure {
    std::shared_ptr<Oper> child;
};

/// What an operation ends with.
using OperResult = std::variant<std::monostate, std::string, ChildFailure>;

/// An announcement of an operation.
struct OperationEvent {
    static constexpr std::string_view OPERATION_START = "operation_start";
    static constexpr std::string_view OPERATION_COMPLETE = "operation_complete";
    static constexpr std::string_view OPERATION_ERROR = "operation_error";
    static constexpr std::string_view CHILD_OPERATION_START = "child_operation_start";
    static constexpr std::string_view CHILD_OPERATION_COMPLETE = "child_operation_complete";
    static constexpr std::string_view CHILD_OPERATION_ERROR = "child_operation_error";

    /// The result, if it is a text.
    [[nodiscard]] std::string_view text() const {
        const auto* text = std::get_if<std::string>(&result);
        return text ? *text : std::string_view();
    }

    std::string_view type;
    Oper* oper = nullptr;
    Oper* childOper = nullptr;
    OperResult result;
};

} // namespace ruvid::framework
