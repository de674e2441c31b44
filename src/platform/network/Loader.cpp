#include "platform/network/Loader.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/files/Files.hpp"
#include "platform/network/Address.hpp"
#include "platform/network/Http.hpp"

#include <fmt/format.h>

namespace ruvid::platform {

namespace {

constexpr int firstErrorStatus = 400;

Response readLocal(const std::string& address) {
    const auto path = localPath(address);
    if (!path)
        return Response::failure(address.empty() ? LoadError::InputOutput : LoadError::Security,
                                 "Neither a file nor an http or https address");
    try {
        if (auto content = readFile(*path))
            return {.body = std::move(*content)};
        return Response::failure(LoadError::InputOutput, path->string() + ": the file is missing");
    } catch (const FileError& error) {
        return Response::failure(LoadError::InputOutput, error.what());
    }
}

} // namespace

RequestId Loader::load(Request request, ResponseCallback onDone, ProgressCallback onProgress) {
    const RequestId id{++m_loadsMade};
    Pending& pending = m_pending[id] = {std::move(onDone)};
    if (isWebAddress(request.url)) {
        pending.transfer = Http::instance().send(
            std::move(request), {this, [this, id](Response& response) { finish(id, response); }},
            std::move(onProgress));
    } else {
        EventLoop::instance().post(
            {this, [=, this, address = std::move(request.url), receiveBody = std::move(request.receiveBody)] {
                 loadLocal(id, address, receiveBody, onProgress);
             }});
    }
    return id;
}

void Loader::cancel(RequestId id) {
    const auto pending = m_pending.extract(id);
    if (auto* http = SingletonFactory::find<Http>(); http && pending)
        http->cancel(pending.mapped().transfer);
}

void Loader::loadLocal(RequestId id, const std::string& address, const Callback<bool(ByteView)>& receiveBody,
                       const ProgressCallback& onProgress) {
    if (!m_pending.contains(id))
        return;
    Response response = readLocal(address);
    if (response.ok() && receiveBody && !receiveBody(std::exchange(response.body, {})))
        response = Response::failure(LoadError::InputOutput, "The receiver took no more");
    if (response.ok())
        EventLoop::instance().guarded([&] { onProgress(1); });
    finish(id, response);
}

void Loader::finish(RequestId id, Response& response) {
    if (response.status >= firstErrorStatus) {
        response.error = LoadError::InputOutput;
        response.errorText = fmt::format("HTTP status {}", response.status);
    }
    if (const auto pending = m_pending.extract(id))
        pending.mapped().onDone(response);
}

} // namespace ruvid::platform
