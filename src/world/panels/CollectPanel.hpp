#pragma once

#include "world/panels/CollectItem.hpp"
#include "world/panels/SidePanel.hpp"

namespace ruvid::world {

/// The panel at the right of the map. It adds up the idle earnings of all owned mines, and offers to collect
/// them, or to boost every mine, for a video.
class CollectPanel : public SidePanel {
public:
    explicit CollectPanel(const ui::TextureResource& pictures);

private:
    void setList() override;

    Collection m_collection;
    GList<CollectItem>& m_list;
};

} // namespace ruvid::world
