/*
 * Builds the error for a field that readRecord meets twice although it is no list.
 */
#include "protocol/codec/Codec.hpp"

#include <fmt/format.h>

namespace ruvid::protocol {

void detail::failSetTwice(const TypeName& type, const FieldInfo& field) {
    throw FormatError(fmt::format("Bad data format: {}.{} cannot be set twice.", type.name, field.name));
}

} // namespace ruvid::protocol
