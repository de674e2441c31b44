#include "windows/managers/Manager.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "model/GameWorldModelLocator.hpp"

namespace ruvid::windows {

std::optional<Manager> Manager::find(int managerId, std::optional<StationId> post) {
    const auto record = GameWorldModelLocator::instance().getManagerData(managerId);
    if (!record)
        return std::nullopt;
    return Manager{*record, config::RuvidMetadataManager::instance().getDirector(record->templetId), post};
}

std::optional<Manager> Manager::at(StationId station) {
    return find(GameWorldModelLocator::instance().managerId(station), station);
}

SkillStatus Manager::skill() const {
    using enum SkillStatus::Phase;
    const PersistentTime now = StringUtils::getUtcTimes();
    if (record.cdTime > now)
        return {Running, record.cdTime - now};
    if (record.dueTime > now)
        return {Cooling, record.dueTime - now};

    // The record's whole seconds run out a moment before the scene ends the skill. Were it offered again in
    // that moment, it would escape its cool-down.
    if (post && GameWorldModelLocator::instance().skillFactors(*post) != model::SkillFactors())
        return {Running};
    return {Ready};
}

void Manager::startSkill() const {
    if (skill().phase == SkillStatus::Phase::Ready)
        NResponder::dispatch(ApplicationCMD::MANAGER_START_BUFF, id());
}

} // namespace ruvid::windows
