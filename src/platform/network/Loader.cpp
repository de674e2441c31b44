/*
 * Sends web addresses to Http and reads all others as files, a piece per loop turn, and answers
 * both kinds through `finish`. An entry in `m_pending` stands for a load that still owes an
 * answer: `load` makes it, and `cancel` or `finish` takes it out, so that a later event finds
 * nothing to do.
 */
#include "platform/network/Loader.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/network/Address.hpp"
#include "platform/network/Http.hpp"
#include "platform/network/LocalTransfer.hpp"

#include <fmt/format.h>

namespace ruvid::platform {

namespace {

constexpr int firstErrorStatus = 400;

} // namespace

RequestId Loader::load(Request request, ResponseCallback onDone, ProgressCallback onProgress) {
    const RequestId id{++m_loadsMade};
    Pending& pending = m_pending[id] = {std::move(onDone)};
    if (isWebAddress(request.url)) {
        pending.transfer = Http::instance().send(
            std::move(request), {this, [this, id](Response& response) { finish(id, response); }},
            std::move(onProgress));
    } else {
        pending.file = std::make_shared<LocalTransfer>(std::move(request.url), std::move(request.receiveBody),
                                                       request.largestBody);
        pending.onProgress = std::move(onProgress);
        EventLoop::instance().post({this, [this, id] { loadLocal(id); }});
    }
    return id;
}

void Loader::cancel(RequestId id) {
    const auto pending = m_pending.extract(id);
    // A file's entry holds the default transfer id, which names no request, so only its removal
    // ends that load.
    if (auto* http = SingletonFactory::find<Http>(); http && pending)
        http->cancel(pending.mapped().transfer);
}

void Loader::loadLocal(RequestId id) {
    const auto pending = m_pending.find(id);
    if (pending == m_pending.end())
        return;
    const std::shared_ptr<LocalTransfer> file = pending->second.file;
    const ProgressCallback onProgress = pending->second.onProgress;
    std::optional<Response> response = file->advance();
    // The receiver may have cancelled the load during `advance`; then neither another turn nor an
    // answer may follow.
    if (!m_pending.contains(id))
        return;
    if (!response) {
        EventLoop::instance().post({this, [this, id] { loadLocal(id); }});
        return;
    }
    if (response->ok())
        EventLoop::instance().guarded([&] { onProgress(1); });
    finish(id, *response);
}

void Loader::finish(RequestId id, Response& response) {
    // Http calls any answered status `ok`, so a 404 becomes a failure here, while a local file's 0
    // passes.
    if (response.status >= firstErrorStatus) {
        response.error = LoadError::InputOutput;
        response.errorText = fmt::format("HTTP status {}", response.status);
    }
    // The entry is gone before `onDone` runs, so a cancel from within it finds nothing.
    if (const auto pending = m_pending.extract(id))
        pending.mapped().onDone(response);
}

} // namespace ruvid::platform
