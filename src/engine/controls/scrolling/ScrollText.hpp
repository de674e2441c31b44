#pragma once

#include "engine/controls/scrolling/Scroller.hpp"
#include "engine/text/TextField.hpp"

namespace ruvid::engine {

/// A long text that is wrapped to the control's width and scrolls up and down.
class ScrollText : public Scroller {
public:
    explicit ScrollText(Size size);

    [[nodiscard]] const std::string& text() const { return m_field.text(); }

    /// Goes back to the top.
    void setText(std::string_view text);
    void setHtml(bool html);
    void setTextFormat(const TextFormat& format);

    void setWidth(double width) override;

private:
    TextField& m_field;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::ScrollText;
}
