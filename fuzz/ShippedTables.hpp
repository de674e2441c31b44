#pragma once

#include "config/tables/MetadataManager.hpp"
#include "platform/data/Zlib.hpp"
#include "protocol/codec/Codec.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ruvid::fuzz {

/// Installs the game tables as the media ship them, of which the tables' corpus keeps a copy: for a target
/// whose reader holds what it reads against the tables. The file is decoded once, since that would take most
/// of each input's time; `MetadataManager::load` does no more than this.
inline void installShippedTables() {
    static const protocol::PsCfgMetadataLibrary library = [] {
        std::ifstream file(RUVID_SOURCE_DIR "/fuzz/corpus/tables/library.bin", std::ios::binary);
        const Bytes compressed{std::istreambuf_iterator<char>(file), {}};
        const std::optional<Bytes> bytes = platform::zlibDecompress(compressed, 4 << 20);
        if (!bytes)
            std::abort();
        return protocol::decode<protocol::PsCfgMetadataLibrary>(*bytes);
    }();
    config::MetadataManager::instance().install(library);
}

} // namespace ruvid::fuzz
