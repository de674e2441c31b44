#pragma once

#include "net/servers/ServerVO.hpp"
#include "ui/controls/GListItemRenderer.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::shell {

/// The row of one group of servers.
class ServerGroupRender : public GListItemRenderer<net::ServerGroup> {
public:
    static constexpr Size rowSize{236, 80};

    ServerGroupRender();

private:
    void onData(const Data& group) override;

    ui::GLabel* m_nameLabel;
};

} // namespace ruvid::shell
