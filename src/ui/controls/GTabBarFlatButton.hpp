#pragma once

#include "ui/controls/GButton.hpp"

namespace ruvid::ui {

/// A text tab of a flat window group: white while it is selected, and bronze while it is not.
class GTabBarFlatButton : public GButton {
public:
    GTabBarFlatButton();

    /// Short Chinese labels are set larger, so that they fill the tab.
    [[nodiscard]] double getTextSize(double normalSize) const;

protected:
    void layout() override;
};

} // namespace ruvid::ui
