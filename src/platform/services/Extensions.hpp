#pragma once

#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ruvid::platform {

/// Native code that ships with a phone build, called by function name.
class Extension {
public:
    virtual ~Extension() = default;

    virtual void call(std::string_view function, const std::vector<std::string>& arguments) = 0;

    Signal<std::string_view /*code*/, std::string_view /*level*/> status;
};

/// The extensions of this build, by id. A desktop has none.
class Extensions : public Singleton<Extensions> {
public:
    void add(std::string id, std::shared_ptr<Extension> extension);

    /// Null when the build has no such extension.
    [[nodiscard]] std::shared_ptr<Extension> open(std::string_view id) const;

private:
    std::map<std::string, std::shared_ptr<Extension>, std::less<>> m_extensions;
};

} // namespace ruvid::platform
