#pragma once

#include "shell/accounts/dialogs/ServerRender.hpp"

namespace ruvid::shell {

/// Servers as rows of tiles, centred in the server window's right area.
class ServerTiles : public Sprite {
public:
    /// The area is laid out at this width, and scaled to fill what the groups leave.
    static constexpr double areaWidth = 1026;
    static constexpr double gap = 8;

    explicit ServerTiles(double height);

    /// Leaves none of them selected.
    void setServers(std::vector<const net::ServerVO*> servers);
    void setListHeight(double height) { m_list.setHeight(height); }

    /// Only a tap is a choice: a list also selects its first tile whenever it is filled.
    Signal<const net::ServerVO&> chosen;

private:
    ServerList& m_list;
};

} // namespace ruvid::shell
