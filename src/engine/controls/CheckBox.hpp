#pragma once

#include "engine/controls/Button.hpp"

namespace ruvid::engine {

/// A button that each tap ticks or clears.
class CheckBox : public Button {
public:
    CheckBox() { setToggle(Toggle::Flip); }
};

} // namespace ruvid::engine

namespace ruvid {
using engine::CheckBox;
}
