#pragma once

#include "platform/core/Owner.hpp"
#include "platform/core/Time.hpp"

#include <memory>
#include <string>

namespace ruvid::widgets {

/// What a pointing step is given, in the order in which a step's record lists it.
struct NewbieParameters {
    std::string uiName; ///< The target's name in `ui::UIModelLocator`.
    std::string tip;
    int arrowDirection = 1;
    std::string arrowOffset; ///< "x|y", such as "10|-20"; any other text moves nothing.
};

/// The record of one step of a tutorial.
struct NewbieStepInfoData {
    int stepID = 0;
    /// Kept with the record; the stations that carry a step on time the next one themselves.
    int autoJumpTime = 0;
    /// The kind of step, which `TutorialStep::create` has chosen by the time a step holds its record.
    int newbieType = 0;
    NewbieParameters newbieParameters;
    std::string extraInfo;
};

/// One step of a tutorial. It takes part for as long as somebody holds it.
///
/// A kind of step reads its parameters once it is made, acts on `execute`, and is done at `end`.
class TutorialStep : public Owner {
public:
    /// The pause between a step being done and the next one being shown.
    static constexpr Milliseconds stepTime = 6500ms;
    /// The elevator's trip is done a second sooner than the other stations' work.
    static constexpr Milliseconds elevatorStepTime = stepTime - 1000ms;

    /// The step that a record describes. Pointing is the only kind there is.
    [[nodiscard]] static std::shared_ptr<TutorialStep> create(const NewbieStepInfoData& stepInfo);

    virtual void execute() {}

    [[nodiscard]] const NewbieStepInfoData& stepInfo() const { return m_stepInfo; }
    [[nodiscard]] const NewbieParameters& parameters() const { return m_stepInfo.newbieParameters; }

protected:
    explicit TutorialStep(NewbieStepInfoData stepInfo) : m_stepInfo(std::move(stepInfo)) {}

    virtual void parseParameters() {}
    virtual void end() {}

private:
    void onCreate() override { parseParameters(); }

    NewbieStepInfoData m_stepInfo;
};

} // namespace ruvid::widgets
