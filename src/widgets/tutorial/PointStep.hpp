#pragma once

#include "engine/display/DisplayObject.hpp"
#include "widgets/tutorial/TutorialStep.hpp"

#include <optional>

namespace ruvid::widgets {

/// A step that points at a registered object, and is passed when the player first touches the object itself.
/// When nothing is registered under the name, the step is dropped.
class PointStep : public TutorialStep {
public:
    explicit PointStep(NewbieStepInfoData stepInfo) : TutorialStep(std::move(stepInfo)) {}

    /// Two numbers joined by a vertical bar, such as "10|-20"; none for any other text.
    [[nodiscard]] static std::optional<Point> parseOffset(std::string_view text);

    void execute() override;

    [[nodiscard]] const std::string& uiName() const { return m_uiName; }
    [[nodiscard]] const std::string& tip() const { return m_tip; }
    [[nodiscard]] int arrowDirection() const { return m_arrowDirection; }
    [[nodiscard]] const std::optional<Point>& arrowOffset() const { return m_arrowOffset; }

protected:
    void parseParameters() override;
    void end() override;

private:
    void onTargetTouch(const TouchEvent& event);
    void releaseTarget();
    void report(const std::string& event) const;

    std::string m_uiName;
    std::string m_tip;
    int m_arrowDirection = 1;
    std::optional<Point> m_arrowOffset;
    std::weak_ptr<DisplayObject> m_uiInstance;
};

} // namespace ruvid::widgets
