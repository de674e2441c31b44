#pragma once

namespace ruvid::sdk {

/// A handler of analytics records that gets them only while it is ready.
class Readyable {
public:
    virtual ~Readyable() = default;

    [[nodiscard]] virtual bool isReady() const = 0;
};

} // namespace ruvid::sdk
