#pragma once

#include "engine/controls/Label.hpp"

namespace ruvid::ui {

/// The game's label. Given a `maxWidth`, it aligns itself inside that width and wraps at it.
///
/// It aligns by moving, so after a layout `x` and `y` read back the position that was written plus the
/// alignment's offset. Always write absolute positions.
class GLabel : public Label {
public:
    [[nodiscard]] HAlign hAlign() const { return m_hAlign; }
    void setHAlign(HAlign align);

    [[nodiscard]] VAlign vAlign() const { return m_vAlign; }
    void setVAlign(VAlign align) { change(m_vAlign, align); }

    /// 0 for none.
    [[nodiscard]] int maxWidth() const { return m_maxWidth; }
    void setMaxWidth(double width);

    /// The height that the text is aligned in; 0 for none.
    void setMaxHeight(double height);

    /// A label is always as large as its text: a width is taken as `maxWidth`, and a height is not taken.
    void setWidth(double width) override { setMaxWidth(width); }
    void setHeight(double) override {}

    void setX(double x) override;
    void setY(double y) override;

    [[nodiscard]] bool isBitmapLabel() const;

    /// Whether the present text was too wide for `maxWidth`, and has been wrapped.
    [[nodiscard]] bool wordWrap() const;

protected:
    void layout() override;

private:
    void align();

    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Center;
    int m_maxWidth = 0;
    int m_maxHeight = 0;
    Point m_requested;
    Point m_offset;
    bool m_alignPending = false;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::GLabel;
}
