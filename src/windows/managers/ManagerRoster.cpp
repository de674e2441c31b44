/*
 * Moves managers between a station's post and the waiting list of its type, and handles the gold
 * for hiring and selling. Hiring, assigning and unassigning work on `m_station` and end in
 * `announceChange()`, which saves before it dispatches. Selling needs no station, as it finds the
 * list through the manager's own record.
 */
#include "windows/managers/ManagerRoster.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"

namespace ruvid::windows {

using config::RuvidMetadataManager;

namespace {

constexpr int nameCount = 255;

GameWorldModelLocator& world() {
    return GameWorldModelLocator::instance();
}

model::ManagerVO drawManager(WorkerType type, const BigDecimal& price) {
    const auto& tables = RuvidMetadataManager::instance();
    const auto templates = tables.getManagerList(type);
    // The list must not be empty; `hire()` makes sure of that through `hirePrice()`. Three
    // templates give the indices 0 to 2.
    const auto& director = *templates[StringUtils::randRange(0, static_cast<int>(templates.size()) - 1)];
    const int nameId = StringUtils::randRange(1, nameCount);
    const auto* name = tables.getDirectorName(nameId);
    // The price paid is kept in the record, because `sell()` reckons the refund from it and not
    // from the price of the day.
    return {.managerId = world().nextManagerId(),
            .templetId = director.id(),
            .managerType = type,
            .managerName = name ? name->name() : "",
            .nameId = nameId,
            .costValue = price};
}

} // namespace

std::vector<Manager> ManagerRoster::waiting(DirectorEffectType effect) const {
    std::vector<Manager> managers;
    // Ids without a record or a template are left out, so callers may use `director` without a
    // test.
    for (const int id : world().waitingManagers(m_station.type))
        if (auto manager = Manager::find(id);
            manager && manager->director && manager->director->effectType() == effect)
            managers.push_back(std::move(*manager));
    return managers;
}

std::optional<BigDecimal> ManagerRoster::hirePrice() const {
    if (RuvidMetadataManager::instance().getManagerList(m_station.type).empty())
        return std::nullopt;
    return model::Formulas::buyManagerCost(world().hireCount(m_station.type));
}

std::optional<Manager> ManagerRoster::hire() const {
    const auto price = hirePrice();
    // The charge comes last, so a missing price costs nothing, and a failed charge leaves the
    // managers untouched.
    if (!price || !LoginModelLocator::instance().charge(Currency::Gold, *price))
        return std::nullopt;

    const model::ManagerVO record = drawManager(m_station.type, *price);
    world().updataManagerData(record);
    ++world().hireCount(m_station.type);
    if (Manager::at(m_station))
        world().waitingManagers(m_station.type).push_back(record.managerId);
    else
        world().setManagerId(m_station, record.managerId);
    announceChange();
    return Manager::find(record.managerId);
}

void ManagerRoster::assign(int managerId) const {
    // Only a waiting manager can be assigned. A second press for the same id finds nothing to
    // erase and returns before the post is cleared.
    if (std::erase(world().waitingManagers(m_station.type), managerId) == 0)
        return;
    // If the post was held, this announces a change of its own. Listeners then run once while the
    // post is vacant and the new manager is neither waiting nor assigned.
    unassign();
    world().setManagerId(m_station, managerId);
    announceChange();
}

void ManagerRoster::unassign() const {
    auto manager = Manager::at(m_station);
    if (!manager)
        return;
    if (model::Station* station = world().station(m_station))
        station->removeBuff();

    model::ManagerVO& record = manager->record;
    // With the time at 1000, a skill due to run until 1030 and a cool-down of 60, `dueTime`
    // becomes 1060 and the last 30 seconds are lost. If `cdTime` was already 0, a cool-down under
    // way keeps its end.
    if (std::exchange(record.cdTime, 0) != 0 && manager->director)
        record.dueTime = StringUtils::getUtcTimes() + manager->director->cdTimeSeconds();
    record.dueTime = std::max<PersistentTime>(record.dueTime, 0);
    // `record` belongs to a local copy, so the new times count only once they are written back.
    world().updataManagerData(record);

    world().setManagerId(m_station, 0);
    world().waitingManagers(m_station.type).push_back(record.managerId);
    announceChange();
}

void ManagerRoster::sell(int managerId, Refund refund) {
    const auto record = world().getManagerData(managerId);
    // Taking the id off the list is what permits the payment, so it has to come first: a repeated
    // call erases nothing and pays nothing.
    if (!record || std::erase(world().waitingManagers(record->managerType), managerId) == 0)
        return;

    // Added exactly: cut to the usual four digits, the refund for an early hire would come to nothing.
    auto& wallet = LoginModelLocator::instance();
    const BigDecimal proceeds = record->costValue * (refund == Refund::Full ? 1 : 0.5);
    wallet.setBalance(Currency::Gold, wallet.goldValue->add(proceeds, BigDecimal::exact));

    NResponder::dispatch(ApplicationCMD::MANAGER_DELETE, managerId);
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
}

void ManagerRoster::announceChange() const {
    world().savePlayerData();
    NResponder::dispatch(ApplicationCMD::MANAGER_CHANGE, m_station.index);
}

} // namespace ruvid::windows
