/*
 * Wraps the list of server tiles and turns a tap on a row into the chosen signal.
 */
#include "shell/accounts/dialogs/ServerTiles.hpp"

namespace ruvid::shell {

namespace {

// Fits two tiles of 496 and a gap of 8, 1000 in all, but not a third.
constexpr double listWidth = 1010;

} // namespace

ServerTiles::ServerTiles(double height)
    : m_list(addAt<ServerList>({(areaWidth - listWidth) / 2, 0}, Size(listWidth, height),
                               ListOptions{.layout = ListLayout::TiledRows, .gap = gap})) {
    // The row is dereferenced, so the list must hold no null servers.
    m_list.rowTapped.connect({this, [this](int index) { chosen.emit(*m_list.dataProvider().at(index)); }});
}

void ServerTiles::setServers(std::vector<const net::ServerVO*> servers) {
    m_list.setDataProvider(std::move(servers));
    // Has to follow the filling, which itself selects the first tile.
    m_list.setSelectedIndex(std::nullopt);
}

} // namespace ruvid::shell
