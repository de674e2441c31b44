#pragma once

#include "engine/controls/lists/ListRow.hpp"
#include "engine/controls/lists/RowGrid.hpp"
#include "engine/controls/scrolling/Scroller.hpp"

namespace ruvid::engine {

/// A scroller for any number of items that has rows only for those in view, and hands a row that scrolls out
/// to the next item that scrolls in. A tap on a row selects its item.
///
/// It knows items only by their index; a subclass holds them, and makes and fills the rows.
class List : public Scroller {
public:
    List(Size size, ListLayout layout, double gap);
    ~List() override;

    [[nodiscard]] int itemCount() const { return m_grid.count(); }

    [[nodiscard]] std::optional<int> selectedIndex() const { return m_selectedIndex; }

    /// An index that no item has selects none.
    void setSelectedIndex(std::optional<int> index);

    /// Without the virtual layout every item has a row, also out of view.
    void setUseVirtualLayout(bool isVirtual) { change(m_virtual, isVirtual); }

    /// Scrolls as little as brings the item into view.
    void scrollToDisplayIndex(int index);

    /// The height that would show all items, as of the last layout.
    [[nodiscard]] double contentHeight() const { return contentSize().height; }

    /// Another item is selected, or none.
    Signal<> changed;

    /// With the index of each row that is tapped, also when it was selected already.
    Signal<int> rowTapped;

protected:
    virtual std::shared_ptr<ListRow> makeRow() = 0;

    /// Shows the item at the row's index.
    virtual void fillRow(ListRow& row) = 0;

    /// The items have changed: the next layout fills every row again. The selection stays if it can.
    void setItemCount(int count);

    /// The items are all new: the list goes back to its top and announces the first as selected.
    void restart(int count);

    /// Null when the item has no row just now.
    [[nodiscard]] ListRow* rowFor(int index) const;

    [[nodiscard]] Size contentSize() const override { return m_grid.contentSize(); }
    void layOutContent() override;

private:
    ListRow& showItem(int index);
    void releaseRowsOutside(int first, int end);
    void onRowTriggered(ListRow& row);

    RowGrid m_grid;
    /// A row that shows no item has no list, and waits here to be used again.
    std::vector<std::shared_ptr<ListRow>> m_rows;
    std::optional<int> m_selectedIndex;
    bool m_virtual = true;
    bool m_refill = false;
};

} // namespace ruvid::engine
