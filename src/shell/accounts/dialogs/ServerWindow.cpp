/*
 * Lets the player pick a server from groups on the left and tiles on the right. The layout is
 * built once in initialize(), while onOpen() refreshes the maintenance flag and fills the groups.
 * A change of the selected group leads to showGroup(), which fills the tiles and fits them to the
 * space. A tap in either set of tiles ends in choose(), which passes the server on and hides the
 * window.
 */
#include "shell/accounts/dialogs/ServerWindow.hpp"

#include "framework/events/NResponder.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "net/servers/ServiceManager.hpp"
#include "shell/accounts/dialogs/LoginTextures.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/navigation/WindowNavigator.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::shell {

namespace ServiceManager = net::ServiceManager;
using net::ServiceModelLocator;

namespace {

constexpr double titleHeight = 56;
constexpr Rect titleGrid{425, 25, 196, 6};
constexpr Point titlePosition{24, 4};
constexpr double closeWidth = 99;
constexpr double headerHeight = 194;

constexpr double groupsWidth = ServerGroupRender::rowSize.width;
constexpr Rect panelGrid{40, 40, 40, 40};
constexpr double margin = 12;

/// The whole layout, in the units in which the navigator shows windows.
Size fullScreen() {
    const Size layout = StageManager::stageLayoutSize();
    // Dividing by the scale undoes what the navigator applies, so that the window, once scaled,
    // covers the whole layout.
    const double scale = ui::WindowNavigator::designSize.scaleToFit(layout);
    return {layout.width / scale, layout.height / scale};
}

} // namespace

ServerWindow::ServerWindow()
    : TextureWindow(LoginTextures::addresses(), LoginTextures::id, true),
      m_account(LoginModelLocator::instance()) {}

void ServerWindow::initialize() {
    TextureWindow::initialize();
    // Settled before onOpen() hands the groups to the list.
    if (auto& serverList = ServiceModelLocator::instance(); serverList.groupData.empty())
        serverList.createDefaultGroupData();
    else
        serverList.updateGroupData();

    const Size size = fullScreen();
    setViewPort(Rect(size));
    addHeader(size.width);
    addGroups(size.height - headerHeight);
    addServerArea({size.width - groupsWidth, size.height - headerHeight});
}

void ServerWindow::addHeader(double width) {
    const Size half{width / 2, headerHeight - titleHeight};
    addImage(*this, "server_selector_bg_image_l", {0, titleHeight}, half);
    addImage(*this, "server_selector_bg_image_r", {half.width, titleHeight}, half);
    addPanel(*this, "background_title", {0, 0, width, titleHeight}, titleGrid);
    addLabel(*this, STYLE_LISHU_GROW_40, LocaleManager::getString("login.serviceTitle.@text"), titlePosition);
    addSkinButton(*this, "btn_close", {width - closeWidth, 0}, {this, &ServerWindow::hide})
        .setName("closeBtn");
}

void ServerWindow::addGroups(double height) {
    addPanel(*this, "server_selector_bg_group", {0, headerHeight, groupsWidth, height}, panelGrid);
    m_groups = &addAt<GList<ServerGroupRender>>(
        {0, headerHeight + margin}, Size(groupsWidth, height - margin), ListOptions{.gap = ServerTiles::gap});
    m_groups->changed.connect({this, &ServerWindow::showGroup});
}

void ServerWindow::addServerArea(Size size) {
    addPanel(*this, "server_selector_bg_list", {groupsWidth, headerHeight, size.width, size.height},
             panelGrid);
    m_serverArea = &addAt<Sprite>({groupsWidth + margin, headerHeight + margin});
    // Tiles keep their fixed layout and are scaled as a whole: a right area 1050 wide leaves 1026
    // between the margins, a scale of 1.
    m_serverArea->setScale((size.width - 2 * margin) / ServerTiles::areaWidth);
    m_recentStrip = &m_serverArea->add<ServerRecently>();
    m_servers = &m_serverArea->add<ServerTiles>(size.height);
    for (ServerTiles* tiles : {&m_recentStrip->tiles(), m_servers})
        tiles->chosen.connect({this, &ServerWindow::choose});
}

void ServerWindow::onOpen() {
    TextureWindow::onOpen();
    auto& serverList = ServiceModelLocator::instance();
    // Must be set before the groups are filled, since the tiles read it for their icons.
    serverList.isMaintenance = ServiceManager::checkValueForApp("isMaintenance");
    // Hidden until showGroup() finds that the selected group calls for it.
    m_recentStrip->setVisible(false);
    m_groups->setDataProvider(serverList.groupData);
}

void ServerWindow::onResize() {
    const double top = m_recentStrip->isVisible() ? ServerRecently::stripHeight + ServerTiles::gap : 0;
    // The height left below the area's top, converted to its own units. With a window 768 high and
    // a scale of 1, that is 768 - 206 = 562; a visible strip takes 223 + 8 = 231 of it, which
    // leaves 331 for the list.
    const double areaHeight = (viewPort()->height - m_serverArea->y()) / m_serverArea->scaleY();
    m_servers->setY(top);
    m_servers->setListHeight(areaHeight - top);
}

void ServerWindow::showGroup() {
    const net::ServerGroup* group = m_groups->selectedItem();
    // Without a selection the tiles stay as they are.
    if (!group)
        return;
    m_recentStrip->setVisible(group->id == ServiceModelLocator::recommendedGroup);
    // The servers already used are looked up each time the strip is shown, from the account's
    // current list.
    if (m_recentStrip->isVisible())
        m_recentStrip->tiles().setServers(ServiceManager::getHaveLoginedServers(m_account.serverArr));
    m_servers->setServers(group->servers);
    // The strip may have come or gone, which moves the tiles below it and changes their height.
    onResize();
}

void ServerWindow::choose(const net::ServerVO& server) {
    ServiceManager::getServerDataByUrl(server.url, server.id);
    NResponder::dispatch(ApplicationCMD::SELECT_SERVER, server);
    hide();
}

} // namespace ruvid::shell
