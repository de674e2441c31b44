#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/network/Request.hpp"

#include <map>
#include <memory>

namespace ruvid::platform {

class LocalTransfer;

/// Fetches the bytes at an address, be it a file (see `localPath`) or on the web.
///
///     Loader::instance().load({.url = address}, {this, &Texts::onLoaded});
///
/// Every load that is not cancelled is answered exactly once, from the loop. A status of 400 or more fails. A
/// body comes at most `bytesPerTurn` a turn, from a file as from the web.
class Loader : public Singleton<Loader> {
public:
    RequestId load(Request request, ResponseCallback onDone, ProgressCallback onProgress = {});

    /// Ends a load without an answer.
    void cancel(RequestId id);

    [[nodiscard]] bool isIdle() const { return m_pending.empty(); }

private:
    struct Pending {
        ResponseCallback onDone;
        RequestId transfer{};

        /// A file's load. The turn that reads it holds it too, since its receiver may cancel it.
        std::shared_ptr<LocalTransfer> file;
        ProgressCallback onProgress;
    };

    void loadLocal(RequestId id);
    void finish(RequestId id, Response& response);

    std::map<RequestId, Pending> m_pending;
    std::uint64_t m_loadsMade = 0;
};

} // namespace ruvid::platform
