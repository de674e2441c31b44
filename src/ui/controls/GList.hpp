#pragma once

#include "engine/controls/lists/List.hpp"
#include "engine/controls/lists/ListCollection.hpp"
#include "ui/controls/GListItemRenderer.hpp"

namespace ruvid::ui {

struct ListOptions {
    ListLayout layout = ListLayout::Vertical;
    double gap = 0;
    bool scrollsHorizontally = false;
    bool scrollsVertically = true;
    /// Whether a row's own label shows its item: a text, or the item's `label`.
    bool itemHasLabel = false;
};

/// The game's scrolling list, with rows of the class `Row`, a `GListItemRenderer`.
///
///     auto& list = addAt<GList<ServerRender>>({20, 0}, Size(895, 960), ListOptions{.gap = 11});
///     list.changed.connect({this, &ServerWindow::choose});
///     list.setDataProvider(servers);
template <std::derived_from<GListRow> Row>
class GList : public engine::List {
public:
    using Item = typename Row::Data;
    using RowFactory = Callback<std::shared_ptr<Row>()>;

    explicit GList(Size size, const ListOptions& options = {})
        : GList(size, options, [] { return make<Row>(); }) {}

    /// For rows whose constructor takes arguments.
    GList(Size size, const ListOptions& options, RowFactory factory)
        : List(size, options.layout, options.gap),
          m_factory(std::move(factory)),
          m_itemHasLabel(options.itemHasLabel) {
        const auto policy = [](bool scrolls) { return scrolls ? ScrollPolicy::On : ScrollPolicy::Off; };
        setScrollPolicy(policy(options.scrollsHorizontally), policy(options.scrollsVertically));
        setScrollBarShown(!options.scrollsHorizontally);
        m_items.changed.connect({this, &GList::onItemsChanged});
    }

    /// The items. A change made here keeps the list's scroll position and selection.
    [[nodiscard]] ListCollection<Item>& dataProvider() { return m_items; }
    [[nodiscard]] const ListCollection<Item>& dataProvider() const { return m_items; }

    /// Starts afresh at the top. The first item is selected, and `changed` says so at once.
    void setDataProvider(std::vector<Item> items) {
        m_restarts = true;
        m_items.assign(std::move(items));
    }

    /// Null when nothing is selected.
    [[nodiscard]] const Item* selectedItem() const {
        return selectedIndex() ? &m_items.at(*selectedIndex()) : nullptr;
    }

    /// The row that shows an item; null while the item is out of view.
    [[nodiscard]] Row* rowAt(int index) const { return static_cast<Row*>(rowFor(index)); }

    /// Shows and selects the first item whose `field`, a member or a function of the item, equals `value`.
    template <typename Field, typename Value>
    void scrollToIndex(Field field, const Value& value) {
        if (const auto index = m_items.indexOf(value, field)) {
            scrollToDisplayIndex(*index);
            setSelectedIndex(index);
        }
    }

    /// Makes the list as high as all its rows together, for one that lies in another scroller.
    void fitHeight() {
        setUseVirtualLayout(false);
        validate();
        setHeight(contentHeight());
    }

    /// Empties the list and clears its selection.
    void reset() {
        m_items.clear();
        validate();
    }

    /// Fills every row again, at once.
    void refresh() {
        propertyRefresh();
        validate();
    }

    /// Fills every row again at the next layout.
    void propertyRefresh() { setItemCount(m_items.size()); }

private:
    void onItemsChanged() {
        if (std::exchange(m_restarts, false))
            restart(m_items.size());
        else
            setItemCount(m_items.size());
    }

    std::shared_ptr<engine::ListRow> makeRow() override { return m_factory(); }

    void fillRow(engine::ListRow& row) override {
        const Item& item = m_items.at(row.index());
        if (m_itemHasLabel) {
            if constexpr (std::convertible_to<Item, std::string_view>)
                row.setLabel(item);
            else if constexpr (requires { row.setLabel(item.label); })
                row.setLabel(item.label);
        }
        static_cast<Row&>(row).setData(item);
    }

    ListCollection<Item> m_items;
    RowFactory m_factory;
    bool m_itemHasLabel;
    bool m_restarts = false;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::GList;
using ui::ListOptions;
} // namespace ruvid
