#pragma once

#include "platform/graphics/Geometry.hpp"

#include <optional>
#include <vector>

namespace ruvid::engine {

enum class ListLayout {
    /// One item a line, at the left edge. Each may have a height of its own.
    Vertical,
    /// As many equal tiles a line as fit, centred.
    TiledRows,
};

/// Where the items of a list lie, worked out without building a row for each: an item that has not been
/// measured is taken to be as large as the first one that was.
class RowGrid {
public:
    RowGrid(ListLayout layout, double gap) : m_layout(layout), m_gap(gap) {}

    /// Asks for new measures. The old ones serve until then, so that the list does not lose its place.
    void reset(int count);
    void setViewWidth(double width) { m_viewWidth = width; }
    void setItemSize(int index, Size size);

    [[nodiscard]] int count() const { return static_cast<int>(m_heights.size()); }
    [[nodiscard]] bool isMeasured() const { return m_measured; }

    [[nodiscard]] Rect itemBounds(int index) const;
    [[nodiscard]] Size contentSize() const;

    /// The first item that reaches below `y`; `count` when there is none.
    [[nodiscard]] int firstItemBelow(double y) const;

private:
    [[nodiscard]] int columns() const;
    [[nodiscard]] double heightOf(int index) const;

    ListLayout m_layout;
    double m_gap;
    double m_viewWidth = 0;
    Size m_typical;
    bool m_measured = false;
    std::vector<std::optional<double>> m_heights;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::ListLayout;
}
