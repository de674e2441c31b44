#pragma once

#include "engine/controls/Button.hpp"

namespace ruvid::engine {

/// A button that shows one of several texts, and drops down the list of them when it is tapped.
class PickerList : public Control {
public:
    /// The style name of the button. The rows of the list take its label's format.
    static constexpr std::string_view buttonStyle = "pickerListButton";

    explicit PickerList(std::vector<std::string> items = {});

    /// Selects the first.
    void setItems(std::vector<std::string> items);

    [[nodiscard]] std::optional<int> selectedIndex() const { return m_selectedIndex; }

    /// An index that no item has selects none.
    void setSelectedIndex(std::optional<int> index);

    [[nodiscard]] Button& button() const { return m_button; }
    [[nodiscard]] bool isOpen() const { return m_popUp != nullptr; }

    Signal<> changed;

protected:
    [[nodiscard]] std::optional<Size> measure() const override { return m_button.size(); }
    void onRemovedFromStage() override { close(); }

private:
    void open();
    void close();
    void choose(int index);

    Button& m_button;
    std::shared_ptr<Sprite> m_popUp;
    std::vector<std::string> m_items;
    std::optional<int> m_selectedIndex;
};

} // namespace ruvid::engine
