#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Callback.hpp"
#include "platform/core/Time.hpp"

#include <string>

namespace ruvid::platform {

enum class HttpMethod { Get, Post, Head };

struct Header {
    std::string name;
    std::string value;
};

/// What a load takes of its body in one turn of the loop at most, however large the body and fast its source.
/// In the release build, a turn that takes it from a connection on the same machine works 0.2 ms to hand it
/// on to a video and 0.5 ms to a hot update's file, which writes and hashes it; the ten files of a hot update
/// at once hold a turn 6 to 10 ms. A larger body comes over several turns, which follow one another without a
/// sleep, so that 64 MB arrive as fast as when they held one turn 65 to 250 ms.
inline constexpr std::size_t bytesPerTurn = std::size_t{128} << 10;

/// The most that a load holds of a body by default: an answer that never ends must not take all the memory.
inline constexpr std::size_t largestDownload = std::size_t{256} << 20;

struct Request {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<Header> headers;
    Bytes body;

    /// Takes the answer's body in pieces as they arrive, where the response would hold it whole, so that a
    /// large download needs no more memory than a small one. A false ends the request, which then fails.
    Callback<bool(ByteView)> receiveBody;

    /// The longest body that the response holds whole, which a load of outside bytes sets to what an honest
    /// file of its kind needs. A longer one fails (`Response::isTooLong`) as soon as it is known to pass it,
    /// from the length that its server or its file gives or as it arrives, so that no more of it is held.
    /// A receiver of the body bounds what it keeps itself.
    std::size_t largestBody = largestDownload;

    /// The request fails when nothing has arrived for this long.
    Milliseconds timeout = 30s;
};

enum class LoadError {
    None,

    /// A missing file, an unreachable host, a broken connection, a time-out.
    InputOutput,

    /// An address or header that may not be sent, or a certificate that does not hold.
    Security,
};

struct Response {
    [[nodiscard]] static Response failure(LoadError error, std::string text);

    /// The failure of a body longer than the request's `largestBody`.
    [[nodiscard]] static Response tooLong(std::size_t largestBody);

    [[nodiscard]] bool ok() const { return error == LoadError::None; }
    [[nodiscard]] std::string_view text() const { return asText(body); }

    LoadError error = LoadError::None;

    /// Why it failed. Never quotes the query, which may hold a secret.
    std::string errorText;

    /// The HTTP status; 0 for a local file, and when no answer came.
    int status = 0;
    std::string contentType;
    Bytes body;

    /// Whether the body was refused for its length.
    bool isTooLong = false;
};

/// Names a request under way. No request has the default value.
enum class RequestId : std::uint64_t {};

/// The receiver may move the body out of the response.
using ResponseCallback = Callback<void(Response&)>;

/// Takes the loaded fraction, from 0 to 1.
using ProgressCallback = Callback<void(double)>;

} // namespace ruvid::platform
