/*
 * Shows a skill's phase as a text or a bar and keeps the bar moving with a countdown. `show` picks
 * the visible parts from the phase, draws the present value at once and then hands
 * `showSecondsLeft` to the clock for the ticks. When the clock ends, `ranOut` asks the owner to
 * call `show` again, since the meter does not change phase by itself.
 */
#include "windows/managers/SkillMeter.hpp"

#include "framework/text/StringUtil.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/Skins.hpp"

#include <fmt/format.h>

namespace ruvid::windows {

using enum SkillStatus::Phase;

namespace {

constexpr double lineHeight = 48;
constexpr TextLook durationLook{.size = 32};
constexpr TextLook barLook{.size = 30, .align = HAlign::Center};

// Running is tested first, so a manager with id 7 counts under "managerd_7" whether or not it has
// a post. While it cools, the post decides between "managerWindow_7" and "managerListItem_7".
std::string clockIdOf(const Manager& manager, SkillStatus::Phase phase) {
    const char* prefix = phase == Running ? "managerd_"
                         : manager.post   ? "managerWindow_"
                                          : "managerListItem_";
    return fmt::format("{}{}", prefix, manager.id());
}

std::string durationText(std::int64_t seconds, std::string_view gap = {}) {
    return fmt::format("{}:{}{}{}", LocaleManager::getString("ManagerWindow.resultLab.@text"), seconds, gap,
                       LocaleManager::getString("system.second.@text"));
}

} // namespace

SkillMeter::SkillMeter(double width) {
    const Rect area{0, 0, width, lineHeight};
    m_duration = &addText(*this, {}, area, durationLook);
    m_runningBar = &addProgressBar(*this, "barGreen", area, barGrid);
    m_coolingBar = &addProgressBar(*this, "bar", area, barGrid);
    m_barText = &addText(*this, {}, area, barLook);
}

void SkillMeter::show(const Manager& manager) {
    // The old clock has to stop before the director changes: a tick that came after a null
    // director was stored would divide through that pointer in `showSecondsLeft`.
    m_countDown.stop();
    m_director = manager.director;
    setVisible(m_director != nullptr);
    if (!m_director)
        return;

    const auto [phase, secondsLeft] = manager.skill();
    m_phase = phase;
    m_duration->setText(durationOf(*m_director));
    m_duration->setVisible(phase == Ready);
    m_runningBar->setVisible(phase == Running);
    m_coolingBar->setVisible(phase == Cooling);
    m_barText->setVisible(phase != Ready);

    // Needs `m_phase` and `m_director` from above. In the Ready phase it changes nothing.
    showSecondsLeft(secondsLeft);
    if (secondsLeft > 0)
        m_countDown.start(clockIdOf(manager, phase), secondsLeft, {this, &SkillMeter::showSecondsLeft},
                          {this, [this] { ranOut.emit(); }});
}

std::string SkillMeter::durationOf(const protocol::PsCfgDirector& director) {
    return durationText(director.durationTimeSeconds());
}

void SkillMeter::showSecondsLeft(std::int64_t seconds) {
    const auto left = static_cast<double>(seconds);
    if (m_phase == Running) {
        // With 45 of 60 seconds left the bar stands at 0.75 and falls towards 0.
        m_runningBar->setValue(left / m_director->durationTimeSeconds());
        m_barText->setText(durationText(seconds, " "));
    } else if (m_phase == Cooling) {
        // The remainder is turned round so that the bar fills: with 50 of 200 seconds left it
        // stands at 0.75.
        m_coolingBar->setValue(1 - left / m_director->cdTimeSeconds());
        m_barText->setText(
            StringUtil::substitute(LocaleManager::getString("ManagerWindow.mhksy.@text"), seconds));
    }
}

} // namespace ruvid::windows
