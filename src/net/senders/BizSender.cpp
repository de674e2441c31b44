#include "net/senders/BizSender.hpp"

#include "net/channel/Services.hpp"
#include "net/senders/AwaitedRequests.hpp"

namespace ruvid::net::BizSender {

using namespace protocol;

namespace {

/// The requests for the archive whose answers have not yet come.
struct Downloads : Singleton<Downloads> {
    AwaitedRequests requests;
};

} // namespace

void send_CsBizSaveArchived(PsArchivedInfo archivedInfo) {
    Services::instance().sendProtobuf(CsBizSaveArchived{std::move(archivedInfo)});
}

void send_CsBizLoadArchived() {
    Downloads::instance().requests.send(CsBizLoadArchived{});
}

bool takeAwaitedArchive() {
    return Downloads::instance().requests.takeAnswer();
}

void forgetDownloads() {
    Downloads::instance().requests.forget();
}

} // namespace ruvid::net::BizSender
