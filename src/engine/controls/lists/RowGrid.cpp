/*
 * Turns an item count, the view's width and the sizes reported so far into positions. Each
 * position is summed up anew from the lines above, so a newly measured height moves the items
 * after it without further bookkeeping.
 */
#include "engine/controls/lists/RowGrid.hpp"

#include "platform/core/Numbers.hpp"

#include <utility>

namespace ruvid::engine {

void RowGrid::reset(int count) {
    m_measured = false;
    // Items that remain keep their old heights; added ones have none and use the typical one.
    m_heights.resize(count);
}

void RowGrid::setItemSize(int index, Size size) {
    if (!std::exchange(m_measured, true))
        m_typical = size;
    if (m_layout == ListLayout::Vertical)
        m_heights.at(index) = size.height;
}

int RowGrid::columns() const {
    if (m_layout == ListLayout::Vertical || m_typical.width <= 0)
        return 1;
    // The last tile needs no gap after it, hence the extra gap: a view of 350 with tiles of 100
    // and a gap of 10 holds 360 / 110, so 3. The spare 30 then gives a left margin of 15.
    return std::max(toInt32((m_viewWidth + m_gap) / (m_typical.width + m_gap)), 1);
}

double RowGrid::heightOf(int index) const {
    return m_heights.at(index).value_or(m_typical.height);
}

Rect RowGrid::itemBounds(int index) const {
    const int perLine = columns();
    const double width = m_typical.width;
    const double spare = std::max(m_viewWidth + m_gap - perLine * (width + m_gap), 0.0);
    const double left = m_layout == ListLayout::TiledRows ? std::floor(spare / 2) : 0;

    double top = 0;
    for (int above = perLine; above <= index; above += perLine)
        top += heightOf(above - 1) + m_gap;
    return {left + index % perLine * (width + m_gap), top, width, heightOf(index)};
}

Size RowGrid::contentSize() const {
    if (count() == 0)
        return {};
    return {itemBounds(std::min(columns(), count()) - 1).right(), itemBounds(count() - 1).bottom()};
}

int RowGrid::firstItemBelow(double y) const {
    double top = 0;
    for (int index = 0; index < count(); index += columns()) {
        // An item that ends exactly at `y` is passed over.
        if (top + heightOf(index) > y)
            return index;
        top += heightOf(index) + m_gap;
    }
    return count();
}

} // namespace ruvid::engine
