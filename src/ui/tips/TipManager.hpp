#pragma once

#include "platform/core/Timer.hpp"
#include "ui/stage/ResizeObject.hpp"
#include "ui/tips/TipOptions.hpp"

namespace ruvid::engine {
class Stage;
}

namespace ruvid::ui {

class AlertQueue;
class BaseTipRenderer;

/// Shows passing messages: alerts that wait for an answer, tips in a small box, and bubbles that float away.
/// One that is asked for while the application is inactive waits until it is active again.
///
///     TipManager::bubble(text, this, {.size = 25, .bold = true});
///     TipManager::alert(text, {.accept = {.callBack = {this, &Updater::update}}, .hasRefuse = false});
class TipManager : public Singleton<TipManager> {
public:
    using Renderer = std::shared_ptr<BaseTipRenderer>;

    /// A text, or the means to get it at the moment it is shown.
    using TipSource = std::variant<std::string, Callback<std::string()>>;

    TipManager();
    ~TipManager() override;

    /// Needs the styles. Alerts that were asked for earlier are shown now; tips and bubbles have been
    /// dropped.
    static void initialize(engine::Stage& stage);

    /// Alerts show one at a time, in order; one that repeats the last is left out. Gives false when the
    /// player has switched this alert off.
    static bool alert(std::string message, AlertOptions options = {});

    /// Whether an alert is on display.
    [[nodiscard]] static bool isAlerting();

    /// Closes the alert on display without an answer.
    static void onStageModalTouch();

    /// A tip goes at the next touch or after `delay`, unless that is 0. Without an alignment it shows where
    /// the last touch began.
    static void tip(std::string text, Milliseconds delay = 2s, std::optional<Align> align = Align::CENTER,
                    Point offset = {}, Renderer renderer = nullptr);

    /// Over `target`, or over the middle of the layout. The text may hold markup.
    static void bubble(std::string text, DisplayObject* target = nullptr, const BubbleOptions& options = {},
                       Callback<> onComplete = {});
    static void bubble(BubbleContent content, DisplayObject* target = nullptr,
                       const BubbleOptions& options = {}, Callback<> onComplete = {});

    /// Has a touch on `target` show a tip: at the touch, or where `resizeObject` says. A target that is
    /// registered again keeps its renderer.
    static void registTip(DisplayObject& target, TipSource tip, Milliseconds delay = 0ms,
                          std::optional<ResizeObject> resizeObject = {}, Renderer renderer = nullptr);
    static void unRegistTip(const DisplayObject& target);

private:
    struct Tooltip {
        const DisplayObject* target;
        std::weak_ptr<const void> lifetime;
        TipSource tip;
        Milliseconds delay;
        std::optional<ResizeObject> resizeObject;
        Renderer renderer;
    };

    [[nodiscard]] const Tooltip* findTooltip(const DisplayObject* target) const;
    void onStageTouch(TouchEvent& event);
    void showTooltip(const Tooltip& tooltip);
    void showTip(const Renderer& renderer, const std::string& text, std::optional<ResizeObject> alignment,
                 Milliseconds delay);
    void hideTip();

    std::unique_ptr<AlertQueue> m_alerts;
    Renderer m_defaultRenderer;
    Renderer m_currentRenderer;
    const DisplayObject* m_currentTarget = nullptr;
    Point m_touchPoint;
    std::vector<Tooltip> m_tooltips;
    platform::Timer m_hideTimer;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::TipManager;
}
