#include "mine/stations/ManagerSkill.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/clocks/TimerManager.hpp"
#include "ui/stage/ScaleManager.hpp"

namespace ruvid::mine {

ManagerSkill::ManagerSkill() {
    NResponder::add(ApplicationCMD::MANAGER_START_BUFF, {this, &ManagerSkill::startIfNamed});
}

void ManagerSkill::follow(int managerId) {
    const bool wasRunning = m_phase == Phase::Running && managerId == m_managerId;
    const auto manager = GameWorldModelLocator::instance().getManagerData(managerId);
    m_managerId = managerId;
    m_director = manager ? config::RuvidMetadataManager::instance().getDirector(manager->templetId) : nullptr;

    const PersistentTime now = StringUtils::getUtcTimes();
    if (!m_director)
        enter(Phase::Vacant);
    else if (manager->dueTime > now)
        enter(Phase::Cooling, manager->dueTime - now);
    else if (manager->cdTime > now)
        enter(Phase::Running, manager->cdTime - now);
    else if (wasRunning && manager->cdTime != 0)
        endPhase(); // The record's whole seconds run out a little before the clock does.
    else
        enter(Phase::Ready);
}

void ManagerSkill::start() {
    if (m_director && !ScaleManager::canNotClick())
        store(StringUtils::getUtcTimes() + m_director->durationTimeSeconds(), 0);
}

model::SkillFactors ManagerSkill::factors() const {
    model::SkillFactors factors;
    if (m_phase == Phase::Running)
        factors.set(m_director->effectType(), m_director->effectNumber());
    return factors;
}

std::string ManagerSkill::timeLeft() const {
    return m_clock ? m_clock->leftTimeFormat() : std::string();
}

void ManagerSkill::startIfNamed(int managerId) {
    if (managerId == m_managerId)
        start();
}

void ManagerSkill::enter(Phase phase, std::int64_t seconds) {
    releaseClock();
    m_phase = phase;
    if (seconds > 0) {
        m_clock = TimerManager::addClock(fmt::format("manager{}", m_managerId), static_cast<double>(seconds));
        m_clock->registCallBack({this, &ManagerSkill::endPhase}, {this, &ManagerSkill::tick});
    }
    updated.emit();
}

void ManagerSkill::endPhase() {
    if (m_phase == Phase::Cooling)
        return store(0, 0);

    const WorkerType station = m_director->directorType();
    store(0, StringUtils::getUtcTimes() + m_director->cdTimeSeconds());
    NResponder::dispatch(ApplicationCMD::MANAGER_BUFF_END, station);
}

void ManagerSkill::store(PersistentTime skillEnd, PersistentTime coolDownEnd) {
    auto& world = GameWorldModelLocator::instance();
    if (auto manager = world.getManagerData(m_managerId)) {
        manager->cdTime = skillEnd;
        manager->dueTime = coolDownEnd;
        world.updataManagerData(*manager);
    }
    follow(m_managerId);
}

void ManagerSkill::releaseClock() {
    if (const auto clock = std::exchange(m_clock, nullptr)) {
        clock->removeCallBack({this, &ManagerSkill::endPhase}, {this, &ManagerSkill::tick});
        clock->stop();
    }
}

} // namespace ruvid::mine
