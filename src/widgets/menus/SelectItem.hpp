#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

namespace ruvid::widgets {

/// The choice of how many levels an upgrade buys: "X1", "X10", "X50" or "MAX", numbered from 0.
class SelectItem : public Sprite {
public:
    /// Shows and reports a choice. 0 keeps the one that was made before.
    void init(int selectId = 0);

    [[nodiscard]] int index() const { return m_index; }

    /// Told of the choice after every `init` and every tap that changes it.
    Callback<void(int)> callBack;

protected:
    void onCreate() override;

private:
    void onBarTouch(const TouchEvent& event);
    void choose(int index);

    Image* m_selectImg = nullptr;
    Image* m_highlight = nullptr;
    int m_index = 0;
};

} // namespace ruvid::widgets
