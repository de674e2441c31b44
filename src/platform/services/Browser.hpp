#pragma once

#include <string>

namespace ruvid::platform {

/// Shows web pages. It is the system's browser, unless another was installed in `SingletonFactory` first.
class Browser {
public:
    static Browser& instance();

    virtual ~Browser() = default;

    /// Opens an http or https address. Anything else is refused, and gives false.
    bool open(const std::string& address);

private:
    virtual bool show(const std::string& address) = 0;
};

} // namespace ruvid::platform
