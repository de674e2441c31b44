#pragma once

#include "platform/core/Signal.hpp"

#include <optional>
#include <vector>

namespace ruvid::engine {

class Button;

/// Buttons of which at most one is selected.
class ToggleGroup : public Owner {
public:
    void add(Button& button);
    void clear();

    [[nodiscard]] int size() const { return static_cast<int>(m_buttons.size()); }
    [[nodiscard]] Button& at(int index) const { return *m_buttons.at(index); }

    [[nodiscard]] std::optional<int> selectedIndex() const { return m_selectedIndex; }

    /// An index that no button has selects none.
    void setSelectedIndex(std::optional<int> index);

    /// Another button is selected, or none.
    Signal<> changed;

private:
    std::vector<std::shared_ptr<Button>> m_buttons;
    std::optional<int> m_selectedIndex;
};

} // namespace ruvid::engine
