#pragma once

#include "world/panels/ReliveItem.hpp"
#include "world/panels/SidePanel.hpp"

namespace ruvid::world {

/// The panel at the left of the map. It lists the owned mines, each with the way to its prestige.
class RelivePanel : public SidePanel {
public:
    explicit RelivePanel(const ui::TextureResource& pictures);

private:
    void setList() override;

    GList<ReliveItem>& m_list;
};

} // namespace ruvid::world
