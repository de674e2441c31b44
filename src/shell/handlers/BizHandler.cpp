/*
 * Takes three answers: the character's id is kept and shown with the nickname, a saved archive is
 * merely logged, and a loaded one is handed to the save manager if it was awaited.
 */
#include "shell/handlers/BizHandler.hpp"

#include "engine/text/Markup.hpp"
#include "framework/log/Log.hpp"
#include "model/account/PlayerModelLocator.hpp"
#include "model/save/BizSaveArchivedManager.hpp"
#include "net/senders/BizSender.hpp"
#include "shell/handlers/Carries.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::shell::BizHandler {

void handleScBizCharacterInfo(const protocol::ScBizCharacterInfo& message) {
    // The record is tested before its id, as `||` stops at the first failure and leaves a missing
    // record unread.
    if (!carries(message, message.characterInfo) || !carries(message, message.characterInfo().id))
        return;
    PlayerModelLocator::instance().uid = message.characterInfo().id();
    // Escaped, so that a nickname with markup characters is shown as written.
    TipManager::bubble("userInfo:" + engine::escapeMarkup(message.characterInfo().nickname()));
}

void handleScBizSaveArchived(const protocol::ScBizSaveArchived&) {
    Log::error(nullptr, "同步完成");
}

void handleScBizLoadArchived(const protocol::ScBizLoadArchived& message) {
    // An archive replaces the save, and only the settings' download asks for one.
    if (!net::BizSender::takeAwaitedArchive()) {
        Log::fatal(nullptr, "An archive that was not asked for is dropped.");
        return;
    }
    if (carries(message, message.archivedInfo))
        model::BizSaveArchivedManager::instance().scBizLoadArchived(message);
}

} // namespace ruvid::shell::BizHandler
