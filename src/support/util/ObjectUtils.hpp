#pragma once

#include "support/type/Class.hpp"

#include <string>

namespace ruvid::support {

/// The generic text form of described objects.
class ObjectUtils {
public:
    static constexpr std::string_view NULL_STRING = "<null>";

    /// "mine::Lamp(lit=true;watts=40;)": the getters, then the fields. A member whose getter "hasName" is
    /// false is left out, and so are those getters themselves. With `pretty` each entry has a line of its
    /// own.
    static std::string toString(const Object* object, bool pretty = false);

    /// Copies every entry of one map into another, over what it has under the same key.
    static void putAll(const auto& source, auto& target) {
        for (const auto& [key, value] : source)
            target.insert_or_assign(key, value);
    }
};

} // namespace ruvid::support
