/*
 * Runs the warehouse by passing signals between its carriers, the chute and the income display.
 * `applyLevel` sizes the crew and gives out the route, and `startOne` or `startAll` sends carriers
 * off. Their `arrived` and `left` switch the chute on and off, and the chute's `poured` makes
 * their goods appear. The trip itself, with its ore and gold, is the carriers' own affair.
 */
#include "mine/warehouse/CarryWorkLayer.hpp"

#include "mine/warehouse/CarrierYard.hpp"
#include "mine/warehouse/CarryWorker.hpp"
#include "mine/warehouse/IncomeFloat.hpp"
#include "mine/warehouse/OreChute.hpp"
#include "protocol/tables/MineRows.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "widgets/tutorial/NewbieGuide.hpp"
#include "widgets/tutorial/TutorialModal.hpp"
#include "widgets/tutorial/TutorialStep.hpp"

namespace ruvid::mine {

using widgets::NewbieGuide;
using widgets::TutorialModal;

namespace {

constexpr Point managerPosition{830, 930};
constexpr Point upgradeButtonPosition{880, 690};
constexpr Point yardPosition{300, 948};

} // namespace

CarryWorkLayer::CarryWorkLayer() : StationView(StationId::warehouse()) {
    m_chute = &add<OreChute>();
    addManagerSlot(*this, managerPosition);
    addUpgradeButton(*this, upgradeButtonPosition);
    m_yard = &addAt<CarrierYard>(yardPosition);
    m_income = &add<IncomeFloat>();

    startByTapOn(*m_yard, TutorialModal::CARRYWORKERITEM);
    UIModelLocator::instance().addUI(NewbieGuide::carriersName, *m_yard);
}

void CarryWorkLayer::setHeadCount(std::size_t count) {
    while (m_crew.size() < count)
        addCarrier();
    // The last to come are the first to go, so the indices stay without gaps, and the first
    // carrier, who reports the income, is kept while there is a crew.
    for (; m_crew.size() > count; m_crew.pop_back())
        m_crew.back()->removeFromParent();
}

void CarryWorkLayer::addCarrier() {
    // The count is taken before the new child is added, so the first carrier gets index 0.
    auto& carrier = m_yard->add<CarryWorker>(*this, m_yard->numChildren());
    carrier.arrived.connect({this, &CarryWorkLayer::onCarrierArrived});
    carrier.left.connect({this, &CarryWorkLayer::updateChute});
    // Reaches the whole crew, but a carrier without a load shows nothing.
    m_chute->poured.connect({&carrier, &CarryWorker::showGoods});
    // One carrier speaks for the crew, whose deliveries would otherwise hide one another.
    if (m_crew.empty())
        carrier.delivered.connect({m_income, &IncomeFloat::show});
    m_crew.push_back(&carrier);
}

void CarryWorkLayer::onCarrierArrived() {
    updateChute();
    NewbieGuide::showAfter(widgets::TutorialStep::stepTime, TutorialModal::UPGREADBTN);
}

void CarryWorkLayer::updateChute() {
    // Counted afresh each time, because several may load at once and one who leaves mustn't cut
    // off the others. A carrier has to set his state before he sends a signal.
    m_chute->setPouring(std::ranges::count(m_crew, CarryWorker::State::Loading, &CarryWorker::state) > 0);
}

void CarryWorkLayer::applyLevel(const Band& band) {
    // Comes first, so that new carriers get the route as well.
    setHeadCount(band.workers());
    const CarryWorker::Route route{haulage(band), band.walkingDistance()};
    for (CarryWorker* carrier : m_crew)
        carrier->setRoute(route);
}

void CarryWorkLayer::startOne() {
    for (CarryWorker* carrier : m_crew)
        if (carrier->playCome())
            return;
}

void CarryWorkLayer::startAll() {
    std::ranges::for_each(m_crew, &CarryWorker::playCome);
}

void CarryWorkLayer::initClear() {
    std::ranges::for_each(m_crew, &CarryWorker::doStop);
    m_income->hide();
    // `doStop` sends no `left`, so the chute has to be told here.
    updateChute();
}

} // namespace ruvid::mine
