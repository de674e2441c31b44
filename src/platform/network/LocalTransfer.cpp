/*
 * Reads a file in pieces, one for each call of `advance`, where an empty result means that it must
 * be called again. The first call opens the file and reads from it too. `m_body` gathers the whole
 * file, or is reused for each piece when there is a receiver. A FileError on the way becomes a
 * failed response.
 */
#include "platform/network/LocalTransfer.hpp"

#include "platform/files/Files.hpp"
#include "platform/network/Address.hpp"

#include <algorithm>

namespace ruvid::platform {

namespace {

Response failure(std::string text) {
    return Response::failure(LoadError::InputOutput, std::move(text));
}

} // namespace

LocalTransfer::LocalTransfer(std::string address, Callback<bool(ByteView)> receiveBody,
                             std::size_t largestBody)
    : m_address(std::move(address)), m_receiveBody(std::move(receiveBody)), m_largestBody(largestBody) {}

std::optional<Response> LocalTransfer::advance() {
    try {
        if (!m_file)
            if (auto refusal = open())
                return refusal;
        return readPiece();
    } catch (const FileError& error) {
        return failure(error.what());
    }
}

std::optional<Response> LocalTransfer::open() {
    const auto path = localPath(m_address);
    // An empty address counts as a plain load failure, any other that is no local path as a
    // security one.
    if (!path)
        return Response::failure(m_address.empty() ? LoadError::InputOutput : LoadError::Security,
                                 "Neither a file nor an http or https address");
    m_file = FileReader::open(*path);
    if (!m_file)
        return failure(path->string() + ": the file is missing");
    if (!m_receiveBody && m_file->size() > m_largestBody)
        return Response::tooLong(m_largestBody);

    // A whole body gets its room once, since growing it would copy all that came before within one turn.
    m_body.reserve(m_receiveBody ? std::min(m_file->size(), bytesPerTurn) : m_file->size());
    return std::nullopt;
}

std::optional<Response> LocalTransfer::readPiece() {
    // A file of 300 KiB comes as 128, 128 and 44 KiB, and the third call answers. An empty file
    // answers at the first, after its receiver has been handed an empty piece.
    const std::size_t size = std::min(m_file->left(), bytesPerTurn);
    if (m_receiveBody)
        m_body.clear();
    m_body.resize(m_body.size() + size);
    // Only the room just added is filled; without a receiver the earlier pieces stand before it.
    m_file->read(std::span(m_body).last(size));
    if (m_receiveBody && !m_receiveBody(m_body))
        return failure("The receiver took no more");
    if (m_file->left() > 0)
        return std::nullopt;
    return Response{.body = m_receiveBody ? Bytes() : std::move(m_body)};
}

} // namespace ruvid::platform
