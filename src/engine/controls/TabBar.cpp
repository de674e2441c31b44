/*
 * Fills a bar with new buttons, leaves the selection to a group and lines the tabs up. A change in
 * the group asks for a layout and is then passed on as the bar's own signal.
 */
#include "engine/controls/TabBar.hpp"

namespace ruvid::engine {

TabBar::TabBar(Direction direction, double gap) : m_direction(direction), m_gap(gap) {
    m_group.changed.connect({this, &TabBar::onSelectionChanged});
}

void TabBar::setTabs(int count, const Callback<void(Button&, int)>& initializer,
                     std::optional<int> selected) {
    const bool hadSelection = selectedIndex().has_value();
    m_group.clear();
    removeChildren();
    for (int index = 0; index < count; ++index) {
        const std::shared_ptr<Button> tab = m_factory ? m_factory() : make<Button>();
        // Named and dressed before it joins the bar, so a `StyleWatcher` finds the style name when
        // the tab reaches the stage.
        tab->addStyleName(tabStyle);
        initializer(*tab, index);
        m_group.add(addChild(tab));
    }
    invalidate();

    setSelectedIndex(selected);
    // Covers the case where the old tabs had a selection and the new ones have none.
    if (hadSelection && !selectedIndex())
        changed.emit();
}

void TabBar::onSelectionChanged() {
    // A selected tab may have another size.
    invalidate();
    changed.emit();
}

std::optional<Size> TabBar::measure() const {
    const bool isRow = m_direction == Direction::Horizontal;
    // Three tabs of 50 with a gap of 10 make 170. Without tabs, the `max` keeps the gap from
    // counting as -1.
    double length = m_gap * std::max(tabCount() - 1, 0);
    double breadth = 0;
    for (const auto& tab : children()) {
        length += isRow ? tab->width() : tab->height();
        breadth = std::max(breadth, isRow ? tab->height() : tab->width());
    }
    return isRow ? Size(length, breadth) : Size(breadth, length);
}

void TabBar::layout() {
    Point next;
    for (const auto& tab : children()) {
        tab->setPosition(next);
        if (m_direction == Direction::Horizontal)
            next.x += tab->width() + m_gap;
        else
            next.y += tab->height() + m_gap;
    }
}

} // namespace ruvid::engine
