#pragma once

#include "protocol/messages/Biz.hpp"

/// The game server's answers on the player's character and the save archive.
namespace ruvid::shell::BizHandler {

void handleScBizCharacterInfo(const protocol::ScBizCharacterInfo& message);
void handleScBizSaveArchived(const protocol::ScBizSaveArchived& message);
void handleScBizLoadArchived(const protocol::ScBizLoadArchived& message);

} // namespace ruvid::shell::BizHandler
