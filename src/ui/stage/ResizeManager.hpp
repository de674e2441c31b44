#pragma once

#include "engine/display/Stage.hpp"
#include "framework/events/Event.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "ui/stage/ResizeObject.hpp"

namespace ruvid::ui {

/// Aligns display objects on the stage: when they are registered or reach it, and after every resize.
/// It does not keep them alive.
class ResizeManager final : public Singleton<ResizeManager> {
public:
    /// Announced after all objects have been placed again.
    static constexpr Event<> RESIZED{"resized"};

    static void initialize(Stage& rootStage, bool autoStart = true);

    /// Follows, or stops following, the stage's own resize signal.
    static void start();
    static void stop();

    /// Does nothing for a target that is registered already.
    static void add(DisplayObject& target, Align align = Align::CENTER, Point offset = {},
                    DisplayObject* relativeSpace = nullptr, Callback<> callBack = {});
    static void addQuick(DisplayObject& target, ResizeObject record);
    static void remove(DisplayObject& target);
    [[nodiscard]] static bool hasResize(const DisplayObject& target);

    /// Places one registered target again.
    static void refresh(DisplayObject& target);

    /// Places all targets again, calls the resize listeners and announces `RESIZED`.
    static void refresh();

    static void addResizeListener(const Callback<>& listener) { instance().m_listeners.connect(listener); }
    static void removeResizeListener(const Callback<>& listener) {
        instance().m_listeners.disconnect(listener);
    }

    /// Where `target` would go in its parent; none while it is off the stage.
    [[nodiscard]] static std::optional<Point> countPosition(const DisplayObject& target,
                                                            Align align = Align::CENTER, Point offset = {},
                                                            const DisplayObject* relativeSpace = nullptr);

    /// The short code of an alignment, from "TL" to "BR".
    [[nodiscard]] static std::string_view getAlignString(Align align);

private:
    struct Entry;

    [[nodiscard]] std::shared_ptr<Entry> find(const DisplayObject& target) const;
    void refreshAll();

    std::weak_ptr<Stage> m_stage;
    std::vector<std::shared_ptr<Entry>> m_entries;
    Signal<> m_listeners;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::ResizeManager;
}
