#pragma once

#include <string>

namespace ruvid::platform {

/// Shows web pages. It is the system's browser, unless another was installed in `SingletonFactory` first.
class Browser {
public:
    static Browser& instance();

    virtual ~Browser() = default;

    /// Opens an http or https address. Anything else is refused, and gives false, as it does where nothing
    /// can show a page.
    bool open(const std::string& address);

    /// Whether the system has a program that shows pages. Once it is started, nothing tells whether it did.
    [[nodiscard]] virtual bool canShow() const = 0;

private:
    virtual bool show(const std::string& address) = 0;
};

} // namespace ruvid::platform
