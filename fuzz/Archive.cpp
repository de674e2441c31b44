// The archive that a download from the game server brings, the message's bytes as the download's handler
// takes them: it reads the whole archive against the shipped game tables, and only once all of it passes
// replaces the mines, the regions and the managers of an empty save with it.

#include "ScratchFolder.hpp"
#include "ShippedTables.hpp"
#include "TimeBudget.hpp"
#include "model/save/BizSaveArchivedManager.hpp"
#include "platform/core/StartError.hpp"
#include "platform/files/Directories.hpp"
#include "protocol/codec/Codec.hpp"
#include "protocol/codec/FormatError.hpp"
#include "protocol/messages/Biz.hpp"

namespace {

/// The corpus's archives take at most 4.4 ms in the fuzz build and 5.2 ms in the tests', that of a played
/// game.
constexpr std::chrono::milliseconds budget{30};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ruvid;
    static const fuzz::ScratchFolder storage("archive");
    storage.hold("empty", nullptr, 0);
    platform::Directories::instance().storage = storage.path();
    fuzz::installShippedTables();
    const fuzz::TimeBudget held(budget);
    protocol::ScBizLoadArchived message;
    try {
        message = protocol::decode<protocol::ScBizLoadArchived>({data, size});
    } catch (const protocol::FormatError&) {
        SingletonFactory::clear();
        return 0;
    }

    model::BizSaveArchivedManager::instance().scBizLoadArchived(message);
    SingletonFactory::clear();
    return 0;
}
