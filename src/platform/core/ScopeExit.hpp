#pragma once

#include <utility>

namespace ruvid::platform {

/// Runs a function when its scope is left, also by an exception.
template <typename Function>
class ScopeExit {
public:
    explicit ScopeExit(Function function) : m_function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_function(); }

private:
    Function m_function;
};

} // namespace ruvid::platform

namespace ruvid {
using platform::ScopeExit;
}
