#pragma once

#include "ui/navigation/WindowData.hpp"
#include "ui/tips/TipOptions.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::engine {
class CheckBox;
class ScrollContainer;
} // namespace ruvid::engine

namespace ruvid::ui {

class GButton;
class GLabel;

/// The box that shows an alert. `TipManager::alert` opens it.
class GAlert : public Window, public Receives<AlertData> {
protected:
    void initialize() override;
    void onData() override;

private:
    void addMessageArea();
    void addCheckBox();
    void answer(AlertAnswer AlertOptions::*choice);
    void onTicked();
    void onFlagChanged(bool showAgain);

    engine::ScrollContainer* m_scroller = nullptr;
    GLabel* m_label = nullptr;
    engine::CheckBox* m_checkButton = nullptr;
    GButton* m_acceptButton = nullptr;
    GButton* m_refuseButton = nullptr;
    /// The alert that the check box speaks for.
    std::optional<int> m_alertID;
};

} // namespace ruvid::ui
