/*
 * Runs one pointing step. Executing it looks the target up by name, has TutorialModal point at it
 * and listens for touches on the target itself; the end of such a touch finishes the step and
 * reports it as passed. The target is held weakly, so a pending step does not keep it alive.
 */
#include "widgets/tutorial/PointStep.hpp"

#include "framework/number/NumberText.hpp"
#include "sdk/analytics/FirebaseManager.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "widgets/tutorial/TutorialModal.hpp"

namespace ruvid::widgets {

// "10|-20" splits at index 2 into 10 and -20, while "1|2|3" gives none because of its second bar.
std::optional<Point> PointStep::parseOffset(std::string_view text) {
    const auto bar = text.find('|');
    if (bar == std::string_view::npos || text.find('|', bar + 1) != std::string_view::npos)
        return std::nullopt;
    const auto x = parseNumber(text.substr(0, bar));
    const auto y = parseNumber(text.substr(bar + 1));
    if (!x || !y)
        return std::nullopt;
    return Point{*x, *y};
}

void PointStep::parseParameters() {
    m_uiName = parameters().uiName;
    m_tip = parameters().tip;
    m_arrowDirection = parameters().arrowDirection;
    m_arrowOffset = parseOffset(parameters().arrowOffset);
}

void PointStep::execute() {
    // Lets a step be executed again without leaving the earlier run's listener on its old target.
    releaseTarget();
    DisplayObject* target = UIModelLocator::instance().getUI(m_uiName);
    if (!target)
        return;

    m_uiInstance = shared(*target);
    TutorialModal::instance().pointTarget(
        target, m_tip, m_arrowDirection, m_arrowOffset,
        TutorialModal::ModalData{.hasModal = true, .func = stepInfo().stepID});
    target->touched.connect({this, &PointStep::onTargetTouch});
    report("Tutorial_Start");
}

void PointStep::end() {
    releaseTarget();
    report("Tutorial_Pass");
}

void PointStep::onTargetTouch(const TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Ended)
        end();
}

void PointStep::releaseTarget() {
    // The field is emptied first, so a second call finds nothing to disconnect; a target that is
    // already gone is skipped.
    if (const auto target = std::exchange(m_uiInstance, {}).lock())
        target->touched.disconnectAll(this);
}

void PointStep::report(const std::string& event) const {
    sdk::FirebaseManager::instance().event(event, "stepID", std::to_string(stepInfo().stepID), "uiName",
                                           m_uiName);
}

} // namespace ruvid::widgets
