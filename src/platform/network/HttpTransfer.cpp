#include "platform/network/HttpTransfer.hpp"

#include "platform/core/Clock.hpp"
#include "platform/network/Address.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ruvid::platform {

namespace {

constexpr const char* webProtocols = "http,https";
constexpr long mostRedirects = 10;

/// One read of the socket gives at most a turn's share, so that the first piece of a turn, which is always
/// taken, keeps within it.
constexpr long readSize = static_cast<long>(bytesPerTurn);

bool breaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool isSafe(const Header& header) {
    return !header.name.empty() && !breaksLine(header.name) && !breaksLine(header.value);
}

std::optional<Response> refusalOf(const Request& request) {
    if (!isWebAddress(request.url) || breaksLine(request.url))
        return Response::failure(LoadError::Security, "Not an http or https address");
    if (!std::ranges::all_of(request.headers, isSafe))
        return Response::failure(LoadError::Security, "A header is malformed");
    return std::nullopt;
}

LoadError errorOf(CURLcode result) {
    const bool untrusted = result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_UNSUPPORTED_PROTOCOL;
    return untrusted ? LoadError::Security : LoadError::InputOutput;
}

} // namespace

HttpTransfer::HttpTransfer(CurlSession& session, Request request)
    : m_request(std::move(request)),
      m_refusal(refusalOf(m_request)),
      m_handsBodyOn(static_cast<bool>(m_request.receiveBody)),
      m_handle(session) {
    if (m_refusal)
        return;
    configure();
    restartTimeout();
    m_handle.start();
}

void HttpTransfer::configure() {
    m_handle.set(CURLOPT_URL, m_request.url.c_str());
    m_handle.set(CURLOPT_PROTOCOLS_STR, webProtocols);
    m_handle.set(CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
    m_handle.set(CURLOPT_FOLLOWLOCATION, 1L);
    m_handle.set(CURLOPT_MAXREDIRS, mostRedirects);
    m_handle.set(CURLOPT_COOKIEFILE, "");
    m_handle.set(CURLOPT_BUFFERSIZE, readSize);
    m_handle.set(CURLOPT_WRITEFUNCTION, &receive);
    m_handle.set(CURLOPT_WRITEDATA, this);

    if (m_request.method == HttpMethod::Head)
        m_handle.set(CURLOPT_NOBODY, 1L);
    if (m_request.method == HttpMethod::Post) {
        m_handle.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        m_handle.set(CURLOPT_POSTFIELDS, m_request.body.empty() ? "" : asText(m_request.body).data());
        addHeader("Expect:");
    }
    for (const auto& [name, value] : m_request.headers)
        addHeader(fmt::format("{}: {}", name, value));
    m_handle.set(CURLOPT_HTTPHEADER, m_headers.get());
}

void HttpTransfer::addHeader(const std::string& line) {
    m_headers.reset(curl().curl_slist_append(m_headers.release(), line.c_str()));
}

void HttpTransfer::restartTimeout() {
    m_deadline = Clock::instance().monotonic() + m_request.timeout;
}

void HttpTransfer::startTurn() {
    m_takenThisTurn = 0;
    if (std::exchange(m_isPaused, false))
        m_handle.resume();
}

std::size_t HttpTransfer::receive(const char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.m_refusal)
        return 0;
    // The first piece of a turn is always taken, so that a transfer goes on whatever size its pieces have.
    if (self.m_takenThisTurn > 0 && self.m_takenThisTurn + size > bytesPerTurn) {
        self.m_isPaused = true;
        return CURL_WRITEFUNC_PAUSE;
    }

    const ByteView bytes = asBytes({data, size});
    if (self.m_handsBodyOn) {
        self.m_arrived.insert(self.m_arrived.end(), bytes.begin(), bytes.end());
    } else {
        if (self.passesLargestBody(size)) {
            self.m_isTooLong = true;
            return 0;
        }
        self.keep(bytes);
    }
    self.m_takenThisTurn += size;
    self.m_received += size;
    self.restartTimeout();
    return size;
}

bool HttpTransfer::handOn() {
    const Bytes piece = std::exchange(m_arrived, {});
    const Callback<bool(ByteView)> receiver = m_request.receiveBody;
    // The receiver's failure is the request's, as a full disk's would be.
    try {
        return receiver(piece);
    } catch (...) {
        return false;
    }
}

void HttpTransfer::refuse() {
    m_refusal = finish(CURLE_WRITE_ERROR);
}

bool HttpTransfer::passesLargestBody(std::size_t more) {
    // One whose server gives a longer length is refused at its first piece, unread.
    const auto length = m_handle.info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    return m_body.size() + more > m_request.largestBody || std::cmp_greater(length, m_request.largestBody);
}

void HttpTransfer::keep(ByteView bytes) {
    // The body gets its room once, where growing it would copy all that came before within one turn: moving
    // 32 MB held one 30 ms. Room that is not written takes no memory.
    if (m_body.empty()) {
        const auto length = m_handle.info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        m_body.reserve(static_cast<std::size_t>(
            std::clamp<curl_off_t>(length, 0, static_cast<curl_off_t>(m_request.largestBody))));
    }
    // One of unknown length gets the room of the largest, once it is larger than a turn takes.
    if (m_body.size() + bytes.size() > std::max(m_body.capacity(), bytesPerTurn))
        m_body.reserve(m_request.largestBody);
    m_body.insert(m_body.end(), bytes.begin(), bytes.end());
}

std::optional<Response> HttpTransfer::takeResponse() {
    if (m_refusal)
        return m_refusal;
    if (const auto result = m_handle.result())
        return finish(*result);
    if (Clock::instance().monotonic() >= m_deadline)
        return finish(CURLE_OPERATION_TIMEDOUT);
    return std::nullopt;
}

std::optional<double> HttpTransfer::takeProgress() {
    const auto total = m_handle.info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    if (total <= 0)
        return std::nullopt;
    const double progress = std::min(1.0, static_cast<double>(m_received) / static_cast<double>(total));
    return progress > m_progress ? std::optional(m_progress = progress) : std::nullopt;
}

Response HttpTransfer::finish(CURLcode result) {
    if (m_isTooLong)
        return Response::tooLong(m_request.largestBody);
    if (result != CURLE_OK)
        return Response::failure(errorOf(result), curl().curl_easy_strerror(result));

    const auto* contentType = m_handle.info<const char*>(CURLINFO_CONTENT_TYPE);
    return {.status = static_cast<int>(m_handle.info<long>(CURLINFO_RESPONSE_CODE)),
            .contentType = contentType ? contentType : "",
            .body = std::move(m_body)};
}

} // namespace ruvid::platform
