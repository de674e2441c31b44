#pragma once

#include "engine/display/DisplayObject.hpp"

namespace ruvid::world {

/// Dismisses a pop-up that has no window of its own: it waits for the next touch, anywhere on the stage, that
/// ends on none of the pop-up's parts.
class OutsideTouch : public Owner {
public:
    /// For a member of `popUp`.
    OutsideTouch(DisplayObject& popUp, Callback<> dismiss) : m_popUp(popUp), m_dismiss(std::move(dismiss)) {}

    void watch();
    void stop();

private:
    void onTouch(TouchEvent& event);

    DisplayObject& m_popUp;
    Callback<> m_dismiss;
};

} // namespace ruvid::world
