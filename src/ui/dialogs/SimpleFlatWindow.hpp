#pragma once

#include "ui/windows/TextureWindow.hpp"

namespace ruvid::ui {

class GLabel;

/// A landscape frame of 1280 by 720 with a title bar, which dims whatever of the layout it leaves uncovered.
class SimpleFlatWindow : public TextureWindow {
public:
    static constexpr Size designSize{1280, 720};
    static constexpr double titleBarHeight = 56;

    using TextureWindow::TextureWindow;

protected:
    void initialize() override;

    /// What the close button does.
    virtual void closeWindow() { hide(); }

    /// It is there once `initialize` has run.
    [[nodiscard]] GLabel& labelTitle() const { return *m_labelTitle; }

private:
    void addBackground();
    void addTitleBar();
    void addCurtains();

    GLabel* m_labelTitle = nullptr;
};

} // namespace ruvid::ui
