#pragma once

#include "platform/storage/StoreData.hpp"

namespace ruvid::framework {

/// Something that `SystemManager` keeps in a key-value store.
class IStoreable {
public:
    virtual ~IStoreable() = default;

    /// The name of the store.
    [[nodiscard]] virtual const std::string& path() const = 0;

    /// `data` is empty when nothing has been stored yet.
    virtual void load(const platform::StoreData& data) = 0;

    /// `data` comes with what is stored now.
    virtual void save(platform::StoreData& data) = 0;
};

} // namespace ruvid::framework
