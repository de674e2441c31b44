/*
 * Joins the fixed path, the package and the name, as in "...message.biz::CsBizSaveArchived" with
 * "::".
 */
#include "protocol/codec/TextForm.hpp"

#include <fmt/format.h>

namespace ruvid::protocol {

std::string fullName(const TypeName& type, std::string_view separator) {
    return fmt::format("game.net.protobuf.message.{}{}{}", type.package, separator, type.name);
}

} // namespace ruvid::protocol
