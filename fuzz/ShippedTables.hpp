#pragma once

#include "platform/core/Bytes.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ruvid::fuzz {

/// The game tables' file as the media ship it, which the tables' corpus keeps a copy of: for a target whose
/// reader holds what it reads against the tables.
inline const Bytes& shippedTables() {
    static const Bytes tables = [] {
        std::ifstream file(RUVID_SOURCE_DIR "/fuzz/corpus/tables/library.bin", std::ios::binary);
        Bytes read{std::istreambuf_iterator<char>(file), {}};
        if (read.empty())
            std::abort();
        return read;
    }();
    return tables;
}

} // namespace ruvid::fuzz
