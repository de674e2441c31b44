#pragma once

#include "engine/controls/lists/ListRow.hpp"

namespace ruvid::ui {

/// What the rows of all lists share: in a list with a name, a row is registered for the tutorial under that
/// name, "_" and its index.
class GListRow : public engine::ListRow {
public:
    void setX(double x) override;

protected:
    void onReleased() override;
};

/// The base of a list's rows. A row sets its size and builds its children in its constructor, and fills them
/// in `onData`. It goes on to other items as the list scrolls.
template <typename Item>
class GListItemRenderer : public GListRow {
public:
    using Data = Item;

    /// The row's own copy of its item. Throws before the first one.
    [[nodiscard]] const Item& data() const { return m_data.value(); }

    void setData(const Item& item) {
        // An item that is a shared model drops the bindings that were made while this row showed it.
        if constexpr (requires { item->dispose(); })
            if (m_data && *m_data && *m_data != item)
                (*m_data)->dispose();
        m_data.emplace(Item(item));
        onData(*m_data);
    }

protected:
    virtual void onData(const Item& item) = 0;

private:
    std::optional<Item> m_data;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::GListItemRenderer;
}
