/*
 * Layout asks the grid which items are in view, gives each a row through `showItem`, and hands the
 * row's size back to the grid, which places the items after it accordingly. A released row loses
 * its list pointer but keeps its index, so the index means something only while the pointer is
 * set. `setItemCount` merely notes that the items changed; the rows follow at the next layout.
 */
#include "engine/controls/lists/List.hpp"

#include <utility>

namespace ruvid::engine {

List::List(Size size, ListLayout layout, double gap) : Scroller(size), m_grid(layout, gap) {}

List::~List() {
    // A row can be held elsewhere and outlive the list, so its pointer back is cleared.
    for (const auto& row : m_rows)
        row->m_list = nullptr;
}

void List::setSelectedIndex(std::optional<int> index) {
    if (index < 0 || index >= itemCount())
        index.reset();
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    for (const auto& row : m_rows)
        row->setSelected(row->m_list && row->m_index == index);
    changed.emit();
}

void List::scrollToDisplayIndex(int index) {
    // Lays out first, so that the bounds below belong to the present items.
    validate();
    if (index < 0 || index >= itemCount())
        return;
    const Rect item = m_grid.itemBounds(index);
    const Point position = scrollPosition();
    // With a view 100 high at position 0, an item from 150 to 190 gives max(0, 90) = 90, which
    // puts its bottom at the view's. From position 200 it gives min(150, 200) = 150, its top. An
    // item taller than the view shows its top.
    setScrollPosition(
        {position.x, std::min(item.y, std::max(position.y, item.bottom() - layoutSize().height))});
}

void List::setItemCount(int count) {
    m_grid.reset(count);
    m_refill = true;
    invalidate();
    // Checks the old selection against the new count: index 5 of 3 items becomes none, and that is
    // announced.
    setSelectedIndex(m_selectedIndex);
}

void List::restart(int count) {
    // Forgotten silently, so that selecting 0 below counts as a change even if 0 was selected
    // before. With no items it is kept, and `setItemCount` announces its loss.
    if (count > 0)
        m_selectedIndex.reset();
    setItemCount(count);
    setScrollPosition({});
    setSelectedIndex(0);
}

ListRow* List::rowFor(int index) const {
    const auto row = std::ranges::find_if(
        m_rows, [index](const auto& row) { return row->m_list && row->m_index == index; });
    return row == m_rows.end() ? nullptr : row->get();
}

void List::layOutContent() {
    const bool isRefill = std::exchange(m_refill, false);
    if (isRefill)
        releaseRowsOutside(0, 0);

    m_grid.setViewWidth(layoutSize().width);
    if (!m_grid.isMeasured() && itemCount() > 0)
        showItem(0);

    const double top = m_virtual ? scrollPosition().y : 0;
    const double bottom = m_virtual ? top + layoutSize().height : std::numeric_limits<double>::infinity();
    const int first = m_grid.firstItemBelow(top);
    // Rows that left at the top are freed before the loop, which can then use them for items
    // coming in.
    releaseRowsOutside(first, itemCount());
    int end = first;
    for (; end < itemCount() && m_grid.itemBounds(end).y < bottom; ++end) {
        ListRow& row = showItem(end);
        // Asked again because filling the row may have shortened the list, and the grid has no
        // bounds for an item that is gone.
        if (end < itemCount())
            row.setPosition(m_grid.itemBounds(end).origin());
    }
    releaseRowsOutside(first, end);

    // Only now, so that a row which passes straight from one item to the next never leaves the stage.
    for (const auto& row : m_rows)
        if (!row->m_list)
            row->removeFromParent();
    // Other layouts keep their spare rows for later scrolling; a refill drops those it did not
    // need.
    if (isRefill)
        std::erase_if(m_rows, [](const auto& row) { return !row->m_list; });
}

ListRow& List::showItem(int index) {
    ListRow* row = rowFor(index);
    if (!row) {
        // The row that showed this index before may still hold the right pictures.
        auto spare = std::ranges::find_if(
            m_rows, [index](const auto& old) { return !old->m_list && old->m_index == index; });
        if (spare == m_rows.end())
            spare = std::ranges::find(m_rows, nullptr, &ListRow::m_list);
        if (spare == m_rows.end()) {
            spare = m_rows.insert(m_rows.end(), makeRow());
            (*spare)->triggered.connect({this, [this, &made = **spare] { onRowTriggered(made); }});
        }
        row = spare->get();
        row->m_list = this;
        row->m_index = index;
        row->setSelected(index == m_selectedIndex);
        if (!row->parent())
            viewPort().addChild(*row);
        row->ensureInitialized();
        fillRow(*row);
    }
    // Filling a row may run any code, even some that changes the items.
    if (index < itemCount())
        m_grid.setItemSize(index, row->size());
    return *row;
}

void List::releaseRowsOutside(int first, int end) {
    for (const auto& row : m_rows) {
        if (row->m_list && (row->m_index < first || row->m_index >= end)) {
            row->m_list = nullptr;
            row->onReleased();
        }
    }
}

void List::onRowTriggered(ListRow& row) {
    // Between a change of the items and the next layout, a row may still carry an index beyond the
    // last item.
    if (!row.m_list || row.m_index >= itemCount())
        return;
    // Copied because handlers of `changed` may cause the row to be given another item before
    // `rowTapped` is emitted.
    const int index = row.m_index;
    setSelectedIndex(index);
    rowTapped.emit(index);
}

} // namespace ruvid::engine
