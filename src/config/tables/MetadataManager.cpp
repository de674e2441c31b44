/*
 * Unpacks, decodes and installs the game tables. Every check comes before the member is touched,
 * so a failure in one leaves the manager as it was.
 */
#include "config/tables/MetadataManager.hpp"

#include "platform/data/Zlib.hpp"
#include "protocol/codec/Codec.hpp"

namespace ruvid::config {

void MetadataManager::load(ByteView compressedFile) {
    const std::optional<Bytes> bytes = platform::zlibDecompress(compressedFile, largestLibrary);
    if (!bytes)
        throw protocol::FormatError("The configuration library cannot be decompressed.");
    install(protocol::decode<protocol::PsCfgMetadataLibrary>(*bytes));
}

void MetadataManager::install(protocol::PsCfgMetadataLibrary library) {
    // A second library would replace the rows that others already point to.
    if (m_loaded)
        throw std::logic_error("The configuration library is installed already.");
    m_metadata = std::move(library);
    m_loaded = true;
}

} // namespace ruvid::config
