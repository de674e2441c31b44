#pragma once

#include "shell/accounts/dialogs/ServerGroupRender.hpp"
#include "shell/accounts/dialogs/ServerRecently.hpp"
#include "ui/windows/TextureWindow.hpp"

namespace ruvid::model {
class LoginModelLocator;
}

namespace ruvid::shell {

/// Lets the player pick a game server: the groups on the left, the chosen group's servers on the right, and
/// above the recommended ones a strip of those that the player has used. A pick becomes the account's server,
/// is announced as `ApplicationCMD::SELECT_SERVER`, and closes the window.
class ServerWindow : public TextureWindow {
public:
    ServerWindow();

protected:
    void initialize() override;
    void onOpen() override;
    void onResize() override;

private:
    void addHeader(double width);
    void addGroups(double height);
    void addServerArea(Size size);
    void showGroup();
    void choose(const net::ServerVO& server);

    /// It follows the choice of a server by itself.
    const model::LoginModelLocator& m_account;
    GList<ServerGroupRender>* m_groups = nullptr;
    Sprite* m_serverArea = nullptr;
    ServerRecently* m_recentStrip = nullptr;
    ServerTiles* m_servers = nullptr;
};

} // namespace ruvid::shell
