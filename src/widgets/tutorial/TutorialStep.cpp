/*
 * Makes a PointStep from a record whatever its newbieType says; the copy leaves that field out, so
 * the step's own record holds 0 there.
 */
#include "widgets/tutorial/TutorialStep.hpp"

#include "widgets/tutorial/PointStep.hpp"

namespace ruvid::widgets {

std::shared_ptr<TutorialStep> TutorialStep::create(const NewbieStepInfoData& stepInfo) {
    return make<PointStep>(NewbieStepInfoData{.stepID = stepInfo.stepID,
                                              .autoJumpTime = stepInfo.autoJumpTime,
                                              .newbieParameters = stepInfo.newbieParameters,
                                              .extraInfo = stepInfo.extraInfo});
}

} // namespace ruvid::widgets
