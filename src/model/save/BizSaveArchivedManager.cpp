/*
 * Sends the world's records to the server as an archive, and takes one back in two steps: the
 * message is first read in full into local records, and only then does the world change. A refused
 * archive thus ends in the log.
 */
#include "model/save/BizSaveArchivedManager.hpp"

#include "framework/log/Log.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/save/ArchiveMapping.hpp"
#include "net/senders/BizSender.hpp"
#include "protocol/messages/Biz.hpp"

namespace ruvid::model {

void BizSaveArchivedManager::bizSaveArchived() {
    GameWorldModelLocator& world = GameWorldModelLocator::instance();
    world.updateShownRecord();
    net::BizSender::send_CsBizSaveArchived(buildArchive(world));
}

void BizSaveArchivedManager::scBizLoadArchived(const protocol::ScBizLoadArchived& message) {
    ArchivedRecords records;
    try {
        records = readArchive(message.archivedInfo());
    } catch (const std::runtime_error& error) {
        Log::error(this, "The archive was not loaded: ", error.what());
        return;
    }

    GameWorldModelLocator& world = GameWorldModelLocator::instance();
    // The managers go first, so the ids that the mines name already have their records.
    for (const ManagerVO& manager : records.managers)
        world.saveManagerData(manager);
    world.replaceRecords(std::move(records.regions), std::move(records.mines));
}

} // namespace ruvid::model
