#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <vector>

namespace ruvid::engine {

class Control;

/// Lays out the invalid controls at the end of the loop's turn, whether or not anything is drawn. Those that
/// become invalid on the way, such as the labels of a list's new rows, are laid out in the same turn.
class ValidationQueue : public Singleton<ValidationQueue> {
public:
    void add(Control& control);

private:
    void run();

    std::vector<std::weak_ptr<Control>> m_waiting;
    std::vector<std::weak_ptr<Control>> m_round;
    bool m_scheduled = false;
};

} // namespace ruvid::engine
