/*
 * Joins data and description into one byte block and splits such a block again by reading its
 * trailer from the end. Packing finishes by unpacking its own result, so both ways pass the same
 * checks and set the same sizes.
 */
#include "ui/packets/BytePacket.hpp"

#include "framework/log/Log.hpp"
#include "protocol/codec/BigEndian.hpp"

namespace ruvid::ui {

namespace {

constexpr const char* notAPacket = "包解析错误!";

void append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

} // namespace

bool BytePacket::isPacketBytes(ByteView data) {
    Log::log(nullptr, "isPacketBytes:", data.size());
    return asText(data).ends_with(mark);
}

void BytePacket::compressBytes(ByteView dataBytes, ByteView configBytes) {
    Bytes packet;
    append(packet, dataBytes);
    append(packet, configBytes);
    protocol::appendBigEndian(packet, static_cast<std::uint32_t>(configBytes.size()));
    append(packet, asBytes(mark));
    unCompressBytes(std::move(packet));
}

void BytePacket::unCompressBytes(Bytes packet) {
    if (packet.size() < trailerSize || !isPacketBytes(packet))
        throw PacketError(notAPacket);
    // The size check above keeps this from wrapping. The trailer takes 17 bytes, so a packet of
    // 117 has a body of 100; with a description of 30, the data is the first 70.
    const std::size_t bodySize = packet.size() - trailerSize;
    const auto configSize = protocol::readBigEndian<std::uint32_t>(ByteView(packet).subspan(bodySize));
    if (configSize > bodySize)
        throw PacketError(notAPacket);

    // Assigned only after the checks, so a refused packet leaves the former content in place.
    m_content = std::move(packet);
    m_dataSize = bodySize - configSize;
    m_configSize = configSize;
}

} // namespace ruvid::ui
