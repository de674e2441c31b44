#include "net/senders/BizSender.hpp"

#include "net/channel/Services.hpp"

namespace ruvid::net::BizSender {

using namespace protocol;

void send_CsBizSaveArchived(PsArchivedInfo archivedInfo) {
    Services::instance().sendProtobuf(CsBizSaveArchived{std::move(archivedInfo)});
}

void send_CsBizLoadArchived() {
    Services::instance().sendProtobuf(CsBizLoadArchived{});
}

} // namespace ruvid::net::BizSender
