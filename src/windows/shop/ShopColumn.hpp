#pragma once

#include "engine/controls/scrolling/ScrollContainer.hpp"
#include "ui/controls/GList.hpp"

namespace ruvid::windows {

/// The scrolling column of the shop and of the store: banners, headings and grids of tiles, one under the
/// other in the order of adding.
class ShopColumn : public ScrollContainer {
public:
    static constexpr double gap = 20;

    explicit ShopColumn(Size size);

    void addHeading();

    /// Three tiles to a row. Call `fitHeight` on it after filling it.
    template <typename Tile>
    GList<Tile>& addGrid() {
        return content().add<GList<Tile>>(
            Size(width(), 0),
            ListOptions{.layout = ListLayout::TiledRows, .gap = gap, .scrollsVertically = false});
    }

    /// Closes up the parts, after one has been shown, hidden or resized.
    void restack();
};

} // namespace ruvid::windows
