/*
 * Ties a station's skill, its level in the game model and its workers together. `updata` is the
 * way in for a refresh: it redraws the button, lets the skill follow the manager, hands the
 * level's row to `applyLevel` and sets a managed crew going. The skill reports back through
 * `updated`, which ends in `setFactors`. A station must have called `addUpgradeButton` before the
 * first `updata`, since the button is used without a test.
 */
#include "mine/stations/StationView.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "mine/stations/ManagerItem.hpp"
#include "mine/stations/UpgradeButton.hpp"
#include "model/GameWorldModelLocator.hpp"

namespace ruvid::mine {

StationView::StationView(StationId id) : m_id(id) {
    m_skill.updated.connect({this, [this] { setFactors(m_skill.factors()); }});
    NResponder::add(ApplicationCMD::SELECT_WORLD, {this, &StationView::onMineChanged});
}

void StationView::updata() {
    const auto& world = GameWorldModelLocator::instance();
    m_upgradeButton->updata();
    // Comes before the workers are started, so that they set out under the present manager's
    // factors.
    m_skill.follow(world.managerId(m_id));

    const Band* band =
        config::RuvidMetadataManager::instance().getWorkerData(m_id.type, world.stationLevel(m_id));
    if (!band)
        return Log::error(this, "PsCfgWorkplaceBoost is null");
    applyLevel(*band);
    // Runs on every refresh, so `startAll` has to leave workers alone who are already on a trip.
    if (isManaged())
        startAll();
}

bool StationView::isManaged() const {
    return GameWorldModelLocator::instance().managerId(m_id) > 0;
}

UpgradeButton& StationView::addUpgradeButton(Sprite& part, Point position) {
    m_upgradeButton = &part.addAt<UpgradeButton>(position, m_id);
    return *m_upgradeButton;
}

void StationView::addManagerSlot(Sprite& part, Point position) {
    auto& slot = part.addAt<ManagerItem>(position, m_id, m_skill);
    // The slot is hidden while the tutorial's phase is running. The handler is tied to the slot,
    // which it holds by reference, and not to the station.
    NResponder::add(ApplicationCMD::NEWBIE_PHASE,
                    {&slot, [&slot](bool running) { slot.setVisible(!running); }});
}

void StationView::startByTapOn(DisplayObject& workers, int tutorialStep) {
    // Any touch that began on them counts, since they may have walked out from under the finger.
    workers.touched.connect({this, [this](const TouchEvent& event) {
                                 if (event.touch.phase == TouchPhase::Ended)
                                     onTap();
                             }});
    // Takes the same path as a finger, so under a manager it does nothing.
    NResponder::add(ApplicationCMD::NEWBIE_STEP, {this, [this, tutorialStep](int step) {
                                                      if (step == tutorialStep)
                                                          onTap();
                                                  }});
}

Haulage StationView::haulage(const Band& band) const {
    // Skill factors are left out here; a carrier applies them himself at each step of his trip.
    return {GameWorldModelLocator::instance().economy().tripValue(m_id), band.walkingSpeed()};
}

void StationView::onTap() {
    if (!isManaged())
        startOne();
}

void StationView::onMineChanged() {
    // Vacating the skill first stops its countdown and takes its factors away. The record keeps
    // its moments, so `updata` can take the phase up again later.
    m_skill.follow(0);
    initClear();
}

void StationView::setFactors(const model::SkillFactors& factors) {
    // The exchange stores the new factors and yields the old ones for the comparison. The calls
    // below thus see the new value, and a repeated `updated` ends here.
    if (std::exchange(m_factors, factors) == factors)
        return;
    m_upgradeButton->updateArrow();
    onFactorsChanged();
}

} // namespace ruvid::mine
