#pragma once

#include "platform/core/Bytes.hpp"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace ruvid::ui {

/// Says why some bytes are not a packet.
struct PacketError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One file that carries data together with its description. The data comes first, so that a reader of the
/// data alone can take the whole file; then the description, its length as a big-endian 32-bit integer, and a
/// mark that tells a packet from a plain file.
class BytePacket {
    static constexpr std::string_view mark = "PKT-tavrinoke";

public:
    /// What follows the description: its length and the mark.
    static constexpr std::size_t trailerSize = sizeof(std::uint32_t) + mark.size();

    [[nodiscard]] static bool isPacketBytes(ByteView data);

    [[nodiscard]] const Bytes& content() const { return m_content; }
    [[nodiscard]] ByteView dataBytes() const { return ByteView(m_content).first(m_dataSize); }
    [[nodiscard]] ByteView configBytes() const {
        return ByteView(m_content).subspan(m_dataSize, m_configSize);
    }

    void compressBytes(ByteView dataBytes, ByteView configBytes);

    /// Throws `PacketError`.
    void unCompressBytes(Bytes packet);

    void disposeBytes() { *this = {}; }

private:
    Bytes m_content;
    std::size_t m_dataSize = 0;
    std::size_t m_configSize = 0;
};

} // namespace ruvid::ui
