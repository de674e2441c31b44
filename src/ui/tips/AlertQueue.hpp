#pragma once

#include "ui/tips/TipOptions.hpp"

#include <array>
#include <deque>

namespace ruvid::ui {

class GAlert;

/// The alerts that wait for an answer. The oldest is on display, over a blocker that dims the game.
class AlertQueue : public Owner {
public:
    /// Makes the boxes, which need the styles. Until then alerts only gather.
    void start();

    void add(const AlertData& alert);

    [[nodiscard]] bool isShowing() const { return boxOfHead() != nullptr; }

    /// Moves on from the alert on display without an answer.
    void dismiss();

private:
    /// Null when there is nothing to show, or nothing to show it in.
    [[nodiscard]] GAlert* boxOfHead() const;
    void showHead();
    void onBoxClosed();

    std::array<std::shared_ptr<GAlert>, 2> m_boxes;
    std::shared_ptr<Sprite> m_blocker;
    std::deque<AlertData> m_alerts;
    /// Of the alert that was added last since a box closed.
    std::optional<std::string> m_lastMessage;
};

} // namespace ruvid::ui
