#pragma once

#include "platform/core/Owner.hpp"
#include "platform/core/Time.hpp"
#include "platform/graphics/Geometry.hpp"

#include <optional>
#include <string>

namespace ruvid::widgets {

/// What a step points at, and what it says there.
struct NewbieStepInfoData {
    int stepID = 0;
    std::string uiName; ///< The target's name in `ui::UIModelLocator`.
    std::string tip;
    Point arrowOffset;
};

/// One step of a tutorial. It takes part for as long as somebody holds it.
class TutorialStep : public Owner {
public:
    /// The pause between a step being done and the next one being shown.
    static constexpr Milliseconds stepTime = 6500ms;

    [[nodiscard]] static std::shared_ptr<TutorialStep> create(NewbieStepInfoData stepInfo);

    virtual void execute() = 0;

protected:
    explicit TutorialStep(NewbieStepInfoData stepInfo) : m_stepInfo(std::move(stepInfo)) {}

    [[nodiscard]] const NewbieStepInfoData& stepInfo() const { return m_stepInfo; }
    virtual void end() = 0;

private:
    NewbieStepInfoData m_stepInfo;
};

} // namespace ruvid::widgets
