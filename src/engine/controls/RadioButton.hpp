#pragma once

#include "engine/controls/Button.hpp"

namespace ruvid::engine {

/// A button that a tap selects, and only another choice in its `ToggleGroup` clears.
class RadioButton : public Button {
public:
    RadioButton() { setToggle(Toggle::Select); }
};

} // namespace ruvid::engine

namespace ruvid {
using engine::RadioButton;
}
