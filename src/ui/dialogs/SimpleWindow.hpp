#pragma once

#include "ui/windows/TextureWindow.hpp"

namespace ruvid::ui {

/// A landscape frame of 960 by 600 on a picture, with a box for the content.
class SimpleWindow : public TextureWindow {
public:
    using TextureWindow::TextureWindow;

    /// Shifts the box and the content sideways, if it is set before they are built.
    int offsetX = 0;

protected:
    void initialize() override;

    /// What the close button does.
    virtual void closeWindow() { hide(); }

    /// These are there once `initialize` has run.
    [[nodiscard]] Sprite& windowContainer() const { return *m_windowContainer; }
    [[nodiscard]] DisplayObject& windowBox() const { return *m_windowBox; }

private:
    Sprite* m_windowContainer = nullptr;
    std::shared_ptr<DisplayObject> m_windowBox;
};

} // namespace ruvid::ui
