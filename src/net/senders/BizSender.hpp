#pragma once

#include "protocol/messages/Archive.hpp"

/// Moves the save archive to the game server and back. Replies go to their handlers.
namespace ruvid::net::BizSender {

void send_CsBizSaveArchived(protocol::PsArchivedInfo archivedInfo);
void send_CsBizLoadArchived();

} // namespace ruvid::net::BizSender
