#pragma once

#include "engine/display/Sprite.hpp"
#include "mine/stations/Haulage.hpp"
#include "mine/stations/ManagerSkill.hpp"
#include "model/Station.hpp"
#include "model/records/MineState.hpp"

namespace ruvid::protocol {
struct PsCfgWorkplaceBoost;
}

namespace ruvid::mine {

class UpgradeButton;

/// What a shaft, the elevator and the warehouse have in common: an upgrade button, a manager with a skill,
/// and workers who make one trip for each tap until that manager keeps them going.
class StationView : public Sprite, public model::Station {
public:
    /// Takes the station's level and manager from the game model.
    void updata();

    [[nodiscard]] StationId id() const { return m_id; }
    [[nodiscard]] bool isManaged() const;

    [[nodiscard]] model::SkillFactors skillFactors() const override { return m_factors; }
    void removeBuff() override { setFactors({}); }

protected:
    /// The row of the band that the station's level lies in.
    using Band = protocol::PsCfgWorkplaceBoost;

    explicit StationView(StationId id);

    // A station calls each of these once, at its place in the order of drawing, on itself or on a part of it.

    UpgradeButton& addUpgradeButton(Sprite& part, Point position);
    void addManagerSlot(Sprite& part, Point position);

    /// Makes a tap on `workers`, or on the tutorial's pointer at them, start a trip.
    void startByTapOn(DisplayObject& workers, int tutorialStep);

    /// What the elevator or a carrier can do at the station's level.
    [[nodiscard]] Haulage haulage(const Band& band) const;

    /// Brings the pictures and the workers' strength in line with the level and the mine.
    virtual void applyLevel(const Band& band) = 0;

    virtual void onFactorsChanged() {}

    /// Sends one worker who is free on a trip; or every one of them.
    virtual void startOne() = 0;
    virtual void startAll() = 0;

    /// Calls everybody back for another mine. The ore that is on its way is lost.
    virtual void initClear() = 0;

private:
    void onTap();
    void onMineChanged();
    void setFactors(const model::SkillFactors& factors);

    StationId m_id;
    ManagerSkill m_skill;
    model::SkillFactors m_factors;
    UpgradeButton* m_upgradeButton = nullptr;
};

} // namespace ruvid::mine
