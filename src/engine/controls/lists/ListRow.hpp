#pragma once

#include "engine/controls/Button.hpp"

namespace ruvid::engine {

class List;

/// One row or tile of a list. It is a button, selected while its item is, but its children keep their own
/// touches, so it can hold other buttons. It is as large as its skin or its children unless it sets a size.
class ListRow : public Button {
public:
    /// Null while the row shows no item.
    [[nodiscard]] List* list() const { return m_list; }
    [[nodiscard]] int index() const { return m_index; }

protected:
    /// The row shows no item any more, and waits off the stage for another.
    virtual void onReleased() {}

    [[nodiscard]] std::optional<Size> measure() const override;
    [[nodiscard]] DisplayObject* hitTest(Point point) override;

private:
    friend class List;

    List* m_list = nullptr;
    int m_index = 0;
};

} // namespace ruvid::engine
