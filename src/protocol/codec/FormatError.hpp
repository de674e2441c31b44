#pragma once

#include <stdexcept>

namespace ruvid::protocol {

/// Bytes that are not what the wire format demands.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ruvid::protocol
