/*
 * Writes members as text and guards the call of a method against a wrong number of arguments.
 */
#include "support/type/Members.hpp"

#include "framework/text/StringUtil.hpp"

#include <stdexcept>

namespace ruvid::support {

std::string Accessor::toString() const {
    // Doubled braces stand for single ones in the format string.
    return fmt::format("Accessor{{name={}, type={}}}", name, type->name());
}

std::string Field::toString() const {
    return fmt::format("Field{{name={}, type={}}}", name, type->name());
}

std::string Method::toString() const {
    std::vector<std::string_view> types;
    for (const Class* type : parameterTypes)
        types.push_back(type->name());
    return fmt::format("Method{{name={}, parameterTypes={}}}", name, StringUtil::join(types, ","));
}

Value Method::apply(Object& thisArg, Arguments arguments) const {
    // `call` steps through the arguments without looking for their end, so a short list must be
    // stopped here. Their classes are checked later, by the casts within `call`.
    if (arguments.size() != parameterTypes.size())
        throw std::invalid_argument(fmt::format("{} was given {} arguments", toString(), arguments.size()));
    return call(thisArg, arguments);
}

} // namespace ruvid::support
