#pragma once

#include "engine/controls/Button.hpp"
#include "engine/controls/ToggleGroup.hpp"

namespace ruvid::engine {

/// A row or a column of tabs, of which at most one is selected.
///
///     bar.setTabs(3, {this, [this](Button& tab, int index) { tab.setLabel(titles[index]); }});
class TabBar : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    /// The style name of every tab.
    static constexpr std::string_view tabStyle = "tabBarTab";

    explicit TabBar(Direction direction = Direction::Horizontal, double gap = 0);

    /// For tabs of another class than `Button`.
    void setTabFactory(Callback<std::shared_ptr<Button>()> factory) { m_factory = std::move(factory); }

    /// Replaces the tabs by `count` new ones, lets `initializer` dress each, and selects one.
    void setTabs(int count, const Callback<void(Button&, int)>& initializer, std::optional<int> selected = 0);

    [[nodiscard]] int tabCount() const { return m_group.size(); }
    [[nodiscard]] Button& tabAt(int index) const { return m_group.at(index); }

    [[nodiscard]] std::optional<int> selectedIndex() const { return m_group.selectedIndex(); }
    void setSelectedIndex(std::optional<int> index) { m_group.setSelectedIndex(index); }

    /// Another tab is selected, or none. A new tab counts as another, also at the same index.
    Signal<> changed;

protected:
    [[nodiscard]] std::optional<Size> measure() const override;
    void layout() override;

private:
    void onSelectionChanged();

    Direction m_direction;
    double m_gap;
    Callback<std::shared_ptr<Button>()> m_factory;
    ToggleGroup m_group;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::TabBar;
}
