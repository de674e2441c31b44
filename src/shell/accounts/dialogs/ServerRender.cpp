/*
 * Shows a server as a tile whose icon follows both the server's own state and the maintenance flag
 * shared through ServiceModelLocator. The flag is read when a tile gets its data, so it has to be
 * set before the lists are filled.
 */
#include "shell/accounts/dialogs/ServerRender.hpp"

#include "net/servers/ServiceModelLocator.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"

namespace ruvid::shell {

using net::ServerState;

namespace {

constexpr Size tileSize{496, 84};
constexpr Point iconPosition{20, 12};
constexpr Point decorationPosition{420, 12};
// The name may run from 92 to 412, which keeps it clear of the decoration at 420.
constexpr Rect nameArea{92, 0, 320, 80};
constexpr int nameSize = 36;

std::string_view iconOf(ServerState state) {
    // General maintenance overrides a server's own state, so a busy one gets the maintenance icon.
    // Test servers are exempt, and end in the default branch, without an icon.
    if (state != ServerState::Test && net::ServiceModelLocator::instance().isMaintenance)
        state = ServerState::Maintain;

    switch (state) {
    case ServerState::Recommend:
        return "server_selector_icon_recommend";
    case ServerState::New:
        return "server_selector_icon_new";
    case ServerState::Normal:
        return "server_selector_icon_normal";
    case ServerState::Busy:
        return "server_selector_icon_busy";
    case ServerState::Maintain:
        return "server_selector_icon_maintain";
    default:
        return {};
    }
}

} // namespace

ServerRender::ServerRender() {
    applySkins(*this, "server_selector_btn_server", tileSize);
    m_stateIcon = &addAt<Image>(iconPosition);
    addImage(*this, "server_selector_server_dec", decorationPosition);
    m_nameLabel = &addLabel(*this, STYLE_BLACK_30, {}, {nameArea.x, 0},
                            {.maxWidth = nameArea.width, .size = nameSize, .bold = true});
}

void ServerRender::onData(const Data& server) {
    const std::string_view icon = iconOf(server->serverState);
    // A state without an icon sets no texture, so that the picture of a server shown earlier does
    // not stay.
    m_stateIcon->setTexture(icon.empty() ? nullptr : findTexture(icon));
    m_stateIcon->readjustSize();
    m_nameLabel->setText(server->serverName);
    m_nameLabel->setY((nameArea.height - m_nameLabel->height()) / 2);
}

} // namespace ruvid::shell
