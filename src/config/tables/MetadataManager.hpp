#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "protocol/tables/PsCfgMetadataLibrary.hpp"

namespace ruvid::config {

/// Holds the game tables. They are installed once, at the start, and never change, so a pointer to a row
/// stays good for as long as the game runs.
class MetadataManager : public Singleton<MetadataManager> {
public:
    /// Some hundred times what the tables take. With the decoding's budget for each of its bytes, this bounds
    /// the memory that a damaged file can claim.
    static constexpr std::size_t largestLibrary = 4 << 20;

    /// The longest packaged file of such a library: zlib makes one that does not compress at all at most
    /// some 1,300 bytes longer. The shipped file is 5.3 KB.
    static constexpr std::size_t largestFile = largestLibrary + (largestLibrary >> 10);

    /// Until the library is installed, every table is empty.
    [[nodiscard]] const protocol::PsCfgMetadataLibrary& metadata() const { return m_metadata; }
    [[nodiscard]] bool isLoaded() const { return m_loaded; }

    /// Installs the library in a packaged file. Throws, and installs nothing, when the file is damaged.
    void load(ByteView compressedFile);

    /// Throws when a library is installed already.
    void install(protocol::PsCfgMetadataLibrary library);

private:
    protocol::PsCfgMetadataLibrary m_metadata;
    bool m_loaded = false;
};

} // namespace ruvid::config
