#include "net/senders/BizSender.hpp"

#include "net/channel/Services.hpp"

#include <algorithm>

namespace ruvid::net::BizSender {

using namespace protocol;

namespace {

/// The requests for the archive whose answers have not yet come.
class Downloads : public Singleton<Downloads> {
public:
    int start() {
        m_awaiting.push_back(++m_started);
        return m_started;
    }

    void end(int request) { std::erase(m_awaiting, request); }

    bool answerOne() {
        if (m_awaiting.empty())
            return false;
        m_awaiting.erase(m_awaiting.begin());
        return true;
    }

private:
    std::vector<int> m_awaiting;
    int m_started = 0;
};

} // namespace

void send_CsBizSaveArchived(PsArchivedInfo archivedInfo) {
    Services::instance().sendProtobuf(CsBizSaveArchived{std::move(archivedInfo)});
}

void send_CsBizLoadArchived() {
    Downloads& downloads = Downloads::instance();
    const int request = downloads.start();
    Services::instance().sendProtobuf(CsBizLoadArchived{},
                                      {&downloads, [&downloads, request] { downloads.end(request); }});
}

bool takeAwaitedArchive() {
    return Downloads::instance().answerOne();
}

} // namespace ruvid::net::BizSender
