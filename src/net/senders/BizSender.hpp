#pragma once

#include "protocol/messages/Archive.hpp"

/// Moves the save archive to the game server and back. Replies go to their handlers.
namespace ruvid::net::BizSender {

void send_CsBizSaveArchived(protocol::PsArchivedInfo archivedInfo);

/// Asks for the archive that the server keeps. The request awaits its answer until its reply has been
/// handled.
void send_CsBizLoadArchived();

/// Whether an archive that has come is the answer to a request of ours: it is when it comes in the reply to
/// one that awaits it, which then has its answer.
[[nodiscard]] bool takeAwaitedArchive();

/// Awaits no archive that was asked for so far, as it would be another account's.
void forgetDownloads();

} // namespace ruvid::net::BizSender
