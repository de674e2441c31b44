#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace ruvid::framework {

/// Numbers things from 1 in the order they are first seen: texts by value, objects by identity.
/// No number is given twice, and no object is kept alive.
class NIdentifier : public Singleton<NIdentifier> {
public:
    static std::uint32_t from(std::string_view text);

    /// For the object of that `Owner::lifetime`. The empty pointer has a number too.
    static std::uint32_t from(const std::weak_ptr<const void>& object);

private:
    std::uint32_t numbered(std::uint32_t& id) { return id != 0 ? id : id = ++m_last; }

    std::map<std::string, std::uint32_t> m_texts;
    std::map<std::weak_ptr<const void>, std::uint32_t, std::owner_less<>> m_objects;
    std::uint32_t m_none = 0;
    std::uint32_t m_last = 0;
};

} // namespace ruvid::framework
