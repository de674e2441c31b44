/*
 * Works out the phase from two moments in the manager's record: `cdTime`, when the skill ends, and
 * `dueTime`, when the cool-down ends. Each change goes through `store`, which writes the record
 * and has `follow` read it back; `follow` then calls `enter`, which sets the countdown and tells
 * the listeners. When the countdown runs out, `endPhase` stores the next pair of moments, and the
 * round goes on.
 */
#include "mine/stations/ManagerSkill.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/text/NumberFormatter.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/stage/ScaleManager.hpp"

namespace ruvid::mine {

ManagerSkill::ManagerSkill() {
    NResponder::add(ApplicationCMD::MANAGER_START_BUFF, {this, &ManagerSkill::onStartBuff});
}

void ManagerSkill::follow(int managerId) {
    // Must be worked out before `m_managerId` is overwritten.
    const bool wasRunning = m_phase == Phase::Running && managerId == m_managerId;
    const auto manager = GameWorldModelLocator::instance().getManagerData(managerId);
    m_managerId = managerId;
    m_director = manager ? config::RuvidMetadataManager::instance().getDirector(manager->templetId) : nullptr;

    const PersistentTime now = StringUtils::getUtcTimes();
    // The cool-down is tested first and outranks a running skill. A skill of 60 seconds begun at
    // 1000 has a `cdTime` of 1060, so at 1020 it is entered as Running with 40 seconds left. The
    // test for a `cdTime` of 0 keeps `endPhase`, which comes back here with the phase still
    // Running, from being called again when the cool-down lasts 0 seconds.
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

void ManagerSkill::startBuffHandler() {
    // The 0 clears a cool-down, which `follow` would otherwise put before the new run.
    if (m_director && !ScaleManager::canNotClick())
        store(StringUtils::getUtcTimes() + m_director->durationTimeSeconds(), 0);
}

model::SkillFactors ManagerSkill::factors() const {
    model::SkillFactors factors;
    // Running is entered only with a director, so the pointer needs no test here.
    if (m_phase == Phase::Running)
        factors.set(m_director->effectType(), m_director->effectNumber());
    return factors;
}

std::string ManagerSkill::timeLeft() const {
    const bool isTimed = m_phase == Phase::Running || m_phase == Phase::Cooling;
    return isTimed ? NumberFormatter::formatTime(static_cast<double>(m_secondsLeft) * 1000) : "";
}

void ManagerSkill::onStartBuff(int managerId) {
    // The command goes out with a manager's id, and the skills of other managers ignore it.
    if (managerId == m_managerId)
        startBuffHandler();
}

void ManagerSkill::enter(Phase phase, std::int64_t seconds) {
    m_phase = phase;
    if (seconds > 0)
        m_countDown.start(fmt::format("manager{}", m_managerId), seconds, {this, &ManagerSkill::tick},
                          {this, &ManagerSkill::endPhase});
    else
        m_countDown.stop();
    // Sent even if the phase is the same as before, so listeners must bear repeats.
    updated.emit();
}

void ManagerSkill::endPhase() {
    if (m_phase == Phase::Cooling)
        return store(0, 0);

    // Read before `store`, because that calls `follow`, which sets `m_director` anew and may leave
    // it null.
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
    // Done even when the record is gone, which leaves the post vacant.
    follow(m_managerId);
}

void ManagerSkill::tick(std::int64_t secondsLeft) {
    m_secondsLeft = secondsLeft;
    ticked.emit();
}

} // namespace ruvid::mine
