#pragma once

#include "engine/display/DisplayObject.hpp"
#include "widgets/tutorial/TutorialStep.hpp"

namespace ruvid::widgets {

/// A step that points at a registered object, and is passed when the player first touches the object itself.
/// When nothing is registered under the name, the step is dropped.
class PointStep : public TutorialStep {
public:
    explicit PointStep(NewbieStepInfoData stepInfo) : TutorialStep(std::move(stepInfo)) {}

    void execute() override;

protected:
    void end() override;

private:
    void onTargetTouch(const TouchEvent& event);
    void releaseTarget();
    void report(const std::string& event) const;

    std::weak_ptr<DisplayObject> m_uiInstance;
};

} // namespace ruvid::widgets
