#pragma once

#include "protocol/codec/Field.hpp"

namespace ruvid::protocol {

/// The server's answer to a test request.
struct ScHelloWorld {
    static constexpr TypeName typeName{"helloworld", "ScHelloWorld"};

    Field<1, "intSumResult", int> intSumResult;
    Field<2, "intMultiResult", int> intMultiResult;
    Field<3, "strResult", std::string> strResult;
};

} // namespace ruvid::protocol
