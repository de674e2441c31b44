/*
 * Turns a text field into a decimal; an unset field never reaches the parser.
 */
#include "protocol/codec/Field.hpp"

#include "framework/number/BigDecimal.hpp"

namespace ruvid::protocol {

framework::BigDecimal toDecimal(const Slot<std::string>& field) {
    return field.has() ? framework::BigDecimal(field()) : framework::BigDecimal();
}

} // namespace ruvid::protocol
