/*
 * Keeps several buttons and one optional index in step, both ways: a button that changes reports
 * its position, and a new index is pushed back to the buttons.
 */
#include "engine/controls/ToggleGroup.hpp"

#include "engine/controls/Button.hpp"

namespace ruvid::engine {

void ToggleGroup::add(Button& button) {
    const Callback<> follow{this, [this, index = size()] {
                                if (at(index).isSelected())
                                    setSelectedIndex(index);
                                else if (m_selectedIndex == index)
                                    setSelectedIndex(std::nullopt);
                            }};
    m_buttons.push_back(shared(button));
    button.setToggle(Button::Toggle::Select);
    button.changed.connect(follow);
    // Run once by hand, so that a button which is already selected when it is added takes over the
    // selection.
    follow();
}

void ToggleGroup::clear() {
    for (const auto& button : m_buttons)
        button->changed.disconnectAll(this);
    m_buttons.clear();
    m_selectedIndex.reset();
}

void ToggleGroup::setSelectedIndex(std::optional<int> index) {
    if (index < 0 || index >= size())
        index.reset();
    if (index == m_selectedIndex)
        return;
    // Stored before the buttons are told: if they report back through `follow`, the index is
    // already right and nothing is announced twice.
    m_selectedIndex = index;
    for (int button = 0; button < size(); ++button)
        at(button).setSelected(button == m_selectedIndex);
    changed.emit();
}

} // namespace ruvid::engine
