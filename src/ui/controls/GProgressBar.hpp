#pragma once

#include "engine/controls/ProgressBar.hpp"
#include "ui/controls/GLabel.hpp"

namespace ruvid::ui {

/// A progress bar that can carry a line of text, and can fill from the right.
class GProgressBar : public ProgressBar {
public:
    /// The text shows once it has a format.
    void setStateText(std::string_view text);
    void setStateTextFormat(const TextFormat& format);

    /// Mirrors the bar about its position, but not its text.
    void setRight();

    /// Null until there is a text or a format.
    [[nodiscard]] GLabel* stateLabel() const { return m_stateLabel.get(); }

protected:
    void layout() override;

private:
    GLabel& label();
    void placeLabel();

    std::shared_ptr<GLabel> m_stateLabel;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::GProgressBar;
}
