#include "widgets/tutorial/PointStep.hpp"

#include "sdk/analytics/FirebaseManager.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "widgets/tutorial/TutorialModal.hpp"

#include <charconv>
#include <cmath>

namespace ruvid::widgets {

namespace {

/// The whole of `text`, spaces around it aside, as a finite number.
std::optional<double> numberIn(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Point> PointStep::parseOffset(std::string_view text) {
    const auto bar = text.find('|');
    if (bar == std::string_view::npos || text.find('|', bar + 1) != std::string_view::npos)
        return std::nullopt;
    const auto x = numberIn(text.substr(0, bar));
    const auto y = numberIn(text.substr(bar + 1));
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
    if (const auto target = std::exchange(m_uiInstance, {}).lock())
        target->touched.disconnectAll(this);
}

void PointStep::report(const std::string& event) const {
    sdk::FirebaseManager::instance().event(event, "stepID", std::to_string(stepInfo().stepID), "uiName",
                                           m_uiName);
}

} // namespace ruvid::widgets
