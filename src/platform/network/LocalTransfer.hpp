#pragma once

#include "platform/files/FileReader.hpp"
#include "platform/network/Request.hpp"

#include <optional>

namespace ruvid::platform {

/// The load of a file on this device (see `localPath`). It is read `bytesPerTurn` at a time, so that a large
/// file comes over several turns of the loop, as a download does, where reading it whole held one.
class LocalTransfer {
public:
    /// A file longer than `largestBody` that is to be held whole is refused from its length, unread.
    LocalTransfer(std::string address, Callback<bool(ByteView)> receiveBody, std::size_t largestBody);

    /// Reads the next piece of the file: the answer or the failure, once there is one.
    [[nodiscard]] std::optional<Response> advance();

private:
    [[nodiscard]] std::optional<Response> open();
    [[nodiscard]] std::optional<Response> readPiece();

    std::string m_address;
    Callback<bool(ByteView)> m_receiveBody;
    std::size_t m_largestBody;
    std::optional<FileReader> m_file;

    /// The whole body, or the piece that the receiver is handed.
    Bytes m_body;
};

} // namespace ruvid::platform
