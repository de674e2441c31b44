#include "widgets/tutorial/PointStep.hpp"

#include "sdk/analytics/FirebaseManager.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "widgets/tutorial/TutorialModal.hpp"

namespace ruvid::widgets {

void PointStep::execute() {
    releaseTarget();
    DisplayObject* target = UIModelLocator::instance().getUI(stepInfo().uiName);
    if (!target)
        return;

    m_uiInstance = shared(*target);
    TutorialModal::instance().pointTarget(*target, stepInfo());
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
                                           stepInfo().uiName);
}

} // namespace ruvid::widgets
