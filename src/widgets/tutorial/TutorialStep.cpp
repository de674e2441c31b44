#include "widgets/tutorial/TutorialStep.hpp"

#include "widgets/tutorial/PointStep.hpp"

namespace ruvid::widgets {

std::shared_ptr<TutorialStep> TutorialStep::create(NewbieStepInfoData stepInfo) {
    return make<PointStep>(std::move(stepInfo));
}

} // namespace ruvid::widgets
