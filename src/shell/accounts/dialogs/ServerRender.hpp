#pragma once

#include "net/servers/ServerVO.hpp"
#include "ui/controls/GList.hpp"

namespace ruvid::engine {
class Image;
}

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::shell {

/// The tile of one server: the icon of its state, and its name.
class ServerRender : public GListItemRenderer<const net::ServerVO*> {
public:
    ServerRender();

private:
    void onData(const Data& server) override;

    engine::Image* m_stateIcon;
    ui::GLabel* m_nameLabel;
};

using ServerList = GList<ServerRender>;

} // namespace ruvid::shell
